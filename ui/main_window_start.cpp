// The start of the program: start and the window steps it takes.

#include "core/data_files.h"
#include "core/initial_row.h"
#include "core/internal_date.h"
#include "core/report.h"
#include "core/start_policy.h"
#include "core/window_placement.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"
#include "ui/post_start_command.h"
#include "ui/transparent_colour.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>

namespace festorin::ui {
namespace {

// The picture's pixels of the colour at (1, 1) become transparent.
void makeTransparent(QLabel* picture) {
  // A label without a picture gives a null image of width 0, which the size test below lets pass
  // untouched.
  const QImage image = picture->pixmap().toImage();
  // Pixel (1, 1) exists only from 2 by 2 pixels up; a smaller picture stays as it is.
  if (image.width() >= 2 && image.height() >= 2)
    picture->setPixmap(QPixmap::fromImage(withTransparentColour(image, image.pixel(1, 1))));
}

} // namespace

// Runs in a fixed order: read the files, apply what they set, fill the table, then build the
// report and decide from it how the start goes on. Failed leaves everything after the catch
// undone, so the caller gets a window without a filled table or report. End comes back from a
// complete run whose window is minimized.
MainWindow::StartOutcome MainWindow::start(const StartSetup& setup) {
  // A second start ends without its window: none of its boxes may wait for an answer.
  const Dialogs::Unattended unattended(setup.instanceFound);
  for (QLabel* picture : {pictureButton_, editPressedPicture_, exitPressedPicture_})
    makeTransparent(picture);
  startContext_ = makeStartContext(setup.inputs); // sets the command-allowed flag
  // Set before categoryChanged below, which sorts by whatever order stands here.
  sortOrder_ = SortOrder::byMonth();
  dataFiles_ =
      std::make_unique<DataFiles>(entries_, settings_, dateFormat_, startContext_, clock_,
                                  [this](Severity severity, const std::string& text) {
                                    // Only Severity::Warning gives the warning box; every other
                                    // severity shows as an error.
                                    showDataFileMessage(severity == Severity::Warning, text);
                                  });
  try {
    // Reading comes first because the column widths, colours and window position come from
    // settings_. The stamp comes last, so a DataFileFailure in an earlier step leaves the private
    // file unstamped.
    dataFiles_->readBothFiles();
    applyReadSettings();
    placeWindow();
    dataFiles_->stampPrivateFile();
  } catch (const DataFileFailure& failure) {
    endAfterFailure(failure);
    return StartOutcome::Failed;
  }
  // Needed before showReport, which passes the missed days to reportLines.
  missedDays_ = dataFiles_->missedDays();

  const int today = clock_.today();
  setWindowTitle(kDesignCaption +
                 QString::fromStdString(dateFormat_.internalToDisplay(dateToInternal(today))) +
                 " (" + QString::fromStdString(startContext_.userName) + ")");
  QFont dayListFont = holidayList_->font();
  dayListFont.setPixelSize(entryView_->font().pixelSize());
  holidayList_->setFont(dayListFont);
  entries_.setView(CategoryView::All);
  entryView_->setColWidth(0, 30);
  if (settings_.stayOnTop)
    setStayOnTop(true);

  views_ = CategoryViews{};
  {
    const QSignalBlocker quiet(categoryTree_); // the view change runs once, whatever was current
    categoryTree_->setCurrentItem(categoryTree_->topLevelItem(0));
  }
  categoryChanged(categoryTree_->topLevelItem(0)); // filters and sorts by month
  categoryTree_->expandAll();
  // Has to follow categoryChanged, which sets a current cell and top row of its own and would undo
  // the choice made here.
  setInitialRow();
  holidayList_->setFixedWidth(calendar_->width());
  // The report is built for the calendar's day, so the calendar is put on today before showReport
  // runs.
  showDateInCalendar(today);

  // From here evaluationMode() is true: it asks isHidden(), which turns false with show() even
  // while the window itself is not on the screen.
  reportView_->show();
  const std::vector<ReportLine> startReport = showReport();
  // Asks whether the report is empty, so it must come after showReport has put its document into
  // the view.
  const StartDecision decision = decideStart(setup.firstParameter, dataFiles_->startGap(),
                                             reportView_->document()->isEmpty(), settings_);
  startContext_.commandAllowed = decision.commandAllowed;
  if (!decision.message.empty())
    Dialogs::message(this, MessageKind::Information, QCoreApplication::applicationName(),
                     QString::fromStdString(decision.message));
  // Independent of the end decided below: a start that ends can still run its command first.
  if (decision.runCommandNow)
    postStart_->runCommand(postStartTimer_);
  // An ending start neither arms the later command nor sends the notification, but still gets its
  // tree images, shortcut and menus.
  const bool ends = decision.end || setup.instanceFound;
  if (ends)
    setWindowState(windowState() | Qt::WindowMinimized);
  else
    postStart_->arm(decision);
  if (!ends)
    notifyReport(startReport);

  loadTreeImages();
  setQuitShortcut(Qt::Key_Escape);
  entryView_->setCellMenu(cellMenu_);
  entryView_->setRowMenu(rowMenu_);
  return ends ? StartOutcome::End : StartOutcome::Show;
}

// Without a screen, or when the free function returns nothing, size and position stay as they
// were. The namespace has to be spelled out in the call, because this method hides the free
// function of the same name.
void MainWindow::placeWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect usable = screen->availableGeometry();
  const auto& pos = settings_.windowPlacement;
  const auto placed = festorin::placeWindow({pos[0], pos[1], pos[2], pos[3]},
                                            {usable.width(), usable.height()}, {width(), height()});
  if (!placed)
    return; // centred at the design size
  move(placed->left, placed->top);
  resize(placed->width, placed->height);
}

void MainWindow::setInitialRow() {
  const int row = initialRow(entries_, dateToInternal(clock_.today()));
  // Stored for the All view too, so that the remembered row agrees with the one made current here.
  views_.rememberedFor(CategoryView::All).row = row;
  entryView_->setCurrentCell(1, row);
  entryView_->setTopRow(initialTopRow(row, fullyVisibleRows()));
  rememberCurrentCell();
}

// Neither the window nor the grid is shown yet, so the grid's height is taken from the
// window's: all of it but the menu bar and the spacers.
int MainWindow::fullyVisibleRows() const {
  // The size hint stands in for the real height, which is not reliable before the first layout. A
  // window without a menu widget counts as 0.
  const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
  const int gridHeight = height() - menuHeight - bottomSpacer_->height() - topSpacer_->height() -
                         2 * entryView_->frameWidth();
  const int rowPitch = EntryTableView::kDefaultRowHeight + EntryTableView::kGridLineWidth;
  // One row pitch goes off for the header row, and the division drops a row that is cut at the
  // bottom. With a pitch of 20 and a grid height of 210, (210 - 20) / 20 gives 9. A grid too low
  // for its header would come out negative and counts as 0.
  return std::max(0, (gridHeight - rowPitch) / rowPitch);
}

void MainWindow::showDataFileMessage(bool warning, const std::string& text) {
  Dialogs::message(this, warning ? MessageKind::Warning : MessageKind::Error,
                   QCoreApplication::applicationName(), QString::fromStdString(text));
}

void MainWindow::endAfterFailure(const DataFileFailure& failure) {
  showDataFileMessage(false, failure.what());
  // Set before the signal, since a directly connected slot runs inside the emit and must already
  // find the window ending.
  ending_ = true;
  emit programEnds(1);
}

} // namespace festorin::ui
