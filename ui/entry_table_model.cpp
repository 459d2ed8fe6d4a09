/*
 * Shows the EntryTable to Qt's views and translates the table's observer calls into model signals.
 * Grid row 0 and the marker column become headers, so model positions are one less than grid
 * positions. The cells stay in the table: data reads them and setData writes them there, with
 * cellChanged announcing changes to the views. Changes of structure arrive in pairs, before and
 * after, which open and close Qt's begin and end calls, so the halves of a pair must come in order
 * and with the same arguments.
 */
#include "ui/entry_table_model.h"

#include "core/category_filter.h"
#include "core/cp1252.h"
#include "ui/qt_text.h"

namespace festorin::ui {
EntryTableModel::EntryTableModel(EntryTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  table_.setObserver(this);
}

// Signs off only if the table still points here, so that another observer set in the meantime is
// kept.
EntryTableModel::~EntryTableModel() {
  if (table_.observer() == this)
    table_.setObserver(nullptr);
}

QModelIndex EntryTableModel::indexOf(int gridColumn, int gridRow) const {
  return index(modelRow(gridRow), modelColumn(gridColumn));
}

int EntryTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells in a flat table have no children.
  return parent.isValid() ? 0 : modelRows(grid().rowCount());
}

int EntryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kShownColumnCount - 1;
}

QVariant EntryTableModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid))
    return {};
  // Showing and editing use the same text, so an editor starts with what the cell displays.
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  return qText(grid().cell(gridColumn(index), gridRow(index)));
}

bool EntryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
    return false;
  // What the user sees is what will be saved: characters Windows-1252 lacks become "?".
  table_.visible().setCell(gridColumn(index), gridRow(index),
                           toStorableText(value.toString().toStdString()));
  return true;
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0)
    return {};
  if (orientation == Qt::Horizontal)
    return section < columnCount() ? qText(headerText(section + 1, table_.view())) : QVariant();
  return section < rowCount() ? markerText(section) : QVariant();
}

QString EntryTableModel::markerText(int modelRow) const {
  // With five model rows, rows 0 to 3 show "1" to "4" and row 4, the new-entry row, shows "*".
  return table_.isNewEntryRow(modelRow + 1) ? QStringLiteral("*") : QString::number(modelRow + 1);
}

QString EntryTableModel::cornerText() const {
  return table_.markerShown() ? QStringLiteral("*") : QString();
}

Qt::ItemFlags EntryTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void EntryTableModel::cellChanged(int column, int row) {
  // Grid columns from kShownColumnCount on have no place in the model, so no signal may name them.
  if (column >= kShownColumnCount)
    return;
  // The corner is tested first because it meets both the row 0 and the marker column condition.
  if (row == 0 && column == ColMarker)
    emit cornerChanged();
  else if (row == 0)
    emit headerDataChanged(Qt::Horizontal, modelColumn(column), modelColumn(column));
  else if (column == ColMarker)
    emit headerDataChanged(Qt::Vertical, modelRow(row), modelRow(row));
  else {
    const QModelIndex changed = indexOf(column, row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
  }
}

// Rows come and go at the end here. Growing from 5 to 7 model rows announces rows 5 and 6 as
// inserted, shrinking from 7 to 5 announces the same two as removed, and an equal count opens
// nothing.
void EntryTableModel::rowCountAboutToChange(int oldCount, int newCount) {
  const int oldRows = modelRows(oldCount), newRows = modelRows(newCount);
  if (newRows > oldRows)
    beginInsertRows({}, oldRows, newRows - 1);
  else if (newRows < oldRows)
    beginRemoveRows({}, newRows, oldRows - 1);
}

void EntryTableModel::rowCountChanged(int oldCount, int newCount) {
  // The same comparison as before the change, so that the end call matches the begin call.
  const int oldRows = modelRows(oldCount), newRows = modelRows(newCount);
  if (newRows > oldRows) {
    endInsertRows();
    // The last row is the new-entry row, "*": the row that was last now shows its number.
    if (oldRows > 0)
      emit headerDataChanged(Qt::Vertical, oldRows - 1, oldRows - 1);
  } else if (newRows < oldRows) {
    endRemoveRows();
    // After shrinking, the row that is now last has become the new-entry row and its number turns
    // into "*".
    if (newRows > 0)
      emit headerDataChanged(Qt::Vertical, newRows - 1, newRows - 1);
  }
}

void EntryTableModel::rowAboutToBeRemoved(int row) {
  beginRemoveRows({}, modelRow(row), modelRow(row));
}

// Removing model row 2 of 6 leaves 5, so headers 2 to 4 are refreshed. When the last row went,
// none follow and nothing is emitted.
void EntryTableModel::rowRemoved(int row) {
  endRemoveRows();
  // The numbers stay in place, so the rows that moved up show the numbers of their new places.
  if (rowCount() > modelRow(row))
    emit headerDataChanged(Qt::Vertical, modelRow(row), rowCount() - 1);
}

void EntryTableModel::resetAboutToStart() {
  beginResetModel();
}

void EntryTableModel::resetFinished() {
  endResetModel();
  // Sent after endResetModel, so that receivers find the model and its views already reset.
  emit resetCompleted();
}

} // namespace festorin::ui
