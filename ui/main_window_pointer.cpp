// The picture button below the calendar, the header row's hints and clicks, the tree's mouse
// release and the focus rule of the day list.

#include "core/sort_order.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeWidget>

namespace festorin::ui {

void MainWindow::connectControls() {
  for (QLabel* picture : {pictureButton_, editPressedPicture_, exitPressedPicture_})
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(
      entryView_, &EntryTableView::gridMouseMoved, this,
      [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint client) { tableMouseMoved(client); });
  connect(entryView_, &EntryTableView::gridMouseReleased, this, &MainWindow::tableMouseReleased);
  connect(categoryTree_, &QTreeWidget::currentItemChanged, this, &MainWindow::categoryChanged);
  // Collapsing is refused, so all four nodes stay in view.
  connect(categoryTree_, &QTreeWidget::itemCollapsed, categoryTree_, &QTreeWidget::expandItem);
}

// The pictures let the mouse through to leftColumn, which keeps the mouse while a button is held,
// however the pictures change under it.
bool MainWindow::pictureEvent(QMouseEvent* event) {
  const QRect area = pictureButton_->geometry();
  const QPoint pos = event->position().toPoint();
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
    if (!area.contains(pos) || (pictureButton_->isHidden() && editPressedPicture_->isHidden() &&
                                exitPressedPicture_->isHidden()))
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
  if (button == Qt::RightButton && !pictureButton_->isHidden())
    editPressedPicture_->show(); // the pressed look of switching to editing
  else if (exitPressedPicture_->isHidden())
    exitPressedPicture_->show(); // the pressed look of exiting
  pictureButton_->hide();
}

void MainWindow::releasePicture(Qt::MouseButton button, QPoint pos) {
  const bool inside = pos.x() >= 0 && pos.x() <= editPressedPicture_->width() && pos.y() >= 0 &&
                      pos.y() <= editPressedPicture_->height();
  if (!inside) {
    pictureButton_->show();
    editPressedPicture_->hide();
    exitPressedPicture_->hide();
  } else if (button == Qt::LeftButton && !exitPressedPicture_->isHidden()) {
    if (!exitProgram()) { // closing was refused: the picture comes up again
      pictureButton_->show();
      exitPressedPicture_->hide();
    }
  } else {
    editPressedPicture_->hide();
    toggleEditMode();
  }
}

void MainWindow::tableMouseMoved(QPoint client) {
  const GridCell cell = entryView_->cellAt(client);
  GridPointer pointer{cell.col, cell.row, client.x()};
  if (cell.col >= 0) {
    pointer.columnLeft = entryView_->columnLeft(cell.col);
    pointer.columnWidth = entryView_->colWidth(cell.col);
  }
  const std::string_view header =
      cell.row == 0 && cell.col >= 1 ? headerText(cell.col, entries_.view()) : std::string_view();
  const GridHint hint = gridHint(pointer, entries_.markerShown(),
                                 entryView_->mode() == EntryTableView::Mode::Cell, header);
  entryView_->setToolTip(QString::fromStdString(hint.text));
  if (hintMemory_.replaces(hint))
    QToolTip::hideText(); // so that the new text shows at once
}

void MainWindow::tableMouseReleased() {
  const int col = entryView_->pressedColumn();
  const int row = entryView_->pressedRow();
  if (row == 0 && col > 0 && entryView_->headerClicked()) {
    sortOrder_ = nextOrderForHeader(sortOrder_, col);
    sortTable(sortOrder_);
  }
  if (row == 0 && col == 0 && entries_.markerShown())
    saveAll();
  entryView_->clearHeaderClicked();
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
      categoryTree_->viewport()->rect().contains(mouse->position().toPoint()))
    treeMouseReleased(mouse->button());
  return true;
}

void MainWindow::treeMouseReleased(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  toggleEditMode();
  if (!entryView_->isHidden())
    entryView_->setFocus();
}

} // namespace festorin::ui
