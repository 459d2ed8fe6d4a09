#pragma once
// Clicks and keys as the window system delivers them: through the widget's window, so that Qt
// tells single from double clicks by their times and keys reach the widget with the focus.

#include "ui/entry_table_model.h"
#include "ui/entry_table_view.h"

#include <QHeaderView>
#include <QWindow>
#include <QtTest>

namespace festorin::test {

inline QWindow* windowOf(QWidget* widget) {
  return widget->window()->windowHandle();
}

inline QPoint inWindow(QWidget* widget, QPoint local) {
  return widget->mapTo(widget->window(), local);
}

inline void clickAt(QWidget* widget, QPoint local) {
  QTest::mouseClick(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, local));
}

inline void doubleClickAt(QWidget* widget, QPoint local) {
  QTest::mouseDClick(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, local));
}

inline void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(windowOf(window), k, modifiers);
}

inline void type(QWidget* window, const char* text) {
  for (; *text; ++text)
    QTest::keyClick(windowOf(window), *text);
}

inline QPoint cellCentre(ui::EntryTableView* grid, int col, int row) {
  return grid->visualRect(grid->tableModel()->indexOf(col, row)).center();
}

inline void clickCell(ui::EntryTableView* grid, int col, int row) {
  clickAt(grid->viewport(), cellCentre(grid, col, row));
}

// The row marker of a data row, in the marker column.
inline void clickRowMarker(ui::EntryTableView* grid, int row) {
  QHeaderView* markers = grid->verticalHeader();
  clickAt(markers->viewport(),
          {markers->width() / 2, markers->sectionViewportPosition(row - 1) + 5});
}

} // namespace festorin::test
