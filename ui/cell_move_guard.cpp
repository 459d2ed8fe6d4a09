/*
 * Lets a callback veto each move of the current cell and remembers the refusal, so that a
 * selection request following it cannot leave that cell either.
 */
#include "ui/cell_move_guard.h"

namespace festorin::ui {

CellMoveGuard::CellMoveGuard(QAbstractItemModel* model, MayMove mayMove, QObject* parent)
    : QItemSelectionModel(model, parent), mayMove_(std::move(mayMove)) {}

void CellMoveGuard::setCurrentIndex(const QModelIndex& index, SelectionFlags command) {
  if (index.isValid() && index != currentIndex() && !mayMove_(index)) {
    refused_ = true;
    return;
  }
  refused_ = false;
  QItemSelectionModel::setCurrentIndex(index, command);
}

void CellMoveGuard::select(const QItemSelection& selection, SelectionFlags command) {
  // A selection that still contains the current cell passes even after a refusal.
  if (refused_ && !selection.contains(currentIndex()))
    return;
  QItemSelectionModel::select(selection, command);
}

} // namespace festorin::ui
