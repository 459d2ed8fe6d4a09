/*
 * Builds the main window: a fixed left column with calendar, day list and picture or tree, and a
 * right column where the report and the table share one place. The constructor prepares the date
 * format, creates panels, controls and menus, and then connects them. After that the window
 * filters the whole application's events, to catch clicks on the picture, events of the tree and
 * key presses, which go out as keyPressPreview before the focused control gets them.
 */
#include "ui/tform1.h"

#include "core/data_files.h"
#include "platform/regional_settings.h"
#include "platform/system_color.h"
#include "platform/windows_fonts.h"
#include "ui/post_start_command.h"
#include "ui/program_icon.h"
#include "ui/tstringgridx.h"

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

// The pictures share one rectangle, so showing one and hiding the others changes the look of the
// button.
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

// The window keeps a reference to its clock, so this one is static and stays alive after the call
// returns.
const Clock& machineClock() {
  static const SystemClock clock;
  return clock;
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm1(machineClock(), parent) {}

// dateFormat_ is built from clock_ and regional_, so both must stay declared before it in the
// class.
TForm1::TForm1(const Clock& clock, QWidget* parent)
    : QMainWindow(parent), clock_(clock), regional_(platform::readRegionalSettings()),
      dateFormat_(clock_, regional_.names) {
  dateFormat_.InitDateFormat(regional_.shortDatePattern, regional_.dateSeparator);
  setObjectName("Form1");
  setWindowTitle(kDesignCaption);
  setWindowIcon(programIcon());
  setFont(fontOf("MS Sans Serif", 10));
  setColour(this, QPalette::Window, palette().color(QPalette::Button));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kDesignWidth, kDesignHeight);

  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);
  Panel1 = panel("Panel1", client);
  Panel1->setFixedWidth(197);
  Panel2 = panel("Panel2", client);
  Panel4 = panel("Panel4", client);
  Panel4->setFixedHeight(5);
  auto* columns = new QHBoxLayout;
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  columns->addWidget(Panel1);
  // The stretch gives Panel2 all the width that Panel1 leaves: 639 - 197 = 442 at the design size.
  columns->addWidget(Panel2, 1);
  auto* window = new QVBoxLayout(client);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addLayout(columns, 1);
  window->addWidget(Panel4);

  // The order matters, because later steps use pointers set by earlier ones. createComponents
  // gives StringGrid1 its popup menu, and createCalendarCoupling needs the calendar, the day list,
  // the table and the menu items.
  createLeftColumn();
  createRightColumn();
  createComponents();
  createMenus();
  connectMenus();
  connectControls();
  createCalendarCoupling();
  createTableCommands();
  centreOnScreen();

  Calendar1->setFocus();
  // Installed after the controls exist, since eventFilter reads TreeView1 and RichEdit2 for events
  // from anywhere in the application.
  qApp->installEventFilter(this); // key preview
}

TForm1::~TForm1() {
  // entries_ is a member and is destroyed before the base class deletes the child widgets, so the
  // grid has to let go of it here.
  StringGrid1->setTable(nullptr); // the model must not outlive the table it observes
}

void TForm1::createLeftColumn() {
  Calendar1 = new CalendarControl(Panel1);
  place(Calendar1, "Calendar1", {8, 8, 182, 142});
  Calendar1->setFont(fontOf("MS Sans Serif", 11));
  Calendar1->setFocusPolicy(Qt::StrongFocus);
  Calendar1->setBevelOuter(calendar::TBevelCut::None);
  Calendar1->setBorderStyle(calendar::TBorderStyle::Single);
  Calendar1->setShowHint(true);
  Calendar1->setOnlyValidDates(true);
  Calendar1->setShowNumWeek(true);
  Calendar1->setStartOfWeek(2); // Monday
  auto& colors = Calendar1->Colors();
  colors.setColorDates(platform::systemColorValue(platform::MenuText));
  colors.setColorTitle(platform::systemColorValue(platform::Highlight));
  colors.setColorValid(calendar::rgbValue(255, 255, 0));

  RichEdit2 = new QTextEdit(Panel1);
  place(RichEdit2, "RichEdit2", {8, 152, 180, 53});
  RichEdit2->setReadOnly(true);
  RichEdit2->setAcceptRichText(false);
  RichEdit2->setFrameShape(QFrame::NoFrame);
  RichEdit2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit2->viewport()->setCursor(Qt::ArrowCursor);
  RichEdit2->setFont(fontOf("MS Sans Serif", 11));
  setColour(RichEdit2, QPalette::Base, palette().color(QPalette::Button));

  Image1 = picture("Image1", ":/pictures/image1.png", Panel1);
  Image2 = picture("Image2", ":/pictures/image2.png", Panel1);
  Image3 = picture("Image3", ":/pictures/image3.png", Panel1);
  Image2->hide();
  Image3->hide();

  TreeView1 = new QTreeWidget(Panel1);
  place(TreeView1, "TreeView1", {7, 216, 182, 98});
  TreeView1->setHeaderHidden(true);
  TreeView1->setRootIsDecorated(false); // no expand buttons
  TreeView1->setIndentation(19);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView1->setItemsExpandable(false); // never collapses
  TreeView1->setExpandsOnDoubleClick(false);
  setColour(TreeView1, QPalette::Base,
            platform::colorFromValue(platform::systemColorValue(platform::CaptionText), palette()));
  keepSelectionVisible(TreeView1);
  auto* all = new QTreeWidgetItem(TreeView1, {"Alles ("});
  new QTreeWidgetItem(all, {"Gruppe ("});
  new QTreeWidgetItem(all, {"Privat ("});
  new QTreeWidgetItem(TreeView1, {"Feiertage ("});
  // The user cannot expand items, so this has to follow their creation; otherwise "Gruppe" and
  // "Privat" would stay out of sight.
  TreeView1->expandAll();
  // The tree covers part of the pictures' rectangle, so it starts hidden while Image1 shows.
  TreeView1->hide();
}

void TForm1::createRightColumn() {
  Panel3 = panel("Panel3", Panel2);
  Panel3->setFixedHeight(8);
  Panel5 = panel("Panel5", Panel2);
  Panel5->setFixedWidth(5);

  RichEdit1 = new QTextEdit(Panel2);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setReadOnly(true);
  RichEdit1->setAcceptRichText(false);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setFont(fontOf("Arial", 12));
  setColour(RichEdit1, QPalette::Text, Qt::black);
  keepSelectionVisible(RichEdit1);
  RichEdit1->hide();

  StringGrid1 = new TStringGridX(Panel2);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setTable(&entries_);
  StringGrid1->setFont(fontOf("MS Sans Serif", 11));
  setColour(StringGrid1, QPalette::Text, Qt::black);
  StringGrid1->hide();

  // The report and the table fill the same place; one of them is shown.
  auto* layout = new QGridLayout(Panel2);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Panel3 spans both columns. Below it, the stretch on row 1 and column 0 gives the report or
  // table whatever space the two spacers leave.
  layout->addWidget(Panel3, 0, 0, 1, 2);
  layout->addWidget(RichEdit1, 1, 0);
  layout->addWidget(StringGrid1, 1, 0);
  layout->addWidget(Panel5, 1, 1);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);
}

void TForm1::createComponents() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");
  StringGrid1->setPopupMenu(PopupMenu1);

  postStart_ = new PostStartCommand(settings_, this);
  Timer1 = postStart_->Timer1();
}

void TForm1::centreOnScreen() {
  // Uses the size set by resize, so it must run after that. On an available area of 1920 x 1040 at
  // the origin the centre is (959, 519), and a 639 x 369 window moves to (640, 335). Without a
  // screen the window stays where it is.
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

bool TForm1::stayOnTop() const {
  return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TForm1::setStayOnTop(bool on) {
  // Setting the flag hides the window even if nothing changes, so an unchanged state returns
  // early.
  if (on == stayOnTop())
    return;
  // Read before the flag changes, because afterwards the window is hidden either way. A window
  // that was not shown stays hidden.
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on); // hides the window
  if (shown)
    show();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // A plain QLabel ignores mouse buttons, so clicks on a picture are passed on to Panel1 and are
  // caught here, with positions relative to the panel.
  if (watched == Panel1 && isMouseButtonEvent(event))
    return pictureEvent(static_cast<QMouseEvent*>(event));
  // An item view receives its mouse events on the viewport, not on the tree widget itself.
  if (watched == TreeView1->viewport())
    return treeViewportEvent(event);
  if (watched == RichEdit2 && event->type() == QEvent::FocusIn)
    Calendar1->setFocus(); // the day list is only read
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    // A key is delivered to the focus widget first, then to its parents; preview it once.
    if (widget->window() == this && widget == (focus ? focus : this)) {
      auto* key = static_cast<QKeyEvent*>(event);
      // The accepted flag serves as the handlers' answer. It is cleared first, so finding it set
      // after the signal means that a handler took the key, and the control does not get it.
      // Otherwise the old value is put back and the key goes on as if it had not been previewed.
      // Handlers must be connected directly, since the answer is read as soon as emit returns.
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
