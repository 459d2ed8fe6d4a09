#pragma once
// The options dialog: the user's settings on the pages "Anzeige", "System" and "Info". It works
// on its controls and working copies; only OK applies them. A new dialog is made for every
// opening.
// tform2.cpp builds the pages; loading and OK live in tform2_values.cpp, the date pattern,
// weekday and first-week fields in tform2_calendar.cpp, the font and colour previews in
// tform2_previews.cpp, the command field in tform2_command.cpp and the info page in
// tform2_info.cpp.

#include "core/font_var.h"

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

class TmyaSuperLabel;

// The calendar's week values that the settings do not always hold: without a user weekday or
// minimum-days setting Calendar1 keeps its own values. Its colours are the settings'
// KalEndColor and KalGebColor, which the owner keeps equal to Calendar1's.
struct CalendarValues {
  int StartOfWeek = 2;      // 1 = Sunday ... 7 = Saturday
  int FirstWeekMinDays = 1; // 1..7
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
  // The main window's left, top, width and height and StringGrid1's widths of columns 1 to 6
  // as they are now; OK takes them into FormPos and SpBreite.
  std::array<std::int32_t, 4> formPos{};
  std::array<std::int32_t, 6> columnWidths{};
  // The test button: runs `command` through the post-start command runner (Timer1Timer) with
  // the button as sender; `dialog` is the parent for its message.
  std::function<void(QObject* sender, const QString& command, QWidget* dialog)> runCommand;
};

enum class OptionsPage { Anzeige, System, Info };

// "&Optionen..." opens the page "Anzeige", "I&nfo..." the page "Info". Shows the dialog modally
// and returns true when OK applied the values; the caller then applies `calendar` and the
// calendar colours to Calendar1, runs CalUpdate and KonvertDatum, resets the missed-days
// look-back, rebuilds the report when it is shown and writes the private file. On false
// nothing was changed.
bool showOptions(QWidget* mainWindow, OptionsPage page, OptionsTarget& target);

class TForm2 : public QDialog {
  Q_OBJECT
public:
  static constexpr const char* kHomePage = "www.festorin.de";

  TForm2(OptionsTarget& target, QWidget* mainWindow = nullptr);

  // The page the dialog opens on; on "Info" OK stays disabled and nothing is loaded until
  // another page is chosen.
  void showPage(OptionsPage page);

  // --- controls, named as on the form
  QTabWidget* PageControl1;
  QWidget* TabSheet1; // "Anzeige"
  QWidget* TabSheet2; // "System"
  QWidget* TabSheet3; // "Info"
  QGroupBox* GroupBox1;
  QLabel* Label1;
  QSpinBox* SpinEdit1;
  QLabel* Label2;
  QSpinBox* SpinEdit2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QGroupBox* GroupBox2;
  QTextEdit* RichEdit1; // font preview
  QTextEdit* RichEdit2; // colour preview
  QCheckBox* CheckBox7;
  QCheckBox* CheckBox8;
  QGroupBox* GroupBox3;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox6;
  QLineEdit* Edit4;
  QPushButton* Button14;
  QSpinBox* SpinEdit14;
  QPushButton* Button15;
  QGroupBox* GroupBox4;
  QCheckBox* CheckBox10;
  QLineEdit* Edit1;
  QLineEdit* Edit3; // separator of Edit1's pattern
  QLineEdit* Edit2; // today in Edit1's pattern
  QCheckBox* CheckBox13;
  QCheckBox* CheckBox11;
  QComboBox* ComboBox11;
  QCheckBox* CheckBox12;
  QSpinBox* SpinEdit12;
  QCheckBox* CheckBox14;
  QLabel* Image1; // the info picture
  TmyaSuperLabel* SuperLabel1;
  QGroupBox* GroupBox5;
  QPlainTextEdit* Memo1;
  QPushButton* Button1; // "&Ok"
  QPushButton* Button2; // "&Abbrechen"

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // tform2.cpp
  void FormCreate();
  QWidget* createDisplayPage();
  QWidget* createSystemPage();
  QWidget* createInfoPage();
  QWidget* createInstallationBox();
  QWidget* createCalendarBox();
  void PageControl1Change();

  // tform2_values.cpp
  void WerteAnzeigen();
  void searchStartLinks();
  void Button1Click();
  void applyStartLinks();

  // tform2_calendar.cpp
  void CheckBox10Click();
  void Edit1Change();
  void CheckBox11Click();
  void ComboBox11Change();
  void CheckBox12Click();
  void SpinEdit12Change();
  int localeWeekdayItem() const;

  // tform2_previews.cpp
  void FontLesen();
  void FontSchreiben();
  void fillFontPreview();
  void fillColorPreview();
  void RichEdit1Click(int line);
  void RichEdit2Click(int line);

  // tform2_command.cpp
  void Button14Click();
  void Button15Click();

  // tform2_info.cpp
  void fillInfoPage();
  void Image1Click();

  OptionsTarget& target_;
  // Found by the last search; empty when none.
  QString autostartLink_;
  QString desktopLink_;
  // Working copies: the report fonts, and the weekend, holiday and date-of-birth colours.
  FontVar zurueckFont_;
  FontVar ereignFont_;
  FontVar vorausFont_;
  std::int32_t weekEndColor_ = 0;
  std::int32_t holidayColor_ = 0;
  std::int32_t birthdayColor_ = 0;
};

} // namespace festorin::ui
