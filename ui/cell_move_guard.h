#pragma once
// entryView's selection model, which asks before the current cell moves, so the main window
// can refuse to let the cursor leave a row. A refused move selects nothing either.

#include <QItemSelectionModel>
#include <functional>

namespace festorin::ui {

class CellMoveGuard : public QItemSelectionModel {
  Q_OBJECT
public:
  // Asked with the cell the cursor is to move to; false keeps it where it is.
  using MayMove = std::function<bool(const QModelIndex& target)>;

  CellMoveGuard(QAbstractItemModel* model, MayMove mayMove, QObject* parent = nullptr);

  using QItemSelectionModel::select;
  void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;
  void select(const QItemSelection& selection, SelectionFlags command) override;

private:
  MayMove mayMove_;
  // The last move was refused: a view that goes on to select its target (a mouse press does)
  // must not select a cell away from the cursor.
  bool refused_ = false;
};

} // namespace festorin::ui
