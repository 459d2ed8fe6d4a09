#pragma once
// Shows the visible grid of an entry table to a QTableView. Grid row 0 is the header row and
// grid column 0 the row marker column, so the model's cells are grid columns 1 to 6 of grid
// rows 1 onwards; the header row and the marker column are the view's header data. The marker
// column (row numbers, "*" on the new-entry row, the modified marker in the corner) is made
// here from the table's state; the table stores nothing there. Column 7 has no place in the
// model. Every change comes from the table's observer notifications.

#include "core/entry_table.h"

#include <QAbstractTableModel>

namespace festorin::ui {

class EntryTableModel : public QAbstractTableModel, private TableObserver {
  Q_OBJECT
public:
  // Grid columns 0 to 6 are displayed; 0 is the marker column, shown as the vertical header.
  static constexpr int kShownColumnCount = ColInfo + 1;

  EntryTableModel(EntryTable& table, QObject* parent = nullptr);
  ~EntryTableModel() override;

  EntryTable& table() { return table_; }
  const Grid& grid() const { return table_.visible(); }

  // Between grid coordinates and model indices. gridRow/gridColumn of an invalid index are -1;
  // indexOf gives an invalid index for the header row, the marker column and column 7.
  static int gridRow(const QModelIndex& index) { return index.isValid() ? index.row() + 1 : -1; }
  static int gridColumn(const QModelIndex& index) {
    return index.isValid() ? index.column() + 1 : -1;
  }
  static int modelRow(int gridRow) { return gridRow - 1; }
  static int modelColumn(int gridColumn) { return gridColumn - 1; }
  QModelIndex indexOf(int gridColumn, int gridRow) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The corner: "*" while the table is modified or an edit is pending.
  QString cornerText() const;

signals:
  // The corner cell (the modified marker) changed.
  void cornerChanged();
  // After a reset, once every view and selection model has handled modelReset.
  void resetCompleted();

private:
  // The marker column: the row's number, "*" on the new-entry row.
  QString markerText(int modelRow) const;
  static int modelRows(int gridRows) { return gridRows > 1 ? gridRows - 1 : 0; }

  void cellChanged(int column, int row) override;
  void rowCountAboutToChange(int oldCount, int newCount) override;
  void rowCountChanged(int oldCount, int newCount) override;
  void rowAboutToBeRemoved(int row) override;
  void rowRemoved(int row) override;
  void resetAboutToStart() override;
  void resetFinished() override;

  EntryTable& table_;
};

} // namespace festorin::ui
