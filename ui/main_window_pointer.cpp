// The picture button below the calendar, the header row's hints and clicks, the tree's mouse
// release and the focus rule of the day list.

#include "core/sort_order.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>

namespace festorin::ui {

void MainWindow::connectControls() {
  for (QLabel* picture : {pictureButton, editPressedPicture, exitPressedPicture})
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(
      entryView, &EntryTableView::gridMouseMoved, this,
      [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint client) { tableMouseMoved(client); });
  connect(entryView, &EntryTableView::gridMouseReleased, this, &MainWindow::tableMouseReleased);
  connect(categoryTree, &QTreeWidget::currentItemChanged, this, &MainWindow::categoryChanged);
  // Collapsing is refused, so all four nodes stay in view.
  connect(categoryTree, &QTreeWidget::itemCollapsed, categoryTree, &QTreeWidget::expandItem);
}

// The pictures let the mouse through to leftColumn, which keeps the mouse while a button is held,
// however the pictures change under it.
bool MainWindow::pictureEvent(QMouseEvent* event) {
  const QRect area = pictureButton->geometry();
  const QPoint pos = event->position().toPoint();
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
    if (!area.contains(pos) || (pictureButton->isHidden() && editPressedPicture->isHidden() &&
                                exitPressedPicture->isHidden()))
      return false;
    picturePressed_ = true;
    pressPicture(event->button());
    return true;
  case QEvent::MouseButtonRelease:
    if (!picturePressed_)
      return false;
    picturePressed_ = event->buttons() != Qt::NoButton;
    releasePicture(event->button(), pos - area.topLeft());
    return true;
  default:
    return false;
  }
}

void MainWindow::pressPicture(Qt::MouseButton button) {
  if (button == Qt::RightButton && !pictureButton->isHidden())
    editPressedPicture->show(); // the pressed look of switching to editing
  else if (exitPressedPicture->isHidden())
    exitPressedPicture->show(); // the pressed look of exiting
  pictureButton->hide();
}

void MainWindow::releasePicture(Qt::MouseButton button, QPoint pos) {
  const bool inside = pos.x() >= 0 && pos.x() <= editPressedPicture->width() && pos.y() >= 0 &&
                      pos.y() <= editPressedPicture->height();
  if (!inside) {
    pictureButton->show();
    editPressedPicture->hide();
    exitPressedPicture->hide();
  } else if (button == Qt::LeftButton && !exitPressedPicture->isHidden()) {
    if (!exitProgram()) { // closing was refused: the picture comes up again
      pictureButton->show();
      exitPressedPicture->hide();
    }
  } else {
    editPressedPicture->hide();
    toggleEditMode();
  }
}

void MainWindow::tableMouseMoved(QPoint client) {
  const GridCell cell = entryView->cellAt(client);
  GridPointer pointer{cell.col, cell.row, client.x()};
  if (cell.col >= 0) {
    pointer.columnLeft = entryView->columnLeft(cell.col);
    pointer.columnWidth = entryView->colWidth(cell.col);
  }
  const std::string header =
      cell.row == 0 && cell.col >= 1 ? entries_.visible().cell(cell.col, 0) : std::string();
  const GridHint hint = gridHint(pointer, entries_.markerShown(),
                                 entryView->mode() == EntryTableView::Mode::Cell, header);
  entryView->setToolTip(QString::fromStdString(hint.text));
  if (hintMemory_.replaces(hint))
    QToolTip::hideText(); // so that the new text shows at once
}

void MainWindow::tableMouseReleased() {
  const int col = entryView->pressedColumn();
  const int row = entryView->pressedRow();
  if (row == 0 && col > 0 && entryView->headerClicked()) {
    sortOrder_ = nextOrderForHeader(sortOrder_, col);
    sortTable(sortOrder_);
  }
  if (row == 0 && col == 0 && entries_.markerShown())
    saveAll();
  entryView->clearHeaderClicked();
}

// A right click on the tree leaves its selection alone; its release switches to the report.
bool MainWindow::treeViewportEvent(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick &&
      event->type() != QEvent::MouseButtonRelease)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton)
    return false;
  if (event->type() == QEvent::MouseButtonRelease &&
      categoryTree->viewport()->rect().contains(mouse->position().toPoint()))
    treeMouseReleased(mouse->button());
  return true;
}

void MainWindow::treeMouseReleased(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  toggleEditMode();
  if (!entryView->isHidden())
    entryView->setFocus();
}

} // namespace festorin::ui
