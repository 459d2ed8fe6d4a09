// The two view modes, report and table; the category tree with its counts; sorting.

#include "core/data_files.h"
#include "core/display_dates.h"
#include "core/sort_order.h"
#include "ui/tform1.h"
#include "ui/transparent_colour.h"
#include "ui/tstringgridx.h"

#include <QAction>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextEdit>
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

bool TForm1::evaluationMode() const {
  return !RichEdit1->isHidden();
}

void TForm1::Bearbeiten1Click() {
  setStayOnTop(false);
  if (evaluationMode())
    showEditMode();
  else
    showEvaluationMode();
}

void TForm1::showEditMode() {
  KonvertDatum();
  Calendar1->ClearMarks(); // they come back with the next month
  Calendar1->Redraw(0);
  TreeView1->show();
  TreeView1->expandAll();
  for (QLabel* picture : {Image1, Image2, Image3})
    picture->hide();
  festorin::Filter(entries_, viewLetter());
  Sort(sortCode_);
  enterMenuStates(true);
  StringGrid1->show();
  StringGrid1->setFocus();
  WerteUpdate();
  StringGrid1->setPopupMenu(PopupMenu1);
  RichEdit1->hide();
}

void TForm1::showEvaluationMode() {
  closeCellEditor();
  RichEdit1->clear();
  RichEdit1->show();
  StringGrid1->setPopupMenu(nullptr);
  TreeView1->hide();
  StringGrid1->hide();
  enterMenuStates(false);
  // The report sees every group and private entry; the view letter stays for the table.
  festorin::Filter(entries_, ' ');
  SetCalDate(clock_.today());
  CalUpdate();
  ViewMemo();
  Image1->show();
}

void TForm1::TreeView1Change(QTreeWidgetItem* current) {
  if (!current)
    return;
  closeCellEditor();
  const GridCell cell = StringGrid1->currentCell();
  // Another view leaves the current row; the tree goes back to the view shown once the click
  // that chose the node has set its selection.
  if (cell.row >= 1 && refuseLeavingRow(StringGrid1->selection().top)) {
    QTimer::singleShot(0, this, [this] {
      const QSignalBlocker quiet(TreeView1);
      TreeView1->setCurrentItem(treeNode(TreeView1, nodeOfViewLetter(viewLetter())));
      StringGrid1->setFocus(); // the date is corrected there
    });
    return;
  }
  const ViewSwitch switched =
      switchView(entries_, views_, sortCode_, nodeIndex(TreeView1, current),
                 {std::max(cell.col, 1), std::max(cell.row, 1)}, StringGrid1->topRow());
  applySortMark(sortCode_);
  StringGrid1->setTopRow(switched.topRow);
  StringGrid1->setCurrentCell(switched.cell.column, switched.cell.row);
  rememberCurrentCell();
  if (!StringGrid1->isHidden())
    WerteUpdate();
}

void TForm1::FormAktualisieren() {
  closeCellEditor();
  // While the report is shown the table keeps all persons' entries for it.
  festorin::Filter(entries_, evaluationMode() ? ' ' : viewLetter());
  Sort(sortCode_); // with the table shown, the calendar follows the current row
}

void TForm1::Sort(int sortCode) {
  closeCellEditor();
  const GridCell cell = StringGrid1->currentCell();
  // The sort moves the current row, it does not leave it: a date still to be corrected keeps
  // the date Esc brings back.
  const bool dateToCorrect = cell.row >= 1 && cell.row < entries_.visible().rowCount() &&
                             !showsStoredDate(entries_.visible().row(cell.row), dateFormat_);
  const std::string keptDateAtEntry = dateAtEntry_;
  const GridPosition sorted =
      festorin::Sort(entries_, sortCode, {std::max(cell.row, 1), StringGrid1->topRow()});
  applySortMark(sortCode);
  StringGrid1->setCurrentCell(std::max(cell.col, 1), sorted.row);
  StringGrid1->setTopRow(sorted.topRow);
  if (!StringGrid1->isHidden())
    WerteUpdate();
  rememberCurrentCell();
  if (dateToCorrect)
    dateAtEntry_ = keptDateAtEntry;
}

void TForm1::applySortMark(int sortCode) {
  const SortMark mark = sortMark(sortCode);
  StringGrid1->SetSortMark(mark.column, mark.ascending);
}

void TForm1::ViewAnzahl() {
  const ViewCounts counts = festorin::ViewAnzahl(entries_);
  for (int index = 0; index < kViewCount; ++index) {
    QTreeWidgetItem* node = treeNode(TreeView1, index);
    node->setText(0, QString::fromStdString(
                         countedNodeText(node->text(0).toStdString(), counts.ofNode(index))));
  }
  StringGrid1->setColWidth(0, StringGrid1->fontMetrics().horizontalAdvance(
                                  QString::fromStdString(counts.markerColumnText)));
  Drucken1->setEnabled(counts.printEnabled);
}

void TForm1::KonvertDatum() {
  const std::string hint = fileLocationHint(startContext_.groupFile(), dataFiles_->privateFile());
  TreeView1->setToolTip(QString::fromStdString(hint).replace("\r\n", "\n"));
  rebuildDisplayDates(entries_, dateFormat_);
}

// What the settings set at once when they are read: the table's column widths and the
// calendar's colours and week rules.
void TForm1::applyReadSettings() {
  for (int col = 1; col <= 6; ++col)
    StringGrid1->setColWidth(col, settings_.SpBreite[static_cast<std::size_t>(col - 1)]);
  applyCalendarColours();
  if (settings_.UserWeekDay)
    Calendar1->setStartOfWeek(*settings_.UserWeekDay);
  if (settings_.UserMinDays)
    Calendar1->setFirstWeekMinDays(*settings_.UserMinDays);
}

void TForm1::applyCalendarColours() {
  calendar::TCalendarColors& colors = Calendar1->Colors();
  colors.setColorWeekEnd(settings_.KalEndColor);
  colors.setColorValid(settings_.KalGebColor);
}

// The two images of every node: the first as it is, the second while it is selected; olive
// is transparent.
void TForm1::loadTreeImages() {
  const QImage strip = withTransparentColour(QImage(":/pictures/treeicon.png"), qRgb(128, 128, 0));
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, 16, 16)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(strip.copy(16, 0, 16, 16)), QIcon::Selected);
  for (int index = 0; index < kViewCount; ++index)
    treeNode(TreeView1, index)->setIcon(0, icon);
}

} // namespace festorin::ui
