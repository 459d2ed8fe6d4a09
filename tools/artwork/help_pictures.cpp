// The four pictures of the help document. The calendar corner is painted here with the
// calendar's own geometry and colours; the table row and the options page are Qt widgets set
// up like the program's and rendered offscreen.
#include "artwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace festorin::artwork {
namespace {

QFont formFont() {
  QFont font("MS Sans Serif");
  font.setPixelSize(11);
  return font;
}

QImage render(QWidget& widget, QSize size) {
  widget.resize(size);
  widget.show();
  QApplication::processEvents();
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

// The calendar of the main window (182 x 142, Monday first, week numbers) showing May 2025:
// 1 May a holiday in the holiday colour, 7 May a birthday with its corner triangle, 13 May
// selected.
class CalendarPainter {
public:
  explicit CalendarPainter(QPainter& p) : p(p) {}

  void paint() {
    p.fillRect(0, 0, 182, 142, face);
    p.setPen(shadow);
    p.drawRect(0, 0, 181, 141); // single border
    paintArrowButtons();
    paintTitle();
    paintWeekdayHeader();
    paintDays();
  }

private:
  static constexpr int m = 3, T = 17, k = 21, gridLeft = 27, gridTop = 37, gridRight = 176,
                       gridBottom = 139;
  static constexpr int firstCell = 4, daysInMonth = 31;
  static constexpr int holiday = 1, birthday = 7, selected = 13;

  QPainter& p;
  const QPalette palette = QApplication::palette();
  const QColor face = palette.color(QPalette::Button);
  const QColor shadow = palette.color(QPalette::Dark);
  const QColor title = palette.color(QPalette::Highlight);
  const QColor dates = palette.color(QPalette::WindowText);
  const QColor weekend{255, 0, 0};
  const QColor holidayColour{128, 0, 255};
  const QColor valid{255, 255, 0};
  const QLocale german{QLocale::German, QLocale::Germany};

  static QRect cellRect(int cell) {
    const int gW = gridRight - gridLeft, gH = gridBottom - gridTop;
    const int row = (cell - 1) / 7, column = (cell - 1) % 7;
    const int left = gridLeft + column * gW / 7, top = gridTop + row * gH / 6;
    return QRect(QPoint(left, top), QPoint(left + gW / 7, top + gH / 6));
  }

  void raisedEdge(QRect r) {
    p.setPen(Qt::white);
    p.drawPolyline(QPolygon{{r.left(), r.bottom() - 1}, r.topLeft(), {r.right() - 1, r.top()}});
    p.setPen(shadow);
    p.drawPolyline(QPolygon{
        {r.right() - 1, r.top()}, {r.right() - 1, r.bottom() - 1}, {r.left(), r.bottom() - 1}});
  }

  void paintArrowButtons() {
    const QRect yearBack(QPoint(m, m), QPoint(19, 19)), monthBack(QPoint(19, m), QPoint(35, 19));
    const QRect monthForward(QPoint(144, m), QPoint(160, 19)),
        yearForward(QPoint(160, m), QPoint(176, 19));
    for (QRect r : {yearBack, monthBack, monthForward, yearForward})
      raisedEdge(r);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    auto triangle = [&](QPoint a, QPoint b, QPoint c) { p.drawPolygon(QPolygon{a, b, c}); };
    triangle({28, 7}, {28, 15}, {24, 11});
    triangle({15, 7}, {15, 15}, {11, 11});
    triangle({10, 7}, {10, 15}, {6, 11});
    triangle({151, 7}, {151, 15}, {156, 11});
    triangle({168, 7}, {168, 15}, {172, 11});
    triangle({163, 7}, {163, 15}, {167, 11});
    p.setBrush(Qt::NoBrush);
  }

  void paintTitle() {
    QFont bold = formFont();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(title);
    p.drawText(QRect(QPoint(39, m), QPoint(143, T)), Qt::AlignCenter,
               german.standaloneMonthName(5) + " 2025");
  }

  void paintWeekdayHeader() {
    QFont bold = formFont();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(title);
    p.drawText(QRect(QPoint(m, T + m), QPoint(m + 21, m + 2 * T)), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromUtf8("N\u00ba"));
    const int gW = gridRight - gridLeft;
    for (int i = 1; i <= 7; ++i) {
      const int left = gridLeft + (i - 1) * gW / 7;
      // Qt counts Monday as day 1, which is the calendar's first column here.
      p.drawText(QRect(QPoint(left, T + m), QPoint(left + gW / 7, m + 2 * T)),
                 Qt::AlignHCenter | Qt::AlignTop,
                 german.standaloneDayName(i, QLocale::ShortFormat).left(3));
    }
    p.setPen(shadow);
    p.drawLine(m, 2 * T + m - 3, 182 - 2 * m, 2 * T + m - 3);
    p.drawLine(m + k, T + m + 2, m + k, 142 - 4);
    p.setPen(Qt::white);
    p.drawLine(m, 2 * T + m - 2, 182 - 2 * m, 2 * T + m - 2);
    p.drawLine(m + k + 1, T + m + 2, m + k + 1, 142 - 4);
  }

  QColor dayColour(int day, int column) const {
    if (day == holiday)
      return holidayColour;
    return column >= 6 ? weekend : dates;
  }

  void paintDays() {
    const int weeks[] = {18, 19, 20, 21, 22, 0};
    for (int row = 0; row < 6; ++row) {
      for (int column = 1; column <= 7; ++column) {
        const int cell = row * 7 + column;
        const int day = cell - firstCell + 1;
        if (day < 1 || day > daysInMonth)
          continue;
        const QRect r = cellRect(cell);
        if (weeks[row] != 0 && (column == 1 || day == 1)) {
          p.setFont(formFont());
          p.setPen(title);
          p.drawText(QRect(QPoint(m, r.top()), QPoint(m + 21, r.bottom())), Qt::AlignCenter,
                     QString::number(weeks[row]));
        }
        QFont font = formFont();
        font.setBold(day == selected);
        p.setFont(font);
        p.setPen(dayColour(day, column));
        p.drawText(r, Qt::AlignCenter, QString::number(day));
        if (day == birthday)
          cornerTriangle(r);
        if (day == selected)
          sunkenEdge(r);
      }
    }
  }

  void cornerTriangle(QRect r) {
    const int cw = r.width(), ch = r.height();
    const int x0 = r.right() - 2 * cw / 7, x1 = r.right() - cw / 7, y0 = r.top() + ch / 7;
    const int y1 = y0 + (x1 - x0);
    p.setPen(valid);
    p.setBrush(valid);
    p.drawPolygon(QPolygon{{x0, y0}, {x1, y1}, {x1, y0}});
    p.setBrush(Qt::NoBrush);
  }

  void sunkenEdge(QRect r) {
    p.setPen(shadow);
    p.drawPolyline(QPolygon{{r.left(), r.bottom() - 1}, r.topLeft(), {r.right() - 1, r.top()}});
    p.setPen(Qt::white);
    p.drawPolyline(QPolygon{
        {r.right() - 1, r.top()}, {r.right() - 1, r.bottom() - 1}, {r.left(), r.bottom() - 1}});
  }
};

// Lets a cut-out fade into the page at its right and bottom edges.
void fadeOpenEdges(QImage& image, int width) {
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  QLinearGradient right(image.width() - width, 0, image.width(), 0);
  right.setColorAt(0, Qt::black);
  right.setColorAt(1, Qt::transparent);
  p.fillRect(image.rect(), right);
  QLinearGradient bottom(0, image.height() - width, 0, image.height());
  bottom.setColorAt(0, Qt::black);
  bottom.setColorAt(1, Qt::transparent);
  p.fillRect(image.rect(), bottom);
}

} // namespace

QImage helpCalendarCorner() {
  QImage whole(182, 142, QImage::Format_ARGB32);
  whole.fill(Qt::transparent);
  {
    QPainter p(&whole);
    CalendarPainter(p).paint();
  }
  QImage corner = whole.copy(0, 0, 119, 94);
  fadeOpenEdges(corner, 12);
  return corner;
}

QImage helpTableRow() {
  QStandardItemModel model(1, 4);
  model.setHorizontalHeaderLabels({"Vorname", "Name", "Datum", "Aktiv"});
  model.setVerticalHeaderLabels({"1"});
  const char* cells[] = {"Anna", "Berg", "03.05.1970", "G"};
  for (int column = 0; column < 4; ++column)
    model.setItem(0, column, new QStandardItem(cells[column]));
  QTableView table;
  table.setFont(formFont());
  table.setModel(&model);
  table.setFrameShape(QFrame::Box);
  table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table.verticalHeader()->setFixedWidth(20);
  table.verticalHeader()->setDefaultSectionSize(22);
  table.horizontalHeader()->setFixedHeight(24);
  table.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table.setSelectionMode(QAbstractItemView::NoSelection);
  table.setFocusPolicy(Qt::NoFocus);
  const int widths[] = {62, 62, 80, 50};
  for (int column = 0; column < 4; ++column)
    table.setColumnWidth(column, widths[column]);
  QImage image = render(table, {276, 49});
  // The corner cell carries the marker of unsaved changes.
  QPainter p(&image);
  p.setFont(formFont());
  p.drawText(QRect(1, 1, 20, 24), Qt::AlignCenter, "*");
  return image;
}

QImage helpPictureButton() {
  QImage image(113, 60, QImage::Format_ARGB32);
  image.fill(QApplication::palette().color(QPalette::Window));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(2, 0, 72, 60), buttonPicture(ButtonLook::Normal));

  // A mouse beside it: the left key quits (red), the right key edits (green).
  const QRectF body(84, 7, 25, 44);
  QPainterPath outline;
  outline.addRoundedRect(body, 12, 12);
  p.fillPath(outline, QColor(0xf4, 0xf4, 0xf4));
  p.save();
  p.setClipPath(outline);
  p.fillRect(QRectF(body.left(), body.top(), body.width() / 2, 17), QColor(0xe8, 0x42, 0x3b));
  p.fillRect(QRectF(body.center().x(), body.top(), body.width() / 2, 17), QColor(0x2e, 0x9a, 0x2e));
  p.restore();
  p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.2));
  p.drawPath(outline);
  p.drawLine(QPointF(body.left(), body.top() + 17), QPointF(body.right(), body.top() + 17));
  p.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() + 17));
  return image;
}

QImage helpSystemPage() {
  QTabWidget tabs;
  tabs.setFont(formFont());
  tabs.addTab(new QWidget, "Anzeige");
  auto* page = new QWidget;
  tabs.addTab(page, "System");
  tabs.addTab(new QWidget, "Info");
  tabs.setCurrentWidget(page);

  auto* installation = new QGroupBox("Installation");
  auto* autostart = new QCheckBox("A&utomatisch starten");
  auto* desktop = new QCheckBox(QString::fromUtf8("Verknüfung auf dem &Desktop"));
  auto* profile = new QCheckBox("im &Profile speichern");
  autostart->setChecked(true);
  profile->setChecked(true);
  auto* installationLayout = new QVBoxLayout(installation);
  installationLayout->setContentsMargins(6, 4, 2, 4);
  for (QCheckBox* box : {autostart, desktop, profile})
    installationLayout->addWidget(box);

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(installation);
  layout->addStretch();
  return render(tabs, {223, 162});
}

} // namespace festorin::artwork
