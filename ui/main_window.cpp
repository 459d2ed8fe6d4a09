#include "ui/main_window.h"

#include "core/data_files.h"
#include "platform/regional_settings.h"
#include "platform/system_color.h"
#include "platform/windows_fonts.h"
#include "ui/entry_table_view.h"
#include "ui/post_start_command.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace festorin::ui {
namespace {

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

QLabel* picture(const char* name, const char* file, QWidget* parent) {
  auto* label = new QLabel(parent);
  place(label, name, {40, 208, 145, 121});
  label->setPixmap(QPixmap(file));
  return label;
}

bool isMouseButtonEvent(const QEvent* event) {
  return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick;
}

const Clock& machineClock() {
  static const SystemClock clock;
  return clock;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(machineClock(), parent) {}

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
  leftColumn = panel("leftColumn", client);
  leftColumn->setFixedWidth(197);
  rightColumn = panel("rightColumn", client);
  bottomSpacer = panel("bottomSpacer", client);
  bottomSpacer->setFixedHeight(5);
  auto* columns = new QHBoxLayout;
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  columns->addWidget(leftColumn);
  columns->addWidget(rightColumn, 1);
  auto* window = new QVBoxLayout(client);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addLayout(columns, 1);
  window->addWidget(bottomSpacer);

  createLeftColumn();
  createRightColumn();
  createComponents();
  createMenus();
  connectMenus();
  connectControls();
  createCalendarCoupling();
  createTableCommands();
  centreOnScreen();

  calendar->setFocus();
  qApp->installEventFilter(this); // key preview
}

MainWindow::~MainWindow() {
  entryView->setTable(nullptr); // the model must not outlive the table it observes
}

void MainWindow::createLeftColumn() {
  calendar = new CalendarControl(leftColumn);
  place(calendar, "calendar", {8, 8, 182, 142});
  calendar->setFont(fontOf("MS Sans Serif", 11));
  calendar->setFocusPolicy(Qt::StrongFocus);
  calendar->setBevelOuter(calendar::BevelCut::None);
  calendar->setBorderStyle(calendar::BorderStyle::Single);
  calendar->setShowHint(true);
  calendar->setOnlyValidDates(true);
  calendar->setShowWeekNumbers(true);
  calendar->setStartOfWeek(2); // Monday
  auto& colors = calendar->colors();
  colors.setDatesColor(platform::systemColorValue(platform::MenuText));
  colors.setTitleColor(platform::systemColorValue(platform::Highlight));
  colors.setValidColor(calendar::rgbValue(255, 255, 0));

  holidayList = new QTextEdit(leftColumn);
  place(holidayList, "holidayList", {8, 152, 180, 53});
  holidayList->setReadOnly(true);
  holidayList->setAcceptRichText(false);
  holidayList->setFrameShape(QFrame::NoFrame);
  holidayList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  holidayList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  holidayList->viewport()->setCursor(Qt::ArrowCursor);
  holidayList->setFont(fontOf("MS Sans Serif", 11));
  setColour(holidayList, QPalette::Base, palette().color(QPalette::Button));

  pictureButton = picture("pictureButton", ":/pictures/image1.png", leftColumn);
  editPressedPicture = picture("editPressedPicture", ":/pictures/image2.png", leftColumn);
  exitPressedPicture = picture("exitPressedPicture", ":/pictures/image3.png", leftColumn);
  editPressedPicture->hide();
  exitPressedPicture->hide();

  categoryTree = new QTreeWidget(leftColumn);
  place(categoryTree, "categoryTree", {7, 216, 182, 98});
  categoryTree->setHeaderHidden(true);
  categoryTree->setRootIsDecorated(false); // no expand buttons
  categoryTree->setIndentation(19);
  categoryTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  categoryTree->setItemsExpandable(false); // never collapses
  categoryTree->setExpandsOnDoubleClick(false);
  setColour(categoryTree, QPalette::Base,
            platform::colorFromValue(platform::systemColorValue(platform::CaptionText), palette()));
  keepSelectionVisible(categoryTree);
  auto* all = new QTreeWidgetItem(categoryTree, {"Alles ("});
  new QTreeWidgetItem(all, {"Gruppe ("});
  new QTreeWidgetItem(all, {"Privat ("});
  new QTreeWidgetItem(categoryTree, {"Feiertage ("});
  categoryTree->expandAll();
  categoryTree->hide();
}

void MainWindow::createRightColumn() {
  topSpacer = panel("topSpacer", rightColumn);
  topSpacer->setFixedHeight(8);
  rightSpacer = panel("rightSpacer", rightColumn);
  rightSpacer->setFixedWidth(5);

  reportView = new QTextEdit(rightColumn);
  reportView->setObjectName("reportView");
  reportView->setReadOnly(true);
  reportView->setAcceptRichText(false);
  reportView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reportView->setFont(fontOf("Arial", 12));
  setColour(reportView, QPalette::Text, Qt::black);
  keepSelectionVisible(reportView);
  reportView->hide();

  entryView = new EntryTableView(rightColumn);
  entryView->setObjectName("entryView");
  entryView->setTable(&entries_);
  entryView->setFont(fontOf("MS Sans Serif", 11));
  setColour(entryView, QPalette::Text, Qt::black);
  entryView->hide();

  // The report and the table fill the same place; one of them is shown.
  auto* layout = new QGridLayout(rightColumn);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(topSpacer, 0, 0, 1, 2);
  layout->addWidget(reportView, 1, 0);
  layout->addWidget(entryView, 1, 0);
  layout->addWidget(rightSpacer, 1, 1);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);
}

void MainWindow::createComponents() {
  mainMenu = menuBar();
  mainMenu->setObjectName("mainMenu");
  cellMenu = new QMenu(this);
  cellMenu->setObjectName("cellMenu");
  rowMenu = new QMenu(this);
  rowMenu->setObjectName("rowMenu");
  entryView->setPopupMenu(cellMenu);

  postStart_ = new PostStartCommand(settings_, this);
  postStartTimer = postStart_->postStartTimer();
}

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
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on); // hides the window
  if (shown)
    show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == leftColumn && isMouseButtonEvent(event))
    return pictureEvent(static_cast<QMouseEvent*>(event));
  if (watched == categoryTree->viewport())
    return treeViewportEvent(event);
  if (watched == holidayList && event->type() == QEvent::FocusIn)
    calendar->setFocus(); // the day list is only read
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    // A key is delivered to the focus widget first, then to its parents; preview it once.
    if (widget->window() == this && widget == (focus ? focus : this)) {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool accepted = key->isAccepted();
      key->ignore();
      emit keyPressPreview(key);
      if (key->isAccepted())
        return true;
      key->setAccepted(accepted);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

} // namespace festorin::ui
