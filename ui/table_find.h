#pragma once
// Searching the entry table: the find dialog, and the search from the current cell that shows
// a hit by opening the cell's editor with the found text selected.

#include <QObject>

class QWidget;

namespace festorin::ui {

class TFindDialog;
class TStringGridX;

class TableFind : public QObject {
  Q_OBJECT
public:
  // The find dialog belongs to the window.
  TableFind(QWidget& window, TStringGridX& grid, QObject* parent = nullptr);

  TFindDialog* FindDialog1;

public slots:
  void Suchen1Click();
  void Weitersuchen();

private:
  // Scrolls so that the cell is in view the way the table's search places it.
  void showCell(int column, int row);

  QWidget& window_;
  TStringGridX& grid_;
};

} // namespace festorin::ui
