// The picture button below the calendar, the header row's hints and clicks, the tree's mouse
// release and the focus rule of the day list.

#include "core/sort_order.h"
#include "ui/tform1.h"
#include "ui/tstringgridx.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>

namespace festorin::ui {

void TForm1::connectControls() {
  for (QLabel* picture : {Image1, Image2, Image3})
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(StringGrid1, &TStringGridX::gridMouseMoved, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint client) {
            StringGrid1MouseMove(client);
          });
  connect(StringGrid1, &TStringGridX::gridMouseReleased, this, &TForm1::StringGrid1MouseUp);
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TForm1::TreeView1Change);
  // Collapsing is refused, so all four nodes stay in view.
  connect(TreeView1, &QTreeWidget::itemCollapsed, TreeView1, &QTreeWidget::expandItem);
}

// The pictures let the mouse through to Panel1, which keeps the mouse while a button is held,
// however the pictures change under it.
bool TForm1::pictureEvent(QMouseEvent* event) {
  const QRect area = Image1->geometry();
  const QPoint pos = event->position().toPoint();
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
    if (!area.contains(pos) || (Image1->isHidden() && Image2->isHidden() && Image3->isHidden()))
      return false;
    picturePressed_ = true;
    Image2aMouseDown(event->button());
    return true;
  case QEvent::MouseButtonRelease:
    if (!picturePressed_)
      return false;
    picturePressed_ = event->buttons() != Qt::NoButton;
    Image2aMouseUp(event->button(), pos - area.topLeft());
    return true;
  default:
    return false;
  }
}

void TForm1::Image2aMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton && !Image1->isHidden())
    Image2->show(); // the pressed look of switching to editing
  else if (Image3->isHidden())
    Image3->show(); // the pressed look of exiting
  Image1->hide();
}

void TForm1::Image2aMouseUp(Qt::MouseButton button, QPoint pos) {
  const bool inside =
      pos.x() >= 0 && pos.x() <= Image2->width() && pos.y() >= 0 && pos.y() <= Image2->height();
  if (!inside) {
    Image1->show();
    Image2->hide();
    Image3->hide();
  } else if (button == Qt::LeftButton && !Image3->isHidden()) {
    if (!Exit1Click()) { // closing was refused: the picture comes up again
      Image1->show();
      Image3->hide();
    }
  } else {
    Image2->hide();
    Bearbeiten1Click();
  }
}

void TForm1::StringGrid1MouseMove(QPoint client) {
  const GridCell cell = StringGrid1->cellAt(client);
  GridPointer pointer{cell.col, cell.row, client.x()};
  if (cell.col >= 0) {
    pointer.columnLeft = StringGrid1->columnLeft(cell.col);
    pointer.columnWidth = StringGrid1->colWidth(cell.col);
  }
  const std::string header =
      cell.row == 0 && cell.col >= 1 ? entries_.visible().cell(cell.col, 0) : std::string();
  const GridHint hint = gridHint(pointer, entries_.markerShown(),
                                 StringGrid1->mode() == TStringGridX::Mode::Cell, header);
  StringGrid1->setToolTip(QString::fromStdString(hint.text));
  if (hintMemory_.replaces(hint))
    QToolTip::hideText(); // so that the new text shows at once
}

void TForm1::StringGrid1MouseUp() {
  const int col = StringGrid1->PressCol();
  const int row = StringGrid1->PressRow();
  if (row == 0 && col > 0 && StringGrid1->HeaderClicked()) {
    sortCode_ = nextSortCodeForHeader(sortCode_, col);
    Sort(sortCode_);
  }
  if (row == 0 && col == 0 && entries_.markerShown())
    WriteAll();
  StringGrid1->clearHeaderClicked();
}

// A right click on the tree leaves its selection alone; its release switches to the report.
bool TForm1::treeViewportEvent(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick &&
      event->type() != QEvent::MouseButtonRelease)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton)
    return false;
  if (event->type() == QEvent::MouseButtonRelease &&
      TreeView1->viewport()->rect().contains(mouse->position().toPoint()))
    TreeView1MouseUp(mouse->button());
  return true;
}

void TForm1::TreeView1MouseUp(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  Bearbeiten1Click();
  if (!StringGrid1->isHidden())
    StringGrid1->setFocus();
}

} // namespace festorin::ui
