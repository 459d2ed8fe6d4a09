#pragma once
// Searching the entry table: the find dialog, and the search from the current cell that shows
// a hit by opening the cell's editor with the found text selected.

#include <QObject>

class QWidget;

namespace festorin::ui {

class FindDialog;
class EntryTableView;

class TableFind : public QObject {
  Q_OBJECT
public:
  // The find dialog belongs to the window.
  TableFind(QWidget& window, EntryTableView& grid, QObject* parent = nullptr);

  FindDialog* findDialog;

public slots:
  void find();
  void findNext();

private:
  // Scrolls so that the cell is in view the way the table's search places it.
  void showCell(int column, int row);

  QWidget& window_;
  EntryTableView& grid_;
};

} // namespace festorin::ui
