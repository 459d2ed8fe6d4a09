// The four pictures of the help document, taken from the program's own windows: the main window
// and the options dialog are built offscreen with fixed data and a fixed day, shown and grabbed.
#include "artwork.h"

#include "core/category_filter.h"
#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "platform/regional_settings.h"
#include "platform/start_links.h"
#include "tests/ui/find_widget.h"
#include "ui/calendar_control.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QTemporaryDir>

using festorin::test::widget;
using festorin::ui::CalendarControl;
using festorin::ui::EntryTableView;

namespace festorin::artwork {
namespace {

// Today in every picture: Tuesday, 13 May 2025.
const CivilDate kToday{2025, 5, 13};

Row person(const char* first, const char* name, const char* date, const char* category) {
  Row row;
  row[ColFirstName] = first;
  row[ColName] = name;
  row[ColDate] = date;
  row[ColCategory] = category;
  row[ColInternalDate] = date;
  return row;
}

// Shows the window and lets it lay itself out and paint.
void settle(QWidget& window) {
  window.show();
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

// The part of a shown window that a control covers, as the user sees it.
QImage grabControl(QWidget& window, const QWidget& control, QSize size) {
  const QPoint origin = control.mapTo(&window, QPoint(0, 0));
  return window.grab(QRect(origin, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The main window on the fixed day: one group entry whose birthday falls on 7 May, 1 May a
// holiday. The marks are in place before the calendar first paints.
class MainWindow {
public:
  MainWindow() {
    ui::CalendarControl& calendar = *widget<CalendarControl>(form, "calendar");
    calendar.setClock(clock);
    calendar.addMark(MarkKind::Colour, -2, dayNumber({2025, 5, 1}), "Maifeiertag");
    calendar.addMark(MarkKind::Corner, 0, dayNumber({2025, 5, 7}), "Anna Berg");

    EntryTable& table = form.entries();
    table.appendEntry(person("Anna", "Berg", "07.05.1970", "G"));
    filterView(table, CategoryView::Group);
    table.setModify(true); // the corner shows the marker of unsaved changes
  }

  // Shows the entry table in place of the report, its row number column as narrow as the
  // window makes it for one entry.
  void showTable() {
    ui::EntryTableView& grid = *widget<EntryTableView>(form, "entryView");
    grid.setColWidth(ColMarker, QFontMetrics(grid.font()).horizontalAdvance("  1"));
    grid.show();
  }

  QImage grab(const QWidget& control, QSize size) {
    settle(form);
    return grabControl(form, control, size);
  }

  FixedClock clock{double(dayNumber(kToday))};
  ui::MainWindow form;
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

// A mouse beside the button: the left key quits (red), the right key edits (green).
void paintMouse(QPainter& p, QRectF body) {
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
}

} // namespace

QImage helpCalendarCorner() {
  MainWindow window;
  QImage corner = window.grab(*widget<CalendarControl>(window.form, "calendar"), {119, 94});
  fadeOpenEdges(corner, 12);
  return corner;
}

QImage helpTableRow() {
  MainWindow window;
  window.showTable();
  return window.grab(*widget<EntryTableView>(window.form, "entryView"), {276, 49});
}

QImage helpPictureButton() {
  MainWindow window;
  const QLabel& button = *widget<QLabel>(window.form, "pictureButton");
  const QImage shot = window.grab(button, button.size());
  QImage image(113, 60, QImage::Format_ARGB32);
  image.fill(shot.pixelColor(0, 0));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(2, 0, 72, 60), shot);
  paintMouse(p, QRectF(84, 7, 25, 44));
  return image;
}

QImage helpSystemPage() {
  // The program's state: start-up and desktop folders in a temporary folder, a start-up link
  // to the program, the private file kept in the profile.
  QTemporaryDir dir;
  FixedClock clock{double(dayNumber(kToday))};
  const RegionalSettings regional = platform::readRegionalSettings();
  DateFormat dateFormat(clock, regional.names);
  dateFormat.initDateFormat(regional.shortDatePattern, regional.dateSeparator);
  Settings settings;
  settings.keepInProfile = 1;
  ui::CalendarValues calendar;
  StartContext start;
  start.executablePath = dir.filePath("festorin").toStdString();
  start.startupFolder = dir.filePath("autostart").toStdString();
  start.desktopFolder = dir.filePath("Schreibtisch").toStdString();
  start.profilePrivateFile = dir.filePath("Festorin.INI").toStdString();
  if (!dir.isValid() ||
      !platform::createStartLink(QString::fromStdString(start.startupFolder),
                                 QString::fromStdString(start.executablePath), false))
    return {};
  ui::OptionsTarget target{settings, dateFormat, calendar, start, regional, clock, {}, {}, {}};

  ui::OptionsDialog dialog(target);
  dialog.showPage(ui::OptionsPage::System);
  settle(dialog);
  QImage page = grabControl(dialog, *widget<QTabWidget>(dialog, "pages"), {223, 162});
  fadeOpenEdges(page, 12);
  return page;
}

} // namespace festorin::artwork
