#pragma once
// The options dialog: the user's settings on the pages "Anzeige", "System" and "Info". It works
// on its controls and working copies; only OK applies them. A new dialog is made for every
// opening.
// options_dialog.cpp builds the pages; loading and OK live in options_dialog_values.cpp, the date
// pattern, weekday and first-week fields in options_dialog_calendar.cpp, the font and colour
// previews in options_dialog_previews.cpp, the command field in options_dialog_command.cpp and the
// info page in options_dialog_info.cpp.

#include "core/report_font.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;

namespace festorin {
class Clock;
class DateFormat;
struct RegionalSettings;
struct Settings;
struct StartContext;
} // namespace festorin

namespace festorin::ui {

class LinkLabel;

// The calendar's week values that the settings do not always hold: without a user weekday or
// minimum-days setting calendar keeps its own values. Its colours are the settings'
// weekendColour and birthdayMarkColour, which the owner keeps equal to calendar's.
struct CalendarValues {
  int startOfWeek = 2;      // 1 = Sunday ... 7 = Saturday
  int firstWeekMinDays = 1; // 1..7
  friend bool operator==(const CalendarValues&, const CalendarValues&) = default;
};

// What the main window lends the dialog while it is open. OK writes settings, dateFormat and
// calendar; nothing else changes them. All references must outlive the dialog.
struct OptionsTarget {
  Settings& settings;
  DateFormat& dateFormat;
  CalendarValues& calendar;
  const StartContext& start;
  const RegionalSettings& regional;
  const Clock& clock;
  // The main window's left, top, width and height and entryView's widths of columns 1 to 6
  // as they are now; OK takes them into windowPlacement and columnWidths.
  std::array<std::int32_t, 4> windowPlacement{};
  std::array<std::int32_t, 6> columnWidths{};
  // The test button: runs `command` through the post-start command runner (runCommand) with
  // the button as sender; `dialog` is the parent for its message.
  std::function<void(QObject* sender, const QString& command, QWidget* dialog)> runCommand;
};

enum class OptionsPage { Anzeige, System, Info };

// "&Optionen..." opens the page "Anzeige", "I&nfo..." the page "Info". Shows the dialog modally
// and returns true when OK applied the values; the caller then applies `calendar` and the
// calendar colours to calendar, runs updateCalendar and convertDates, resets the missed-days
// look-back, rebuilds the report when it is shown and writes the private file. On false
// nothing was changed.
bool showOptions(QWidget* mainWindow, OptionsPage page, OptionsTarget& target);

class OptionsDialog : public QDialog {
  Q_OBJECT
public:
  static constexpr const char* kHomePage = "www.festorin.de";

  OptionsDialog(OptionsTarget& target, QWidget* mainWindow = nullptr);

  // The page the dialog opens on; on "Info" OK stays disabled and nothing is loaded until
  // another page is chosen.
  void showPage(OptionsPage page);

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // --- controls
  QTabWidget* pages_;
  QWidget* displayPage_; // "Anzeige"
  QWidget* systemPage_;  // "System"
  QWidget* infoPage_;    // "Info"
  QGroupBox* programBox_;
  QLabel* daysAheadLabel_;
  QSpinBox* daysAheadEdit_;
  QLabel* daysBackLabel_;
  QSpinBox* daysBackEdit_;
  QCheckBox* endWhenEmptyBox_;
  QCheckBox* stayOnTopBox_;
  QCheckBox* oncePerDayBox_;
  QGroupBox* fontBox_;
  QTextEdit* fontPreview_;   // font preview
  QTextEdit* colourPreview_; // colour preview
  QCheckBox* markBirthdaysBox_;
  QCheckBox* markHolidaysBox_;
  QComboBox* regionCombo_; // "keins" or a Land, its code as item data
  QGroupBox* installationBox_;
  QCheckBox* autostartBox_;
  QCheckBox* desktopLinkBox_;
  QCheckBox* keepInProfileBox_;
  QCheckBox* notifyBox_;
  QLineEdit* commandEdit_;
  QPushButton* browseButton_;
  QSpinBox* commandDelayEdit_;
  QPushButton* testButton_;
  QGroupBox* calendarBox_;
  QCheckBox* datePatternBox_;
  QLineEdit* datePatternEdit_;
  QLineEdit* separatorEdit_; // separator of datePatternEdit's pattern
  QLineEdit* exampleEdit_;   // today in datePatternEdit's pattern
  QCheckBox* fourDigitYearBox_;
  QCheckBox* weekdayBox_;
  QComboBox* weekdayCombo_;
  QCheckBox* minDaysBox_;
  QSpinBox* minDaysEdit_;
  QCheckBox* calendarSetsRowDateBox_;
  QLabel* infoPicture_; // the info picture
  LinkLabel* homePageLabel_;
  QGroupBox* versionBox_;
  QPlainTextEdit* infoText_;
  QPushButton* okButton_;     // "&Ok"
  QPushButton* cancelButton_; // "&Abbrechen"

  // options_dialog.cpp
  void createPages();
  QWidget* createDisplayPage();
  QWidget* createSystemPage();
  QWidget* createInfoPage();
  QWidget* createInstallationBox();
  QWidget* createCalendarBox();
  void pageChanged();

  // options_dialog_values.cpp
  void showValues();
  void searchStartLinks();
  void applyValues();
  void applyStartLinks();

  // options_dialog_calendar.cpp
  void datePatternToggled();
  void datePatternEdited();
  void weekdayToggled();
  void weekdayChosen();
  void minDaysToggled();
  void minDaysChanged();
  int localeWeekdayItem() const;

  // options_dialog_previews.cpp
  void readFonts();
  void writeFonts();
  void fillFontPreview();
  void fillColorPreview();
  void fontPreviewClicked(int line);
  void colourPreviewClicked(int line);

  // options_dialog_command.cpp
  void browseForCommand();
  void testCommand();

  // options_dialog_info.cpp
  void fillInfoPage();
  void infoPictureClicked();

  OptionsTarget& target_;
  // Found by the last search; empty when none.
  QString autostartLink_;
  QString desktopLink_;
  // Working copies: the report fonts, and the weekend, holiday and date-of-birth colours.
  ReportFont backFont_;
  ReportFont todayFont_;
  ReportFont aheadFont_;
  std::int32_t weekEndColor_ = 0;
  std::int32_t holidayColor_ = 0;
  std::int32_t birthdayColor_ = 0;
};

} // namespace festorin::ui
