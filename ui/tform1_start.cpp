// The start of the program: FormCreate and the window steps it takes.

#include "core/data_files.h"
#include "core/initial_row.h"
#include "core/internal_date.h"
#include "core/start_policy.h"
#include "core/window_placement.h"
#include "ui/dialogs.h"
#include "ui/post_start_command.h"
#include "ui/tform1.h"
#include "ui/transparent_colour.h"
#include "ui/tstringgridx.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>

namespace festorin::ui {
namespace {

// The picture's pixels of the colour at (1, 1) become transparent.
void makeTransparent(QLabel* picture) {
  const QImage image = picture->pixmap().toImage();
  // The pixel at (1, 1) is the second in the second row, so a picture needs two pixels each way. A
  // label without a picture gives an image of width 0 and is left alone.
  if (image.width() >= 2 && image.height() >= 2)
    picture->setPixmap(QPixmap::fromImage(withTransparentColour(image, image.pixel(1, 1))));
}

} // namespace

// The menus, the controls and postStart_ must exist before this runs. Failed means a data file
// stopped the start, End that the program is to finish without showing its window, Show that it
// goes on.
TForm1::StartOutcome TForm1::FormCreate(const StartSetup& setup) {
  // A second start ends without its window: none of its boxes may wait for an answer.
  const Dialogs::Unattended unattended(setup.instanceFound);
  for (QLabel* picture : {Image1, Image2, Image3})
    makeTransparent(picture);
  startContext_ = makeStartContext(setup.inputs); // sets the command-allowed flag
  sortCode_ = 0;
  dataFiles_ =
      std::make_unique<DataFiles>(entries_, settings_, dateFormat_, startContext_, clock_,
                                  [this](Severity severity, const std::string& text) {
                                    showDataFileMessage(severity == Severity::Warning, text);
                                  });
  // The order matters: placeWindow needs the position from the settings that were read, and the
  // private file is stamped only once reading has succeeded. A failure in any of these steps skips
  // the rest of the start.
  try {
    dataFiles_->readBothFiles();
    applyReadSettings();
    placeWindow();
    dataFiles_->stampPrivateFile();
  } catch (const DataFileFailure& failure) {
    endAfterFailure(failure);
    return StartOutcome::Failed;
  }
  // Must be set before ViewMemo below, which passes it to the report.
  missedDays_ = dataFiles_->missedDays();

  const int today = clock_.today();
  setWindowTitle(kDesignCaption +
                 QString::fromStdString(dateFormat_.InternalToDisplay(DateToInternal(today))) +
                 " (" + QString::fromStdString(startContext_.userName) + ")");
  QFont dayListFont = RichEdit2->font();
  dayListFont.setPixelSize(StringGrid1->font().pixelSize());
  RichEdit2->setFont(dayListFont);
  setHeaderTexts(entries_, ' ');
  StringGrid1->setColWidth(0, 30);
  if (settings_.ImmerOben)
    setStayOnTop(true);

  views_ = CategoryViews{};
  {
    const QSignalBlocker quiet(TreeView1); // the view change runs once, whatever was current
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
  }
  // The blocked signal did not reach this slot, so it is called directly.
  TreeView1Change(TreeView1->topLevelItem(0)); // filters and sorts by month
  TreeView1->expandAll();
  // Row numbers hold only for the filtered and sorted table, so this follows the view change.
  setInitialRow();
  RichEdit2->setFixedWidth(Calendar1->width());
  // ViewMemo builds its report for the calendar's day, so today has to be set first.
  SetCalDate(today);

  RichEdit1->show();
  ViewMemo();
  // The decision depends on whether the report is empty and therefore comes after ViewMemo.
  const StartDecision decision = decideStart(setup.firstParameter, dataFiles_->startGap(),
                                             RichEdit1->document()->isEmpty(), settings_);
  startContext_.commandAllowed = decision.commandAllowed;
  if (!decision.message.empty())
    Dialogs::message(this, MessageKind::Information, QCoreApplication::applicationName(),
                     QString::fromStdString(decision.message));
  // This does not depend on whether the program ends: a command due now runs even then, while the
  // timer is armed only if the program stays.
  if (decision.runCommandNow)
    postStart_->Timer1Timer(Timer1);
  const bool ends = decision.end || setup.instanceFound;
  if (ends)
    setWindowState(windowState() | Qt::WindowMinimized);
  else
    postStart_->arm(decision);

  loadTreeImages();
  setBeendenShortcut(Qt::Key_Escape);
  StringGrid1->setCellMenu(PopupMenu1);
  StringGrid1->setRowMenu(PopupMenu2);
  return ends ? StartOutcome::End : StartOutcome::Show;
}

// Without a screen, or without a usable stored position, the window keeps the place and size it
// has.
void TForm1::placeWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect usable = screen->availableGeometry();
  const auto& pos = settings_.FormPos;
  const auto placed = festorin::placeWindow({pos[0], pos[1], pos[2], pos[3]},
                                            {usable.width(), usable.height()}, {width(), height()});
  if (!placed)
    return; // centred at the design size
  move(placed->left, placed->top);
  resize(placed->width, placed->height);
}

void TForm1::setInitialRow() {
  const int row = initialRow(entries_, DateToInternal(clock_.today()));
  views_.rememberedFor(' ').row = row;
  StringGrid1->setCurrentCell(1, row);
  // Comes after the cursor is set, since moving the cursor can scroll the grid.
  StringGrid1->setTopRow(initialTopRow(row, fullyVisibleRows()));
  // In evaluation mode StringGrid1OnSelectCell returns before it notes the cell's text and date,
  // so they are taken here for Esc.
  rememberCurrentCell();
}

// Neither the window nor the grid is shown yet, so the grid's height is taken from the
// window's: all of it but the menu bar and the spacers.
int TForm1::fullyVisibleRows() const {
  const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
  const int gridHeight =
      height() - menuHeight - Panel4->height() - Panel3->height() - 2 * StringGrid1->frameWidth();
  const int rowPitch = TStringGridX::kDefaultRowHeight + TStringGridX::kGridLineWidth;
  // One pitch goes off for the header row and the division drops a partly visible row: with a
  // pitch of 20, a height of 310 gives 290 / 20 = 14. A window too low for any row gives 0, not a
  // negative count.
  return std::max(0, (gridHeight - rowPitch) / rowPitch);
}

void TForm1::showDataFileMessage(bool warning, const std::string& text) {
  Dialogs::message(this, warning ? MessageKind::Warning : MessageKind::Error,
                   QCoreApplication::applicationName(), QString::fromStdString(text));
}

void TForm1::endAfterFailure(const DataFileFailure& failure) {
  showDataFileMessage(false, failure.what());
  // Set before the signal, so that whatever answers programEnds already finds the window ending.
  ending_ = true;
  emit programEnds(1);
}

} // namespace festorin::ui
