// Saving, and closing the main window with the question whether to save.

#include "core/data_files.h"
#include "ui/dialogs.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace festorin::ui {

bool MainWindow::saveAll() {
  if (ending_)
    return false;
  closeCellEditor(); // what is typed in the editor is part of the table
  SaveReport report;
  try {
    report = dataFiles_->saveAll();
  } catch (const DataFileFailure& failure) {
    endAfterFailure(failure); // reading anew after a conflict failed: the table is partial
    return false;
  }
  if (const auto* failure = std::get_if<DataFileFailure>(&report)) {
    // Nothing was replaced and the table is as it was: the user can remove the cause and save
    // again, and closing still asks.
    showDataFileMessage(false, failure->what());
    return false;
  }
  if (const auto* conflict = std::get_if<SaveConflict>(&report)) {
    applyReadSettings();
    refreshWindow();
    showCounts();
    showDataFileMessage(true, conflictMessage(*conflict));
  }
  if (!entryView_->isHidden())
    commitValues();
  return true;
}

bool MainWindow::exitProgram() {
  return close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ending_ || mayClose())
    event->accept();
  else
    event->ignore();
}

// An open editor stays open while the question is asked, so that Abbrechen leaves everything
// as it was; a pending edit shows the marker already.
bool MainWindow::mayClose() {
  if (!entries_.markerShown())
    return true;
  const auto answer =
      Dialogs::message(this, MessageKind::Confirmation, QCoreApplication::applicationName(),
                       "Möchten Sie die geänderten Daten speichern?",
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Yes)
    return saveAll() || ending_; // after a conflict the window closes all the same
  return answer == QMessageBox::No;
}

} // namespace festorin::ui
