/*
 * Builds the main window: a left column with fixed positions, a right column in a grid, and the
 * menus and helpers around them. The constructor sets up the date format first, then creates and
 * connects the controls, and last installs the window as an event filter of the whole application.
 * That filter sees the events of other objects too and picks its own by comparing the target with
 * controls created here, which must exist by then.
 */
#include "ui/main_window.h"

#include "core/data_files.h"
#include "platform/regional_settings.h"
#include "platform/scaled_picture.h"
#include "platform/system_color.h"
#include "platform/windows_fonts.h"
#include "ui/entry_table_view.h"
#include "ui/post_start_command.h"
#include "ui/program_icon.h"
#include "ui/window_key_preview.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace festorin::ui {
namespace {

// Pixels rather than points, like the fixed geometries below, so text keeps its proportion to the
// controls whatever the screen's font resolution.
QFont fontOf(const char* family, int pixels) {
  QFont font = platform::windowsFont(family);
  font.setPixelSize(pixels);
  return font;
}

// A panel without bevel: it only divides the window.
QWidget* panel(const char* name, QWidget* parent) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(name);
  return widget;
}

void place(QWidget* control, const char* name, QRect geometry) {
  control->setObjectName(name);
  control->setGeometry(geometry);
}

// The colour goes into the active, inactive and disabled groups alike, so it stays when the window
// loses the focus.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// The selection stays as visible as with the focus when the control loses it.
void keepSelectionVisible(QWidget* widget) {
  QPalette palette = widget->palette();
  for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  widget->setPalette(palette);
}

// The three pictures share one rectangle, so hiding or showing a label changes the look in place.
// The image is picked for the pixel ratio at creation.
QLabel* picture(const char* name, const char* file, QWidget* parent) {
  auto* label = new QLabel(parent);
  place(label, name, {40, 208, 145, 121});
  label->setAccessibleName(QStringLiteral("Bildschalter"));
  label->setAccessibleDescription(
      QStringLiteral("Linksklick beendet das Programm, Rechtsklick öffnet die Tabelle"));
  label->setPixmap(QPixmap::fromImage(platform::pictureForRatio(file, label->devicePixelRatioF())));
  return label;
}

// Qt reports the second press of a quick pair as a double click instead of a press, so without
// that type the press would be missed.
bool isMouseButtonEvent(const QEvent* event) {
  return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick;
}

// Created on first use and kept to the end of the program, because a window holds only a reference
// to its clock.
const Clock& machineClock() {
  static const SystemClock clock;
  return clock;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(machineClock(), parent) {}

// The clock must outlive the window. Members are initialised in the order of their declaration:
// clock, regional settings, date format, and the date format needs the other two.
MainWindow::MainWindow(const Clock& clock, QWidget* parent)
    : QMainWindow(parent), clock_(clock), regional_(platform::readRegionalSettings()),
      dateFormat_(clock_, regional_.names) {
  dateFormat_.initDateFormat(regional_.shortDatePattern, regional_.dateSeparator);
  setObjectName("mainWindow");
  setWindowTitle(kDesignCaption);
  setWindowIcon(programIcon());
  setFont(fontOf("MS Sans Serif", 10));
  setColour(this, QPalette::Window, palette().color(QPalette::Button));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kDesignWidth, kDesignHeight);

  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);
  leftColumn_ = panel("leftColumn", client);
  leftColumn_->setFixedWidth(197);
  rightColumn_ = panel("rightColumn", client);
  bottomSpacer_ = panel("bottomSpacer", client);
  bottomSpacer_->setFixedHeight(5);
  auto* columns = new QHBoxLayout;
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  columns->addWidget(leftColumn_);
  // The stretch gives the right column all the width left over: 639 - 197 = 442 pixels at the
  // design size, 303 at the minimum width.
  columns->addWidget(rightColumn_, 1);
  auto* window = new QVBoxLayout(client);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addLayout(columns, 1);
  window->addWidget(bottomSpacer_);

  createLeftColumn();
  createRightColumn();
  // Hands the popup menu to the entry view, so the right column must exist already.
  createComponents();
  createMenus();
  connectMenus();
  connectControls();
  createCalendarCoupling();
  createTableCommands();
  centreOnScreen();

  calendar_->setFocus();
  connect(new WindowKeyPreview(*this), &WindowKeyPreview::keyPressPreview, this,
          &MainWindow::keyPressPreview);
  qApp->installEventFilter(this); // the picture, the tree's right clicks and the day list
}

// Members are destroyed before the base class deletes the child widgets, so entries_ would be gone
// while the view still lives.
MainWindow::~MainWindow() {
  entryView_->setTable(nullptr); // the model must not outlive the table it observes
}

// The picture (208 to 328 from the top) and the category tree (216 to 313) overlap; the tree
// starts hidden.
void MainWindow::createLeftColumn() {
  calendar_ = new CalendarControl(leftColumn_);
  place(calendar_, "calendar", {8, 8, 182, 142});
  calendar_->setFont(fontOf("MS Sans Serif", 11));
  calendar_->setFocusPolicy(Qt::StrongFocus);
  calendar_->setBevelOuter(calendar::BevelCut::None);
  calendar_->setBorderStyle(calendar::BorderStyle::Single);
  calendar_->setShowHint(true);
  calendar_->setOnlyValidDates(true);
  calendar_->setShowWeekNumbers(true);
  calendar_->setStartOfWeek(2); // Monday
  auto& colors = calendar_->colors();
  colors.setDatesColor(platform::systemColorValue(platform::MenuText));
  colors.setTitleColor(platform::systemColorValue(platform::Highlight));
  colors.setValidColor(calendar::rgbValue(255, 255, 0));
  // The settings' colours count as chosen once they differ from their initial values.
  const Settings initial;
  // Reads back the dates and title colours, so it must follow the lines that set them.
  calendar_->setDefaultColors({colors.arrowColor(), colors.datesColor(), colors.titleColor(),
                               initial.weekendColour, initial.birthdayMarkColour,
                               initial.holidayColour});

  holidayList_ = new QTextEdit(leftColumn_);
  place(holidayList_, "holidayList", {8, 152, 180, 53});
  holidayList_->setReadOnly(true);
  // Entering it hands the focus back to the calendar, so Tab must pass it by.
  holidayList_->setFocusPolicy(Qt::ClickFocus);
  holidayList_->setAcceptRichText(false);
  holidayList_->setFrameShape(QFrame::NoFrame);
  holidayList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  holidayList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  holidayList_->viewport()->setCursor(Qt::ArrowCursor);
  holidayList_->setFont(fontOf("MS Sans Serif", 11));
  setColour(holidayList_, QPalette::Base, palette().color(QPalette::Button));

  pictureButton_ = picture("pictureButton", ":/pictures/image1.png", leftColumn_);
  editPressedPicture_ = picture("editPressedPicture", ":/pictures/image2.png", leftColumn_);
  exitPressedPicture_ = picture("exitPressedPicture", ":/pictures/image3.png", leftColumn_);
  editPressedPicture_->hide();
  exitPressedPicture_->hide();

  categoryTree_ = new QTreeWidget(leftColumn_);
  place(categoryTree_, "categoryTree", {7, 216, 182, 98});
  categoryTree_->setHeaderHidden(true);
  categoryTree_->setRootIsDecorated(false); // no expand buttons
  categoryTree_->setIndentation(19);
  categoryTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  categoryTree_->setItemsExpandable(false); // never collapses
  categoryTree_->setExpandsOnDoubleClick(false);
  setColour(categoryTree_, QPalette::Base,
            platform::colorFromValue(platform::systemColorValue(platform::CaptionText), palette()));
  keepSelectionVisible(categoryTree_);
  auto* all = new QTreeWidgetItem(categoryTree_, {"Alles ("});
  new QTreeWidgetItem(all, {"Gruppe ("});
  new QTreeWidgetItem(all, {"Privat ("});
  new QTreeWidgetItem(categoryTree_, {"Feiertage ("});
  // Expanding has to wait until the items exist; setItemsExpandable(false) blocks just the user,
  // not this call.
  categoryTree_->expandAll();
  categoryTree_->hide();
}

void MainWindow::createRightColumn() {
  topSpacer_ = panel("topSpacer", rightColumn_);
  topSpacer_->setFixedHeight(8);
  rightSpacer_ = panel("rightSpacer", rightColumn_);
  rightSpacer_->setFixedWidth(5);

  // Plain-text layout: a report of many thousand lines is laid out only as far as it is shown.
  reportView_ = new QPlainTextEdit(rightColumn_);
  reportView_->setObjectName("reportView");
  reportView_->setReadOnly(true);
  reportView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reportView_->setFont(fontOf("Arial", 12));
  setColour(reportView_, QPalette::Text, Qt::black);
  keepSelectionVisible(reportView_);
  reportView_->hide();

  entryView_ = new EntryTableView(rightColumn_);
  entryView_->setObjectName("entryView");
  entryView_->setTable(&entries_);
  entryView_->setFont(fontOf("MS Sans Serif", 11));
  setColour(entryView_, QPalette::Text, Qt::black);
  entryView_->hide();

  // The report and the table fill the same place; one of them is shown.
  auto* layout = new QGridLayout(rightColumn_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The spacer covers both columns of row 0. Row 1 and column 0 take all growth, so the view is
  // 442 - 5 = 437 pixels wide at the design size.
  layout->addWidget(topSpacer_, 0, 0, 1, 2);
  layout->addWidget(reportView_, 1, 0);
  layout->addWidget(entryView_, 1, 0);
  layout->addWidget(rightSpacer_, 1, 1);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);
}

void MainWindow::createComponents() {
  mainMenu_ = menuBar();
  mainMenu_->setObjectName("mainMenu");
  cellMenu_ = new QMenu(this);
  cellMenu_->setObjectName("cellMenu");
  rowMenu_ = new QMenu(this);
  rowMenu_->setObjectName("rowMenu");
  entryView_->setPopupMenu(cellMenu_);

  postStart_ = new PostStartCommand(settings_, this);
  postStartTimer_ = postStart_->postStartTimer();
}

// The frame is not counted. An area of 1920 x 1040 at 0, 0 has its centre at 959, 519; less 319
// and 184 for a window of 639 x 369, the corner is at 640, 335.
void MainWindow::centreOnScreen() {
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

bool MainWindow::stayOnTop() const {
  return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void MainWindow::setStayOnTop(bool on) {
  if (on == stayOnTop())
    return;
  // Read before the flag changes, so that a window not yet shown stays hidden and a visible one
  // comes back.
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on); // hides the window
  if (shown)
    show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The picture labels ignore mouse events, so these pass on to the column, with positions in its
  // coordinates. Clicks on free places of the column come here as well.
  if (watched == leftColumn_ && isMouseButtonEvent(event))
    return pictureEvent(static_cast<QMouseEvent*>(event));
  // A tree's mouse events go to its viewport, not to the tree itself.
  if (watched == categoryTree_->viewport())
    return treeViewportEvent(event);
  if (watched == holidayList_ && event->type() == QEvent::FocusIn)
    calendar_->setFocus(); // the day list is only read
  return QMainWindow::eventFilter(watched, event);
}

} // namespace festorin::ui
