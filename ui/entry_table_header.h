#pragma once
// The fixed cells of EntryTableView: the header row (a horizontal header), the row marker column
// (a vertical header) and the corner cell between them. They paint the pressed look and the
// sort triangle; their mouse input is handled by the grid.

#include <QHeaderView>
#include <QWidget>

namespace festorin::ui {

class EntryTableView;

// Header of the grid: the horizontal one shows row 0 (columns 1 to 6), the vertical one
// column 0 (rows 1 onwards).
class EntryTableHeader : public QHeaderView {
  Q_OBJECT
public:
  EntryTableHeader(Qt::Orientation orientation, EntryTableView& grid);

protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
  EntryTableView& grid_;
};

// The corner cell (0, 0), which holds the modified marker.
class EntryTableCorner : public QWidget {
  Q_OBJECT
public:
  explicit EntryTableCorner(EntryTableView& grid);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  EntryTableView& grid_;
};

} // namespace festorin::ui
