#pragma once
// The entry dialog: a new entry or the current row of the table in a small form, the calendar's
// day as the date. One dialog for the whole run; it keeps the event field and the category
// between showings.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace festorin {
class DateFormat;
class EntryTable;
struct Settings;
} // namespace festorin

namespace festorin::ui {

// What the dialog needs of the main window.
class EntryDialogHost {
public:
  virtual ~EntryDialogHost() = default;
  virtual int calendarDate() const = 0;
  // The current row of entryView, and moving the current cell.
  virtual int currentRow() const = 0;
  virtual void setCurrentRow(int row) = 0;
  virtual void setCurrentColumn(int column) = 0;
  virtual void showRowInCalendar(int row) = 0;
  virtual void promoteNewEntryRow(int row) = 0;
  // Only while the table is shown.
  virtual void focusTable() = 0;
  virtual void updateCalendar() = 0;
};

class EntryDialog : public QDialog {
  Q_OBJECT
public:
  static constexpr int kClientWidth = 305;
  static constexpr int kClientHeight = 190;

  // All four must outlive the dialog.
  EntryDialog(EntryTable& table, const DateFormat& format, const Settings& settings,
              EntryDialogHost& host, QWidget* parent = nullptr);

  // Set by the command that opens the dialog: a new entry, or the current row.
  bool newEntryMode() const { return newEntryMode_; }
  void setNewEntryMode(bool on) { newEntryMode_ = on; }
  bool acceptedFlag() const { return accepted_; }

  // Abbrechen and Esc.
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The controls.
  QLabel* dateLabel_;
  QLabel* yearLabel_;
  QLabel* firstNameLabel_;
  QLabel* nameLabel_;
  QLabel* eventLabel_;
  QLabel* infoLabel_;
  QLineEdit* dateEdit_;         // day and month
  QLineEdit* yearEdit_;         // year, empty for every year
  QLineEdit* firstNameEdit_;    // first name; a holiday's name
  QLineEdit* nameEdit_;         // name; a holiday's rule
  QLineEdit* eventEdit_;        // event; a holiday's colour number
  QLineEdit* infoEdit_;         // info
  QRadioButton* groupButton_;   // "&Gruppe"
  QRadioButton* privateButton_; // "&Privat"
  QRadioButton* holidayButton_; // "&Feiertag"
  QPushButton* okButton_;       // "&OK"
  QPushButton* cancelButton_;   // "&Abbrechen"
  QPushButton* colourButton_;   // the colour dialog, for holidays

  void fillFields();
  void categoryClicked();
  void fieldEdited();
  void chooseColour();
  void confirm();
  // OK's checks and writes; false when refused.
  bool writeEntry();
  bool holidayChosen() const;
  std::string categoryLetter() const;

  EntryTable& table_;
  const DateFormat& format_;
  const Settings& settings_;
  EntryDialogHost& host_;
  bool newEntryMode_ = true;
  bool yearFirst_ = false;
  bool accepted_ = true;
};

} // namespace festorin::ui
