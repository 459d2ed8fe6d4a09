/*
 * Paints the header row, the marker column and the corner of the grid, in the normal style or
 * sunken while pressed. No state is kept here: which cell is pressed, the sort column and its
 * direction are asked of the EntryTableView at each paint, so a change there shows up with the
 * next repaint. Both header orientations share one class, which turns section numbers into grid
 * coordinates before asking.
 */
#include "ui/entry_table_header.h"

#include "ui/entry_table_view.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace festorin::ui {
namespace {

// The sunken look of a fixed cell while the mouse button is held on it. The section rectangle
// includes the grid line after the cell, so right and bottom are the grid lines' positions.
void paintPressedCell(QPainter& p, const QRect& section, const QString& text,
                      const QPalette& palette) {
  // With a grid line of 1 pixel, a section starting at 0 and 50 wide gives right = 49, the line's
  // own position. The edges below therefore stop at right - 1 and bottom - 1.
  const int left = section.left(), top = section.top();
  const int right = left + section.width() - EntryTableView::kGridLineWidth;
  const int bottom = top + section.height() - EntryTableView::kGridLineWidth;
  p.fillRect(section, palette.color(QPalette::Button));

  QPen focus(palette.color(QPalette::ButtonText));
  focus.setStyle(Qt::DotLine);
  p.setPen(focus);
  p.setBrush(Qt::NoBrush);
  // The first corner is repeated at the end because drawPolyline does not close the shape.
  const QPoint focusCorners[] = {{left + 2, top + 2},
                                 {right - 3, top + 2},
                                 {right - 3, bottom - 3},
                                 {left + 2, bottom - 3},
                                 {left + 2, top + 2}};
  p.drawPolyline(focusCorners, 5);

  // Dark edges go left and top, then the face colour right and bottom. Both lines contain (right -
  // 1, top), and the later one decides its colour.
  p.setPen(palette.color(QPalette::Dark));
  const QPoint shadow[] = {{left, bottom}, {left, top}, {right - 1, top}};
  p.drawPolyline(shadow, 3);
  p.setPen(palette.color(QPalette::Button));
  const QPoint face[] = {{right - 1, top}, {right - 1, bottom - 1}, {left + 1, bottom - 1}};
  p.drawPolyline(face, 3);

  p.setPen(palette.color(QPalette::ButtonText));
  p.drawText(QRect(QPoint(left + 3, top + 3), QPoint(right - 1, bottom - 1)),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// Points down when ascending, up when descending; (x0, y0) is its reference point.
void paintSortTriangle(QPainter& p, int x0, int y0, bool ascending, const QPalette& palette) {
  // The light edge is drawn before the dark one, which then covers the end points they share. For
  // a reference point of (0, 0), ascending has its corners at (0, 0), (8, 0) and (4, 9),
  // descending at (4, -1), (8, 8) and (0, 8).
  const QColor background = palette.color(QPalette::Base);
  const QColor shadow = palette.color(QPalette::Dark);
  if (ascending) {
    p.setPen(background);
    p.drawLine(x0 + 8, y0, x0 + 4, y0 + 9);
    p.setPen(shadow);
    const QPoint edges[] = {{x0 + 8, y0}, {x0, y0}, {x0 + 4, y0 + 9}};
    p.drawPolyline(edges, 3);
  } else {
    p.setPen(background);
    const QPoint edges[] = {{x0 + 4, y0 - 1}, {x0 + 8, y0 + 8}, {x0, y0 + 8}};
    p.drawPolyline(edges, 3);
    p.setPen(shadow);
    p.drawLine(x0 + 4, y0 - 1, x0, y0 + 8);
  }
}

} // namespace

EntryTableHeader::EntryTableHeader(Qt::Orientation orientation, EntryTableView& grid)
    : QHeaderView(orientation, &grid), grid_(grid) {
  setSectionsClickable(false);
  setSectionsMovable(false);
  setHighlightSections(false);
  setTextElideMode(Qt::ElideNone);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The grid resizes columns itself, so that one zone decides both resizing and header clicks.
  setSectionResizeMode(QHeaderView::Fixed);
  // Lets a column shrink down to its grid line; the style's own minimum may be larger.
  setMinimumSectionSize(EntryTableView::kGridLineWidth);
}

void EntryTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const bool horizontal = orientation() == Qt::Horizontal;
  // Sections count from 0 and leave out the fixed cell: horizontal section 2 is grid cell (3, 0),
  // vertical section 2 is (0, 3).
  const int column = horizontal ? logicalIndex + 1 : 0;
  const int row = horizontal ? 0 : logicalIndex + 1;
  const bool pressed = grid_.isDrawnPressed(column, row);
  painter->save();
  if (pressed)
    paintPressedCell(*painter, rect, model()->headerData(logicalIndex, orientation()).toString(),
                     palette());
  else
    QHeaderView::paintSection(painter, rect, logicalIndex);
  painter->restore();

  // Drawn after the cell, whose background would otherwise cover it. In a column 80 wide starting
  // at 0, with rows 20 high, the reference point is (68, 5); a pressed cell moves it to (69, 6)
  // along with the sunken look.
  if (horizontal && column == grid_.sortColumn()) {
    const int shift = pressed ? 1 : 0;
    const int x0 = rect.left() + grid_.colWidth(column) - 12 + shift;
    const int y0 = grid_.rowHeight() / 2 - 5 + shift;
    painter->save();
    paintSortTriangle(*painter, x0, y0, grid_.sortAscending(), palette());
    painter->restore();
  }
}

EntryTableCorner::EntryTableCorner(EntryTableView& grid) : QWidget(&grid), grid_(grid) {
  setObjectName("EntryTableCorner");
}

void EntryTableCorner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString text = grid_.cornerText();
  if (grid_.isDrawnPressed(0, 0)) {
    paintPressedCell(painter, rect(), text, palette());
    return;
  }
  QStyleOptionHeader option;
  // initFrom sets rectangle and state from the widget, so it has to come before the assignments
  // and the added state flags.
  option.initFrom(this);
  option.rect = rect();
  option.text = text;
  option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
  style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

} // namespace festorin::ui
