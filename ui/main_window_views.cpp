// The two view modes, report and table; the category tree with its counts; sorting.

#include "core/data_files.h"
#include "core/display_dates.h"
#include "core/sort_order.h"
#include "ui/cell_editing_controller.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"
#include "ui/transparent_colour.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

namespace festorin::ui {
namespace {

// The tree's nodes by their absolute index: "Alles" with "Gruppe" and "Privat", "Feiertage".
QTreeWidgetItem* treeNode(QTreeWidget* tree, int index) {
  QTreeWidgetItem* all = tree->topLevelItem(0);
  switch (index) {
  case 0:
    return all;
  case 1:
  case 2:
    return all->child(index - 1);
  default:
    return tree->topLevelItem(1);
  }
}

int nodeIndex(QTreeWidget* tree, QTreeWidgetItem* node) {
  for (int index = 0; index < kViewCount; ++index)
    if (treeNode(tree, index) == node)
      return index;
  return 0;
}

} // namespace

bool MainWindow::evaluationMode() const {
  return !reportView_->isHidden();
}

void MainWindow::toggleEditMode() {
  setStayOnTop(false);
  if (evaluationMode())
    showEditMode();
  else
    showEvaluationMode();
}

void MainWindow::showEditMode() {
  convertDates();
  calendar_->clearMarks(); // they come back with the next month
  calendar_->repaintPart(calendar::RedrawPart::Everything);
  categoryTree_->show();
  categoryTree_->expandAll();
  for (QLabel* picture : {pictureButton_, editPressedPicture_, exitPressedPicture_})
    picture->hide();
  festorin::filterView(entries_, shownView());
  sortTable(sortOrder_);
  enterMenuStates(true);
  entryView_->show();
  entryView_->setFocus();
  commitValues();
  entryView_->setPopupMenu(cellMenu_);
  reportView_->hide();
}

void MainWindow::showEvaluationMode() {
  closeCellEditor();
  reportView_->clear();
  reportView_->show();
  entryView_->setPopupMenu(nullptr);
  categoryTree_->hide();
  entryView_->hide();
  enterMenuStates(false);
  // The report sees every group and private entry; the view chosen stays for the table.
  festorin::filterView(entries_, CategoryView::All);
  showDateInCalendar(clock_.today());
  updateCalendar();
  showReport();
  pictureButton_->show();
}

void MainWindow::categoryChanged(QTreeWidgetItem* current) {
  if (!current)
    return;
  closeCellEditor();
  const GridCell cell = entryView_->currentCell();
  // Another view leaves the current row; the tree goes back to the view shown once the click
  // that chose the node has set its selection.
  if (cell.row >= 1 && editing_->refuseLeavingRow(entryView_->selection().top)) {
    QTimer::singleShot(0, this, [this] {
      const QSignalBlocker quiet(categoryTree_);
      categoryTree_->setCurrentItem(treeNode(categoryTree_, nodeOfView(shownView())));
      entryView_->setFocus(); // the date is corrected there
    });
    return;
  }
  const ViewSwitch switched =
      switchView(entries_, views_, sortOrder_, nodeIndex(categoryTree_, current),
                 {std::max(cell.col, 1), std::max(cell.row, 1)}, entryView_->topRow());
  applySortMark(sortOrder_);
  entryView_->setTopRow(switched.topRow);
  entryView_->setCurrentCell(switched.cell.column, switched.cell.row);
  rememberCurrentCell();
  if (!entryView_->isHidden())
    commitValues();
}

void MainWindow::refreshWindow() {
  closeCellEditor();
  // While the report is shown the table keeps all persons' entries for it.
  festorin::filterView(entries_, evaluationMode() ? CategoryView::All : shownView());
  sortTable(sortOrder_); // with the table shown, the calendar follows the current row
}

void MainWindow::sortTable(SortOrder order) {
  closeCellEditor();
  const GridCell cell = entryView_->currentCell();
  // The sort moves the current row, it does not leave it: a date still to be corrected keeps
  // the date Esc brings back.
  const bool dateToCorrect = cell.row >= 1 && cell.row < entries_.visible().rowCount() &&
                             !showsStoredDate(entries_.visible().row(cell.row), dateFormat_);
  const std::string keptDateAtEntry = editing_->dateAtEntry();
  const GridPosition sorted =
      festorin::sortTable(entries_, order, {std::max(cell.row, 1), entryView_->topRow()});
  applySortMark(order);
  entryView_->setCurrentCell(std::max(cell.col, 1), sorted.row);
  entryView_->setTopRow(sorted.topRow);
  if (!entryView_->isHidden())
    commitValues();
  if (dateToCorrect)
    editing_->rememberCurrentCell(keptDateAtEntry);
  else
    rememberCurrentCell();
}

void MainWindow::applySortMark(SortOrder order) {
  const SortMark mark = sortMark(order);
  entryView_->setSortMark(mark.column, mark.ascending);
}

void MainWindow::showCounts() {
  const ViewCounts counts = festorin::viewCounts(entries_);
  for (int index = 0; index < kViewCount; ++index) {
    QTreeWidgetItem* node = treeNode(categoryTree_, index);
    node->setText(0, QString::fromStdString(
                         countedNodeText(node->text(0).toStdString(), counts.ofNode(index))));
  }
  entryView_->setColWidth(0, entryView_->fontMetrics().horizontalAdvance(
                                 QString::fromStdString(counts.markerColumnText)));
  printAction_->setEnabled(counts.printEnabled);
}

void MainWindow::convertDates() {
  const std::string hint = fileLocationHint(startContext_.groupFile(), dataFiles_->privateFile());
  categoryTree_->setToolTip(QString::fromStdString(hint).replace("\r\n", "\n"));
  rebuildDisplayDates(entries_, dateFormat_);
}

// What the settings set at once when they are read: the table's column widths and the
// calendar's colours and week rules.
void MainWindow::applyReadSettings() {
  for (int col = 1; col <= 6; ++col)
    entryView_->setColWidth(col, settings_.columnWidths[static_cast<std::size_t>(col - 1)]);
  applyCalendarColours();
  if (settings_.firstWeekday)
    calendar_->setStartOfWeek(*settings_.firstWeekday);
  if (settings_.firstWeekMinDays)
    calendar_->setFirstWeekMinDays(*settings_.firstWeekMinDays);
}

void MainWindow::applyCalendarColours() {
  calendar::CalendarColors& colors = calendar_->colors();
  colors.setWeekEndColor(settings_.weekendColour);
  colors.setValidColor(settings_.birthdayMarkColour);
}

// The two images of every node: the first as it is, the second while it is selected; olive
// is transparent.
void MainWindow::loadTreeImages() {
  const QImage strip = withTransparentColour(QImage(":/pictures/treeicon.png"), qRgb(128, 128, 0));
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, 16, 16)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(strip.copy(16, 0, 16, 16)), QIcon::Selected);
  for (int index = 0; index < kViewCount; ++index)
    treeNode(categoryTree_, index)->setIcon(0, icon);
}

} // namespace festorin::ui
