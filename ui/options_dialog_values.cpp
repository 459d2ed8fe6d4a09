// Loading the settings into the dialog and applying them on OK.
#include "ui/options_dialog.h"

#include "core/date_format.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "platform/start_links.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace festorin::ui {
namespace {

// Clamps before the conversion, because turning a double outside the range of int into an int is
// undefined behaviour. The fraction is cut off: with a spin box from 0 to 99, a stored 7.9 shows
// as 7 and 250 as 99.
int wholeDays(double days, const QSpinBox& spin) {
  return int(std::clamp(days, double(spin.minimum()), double(spin.maximum())));
}

std::uint8_t flagOf(const QCheckBox* box) {
  return box->isChecked() ? 1 : 0;
}

QString addLine(const QString& hint, const std::string& line) {
  return hint + "\n" + QString::fromStdString(line);
}

} // namespace

// Fills the dialog from target_. Fonts, colours and the names of the links found are also kept in
// members, because applyValues and applyStartLinks need them later.
void OptionsDialog::showValues() {
  const Settings& s = target_.settings;
  daysAheadEdit_->setToolTip(daysAheadLabel_->toolTip());
  daysBackEdit_->setToolTip(daysBackLabel_->toolTip());
  daysAheadEdit_->setValue(wholeDays(s.daysAhead, *daysAheadEdit_));
  daysBackEdit_->setValue(wholeDays(s.daysBack, *daysBackEdit_));
  endWhenEmptyBox_->setChecked(s.endWhenEmpty != 0);
  stayOnTopBox_->setChecked(s.stayOnTop != 0);
  oncePerDayBox_->setChecked(s.oncePerDay != 0);
  commandEdit_->setText(QString::fromStdString(s.postStartCommand));
  commandDelayEdit_->setValue(s.postStartDelay);

  searchStartLinks();
  keepInProfileBox_->setToolTip(
      addLine(keepInProfileBox_->toolTip(), target_.start.profilePrivateFile));
  // The link search leaves its own caption in the title bar, so the real title is set after it.
  setWindowTitle("Optionen");

  const DateFormat& format = target_.dateFormat;
  keepInProfileBox_->setChecked(s.keepInProfile != 0);
  datePatternBox_->setChecked(format.userFormat());
  fourDigitYearBox_->setChecked(format.fourDigitYear());
  calendarSetsRowDateBox_->setChecked(s.calendarSetsRowDate != 0);
  datePatternEdit_->setText(QString::fromStdString(format.activePattern()));
  // Called by hand because setChecked emits no toggled signal when the box already has that state;
  // the same holds for weekdayToggled and minDaysToggled below.
  datePatternToggled();
  // An empty optional shows as an unticked box, and applyValues turns an unticked box back into an
  // empty optional; minDaysBox_ works the same way.
  weekdayBox_->setChecked(s.firstWeekday.has_value());
  weekdayToggled();
  minDaysBox_->setChecked(s.firstWeekMinDays.has_value());
  minDaysToggled();
  markBirthdaysBox_->setChecked(s.markBirthdays != 0);
  markHolidaysBox_->setChecked(s.markHolidays != 0);

  // The previews below draw from these working copies, not from the settings, so the copies must
  // be loaded first.
  readFonts();
  weekEndColor_ = s.weekendColour;
  holidayColor_ = s.holidayColour;
  birthdayColor_ = s.birthdayMarkColour;
  fillFontPreview();
  fillColorPreview();
  okButton_->setEnabled(true);
}

// Ticks the link boxes for the links found; the caption names the link being read.
void OptionsDialog::searchStartLinks() {
  const QString program = QString::fromStdString(target_.start.executablePath);
  // Without a folder the box is disabled and found stays empty. Otherwise found receives the
  // link's name, which applyStartLinks needs to delete the link.
  auto search = [&](const QString& caption, const std::string& folder, QCheckBox* box,
                    QString& found) {
    setWindowTitle(caption);
    found.clear();
    if (folder.empty()) {
      box->setEnabled(false);
      return;
    }
    found = platform::findStartLink(QString::fromStdString(folder), program,
                                    [&](const QString& name) { setWindowTitle(caption + name); });
    box->setChecked(!found.isEmpty());
    box->setToolTip(addLine(box->toolTip(), folder));
  };
  search("Startmenü-Links werden gelesen - ", target_.start.startupFolder, autostartBox_,
         autostartLink_);
  search("Desktop-Links werden gelesen - ", target_.start.desktopFolder, desktopLinkBox_,
         desktopLink_);
}

// Checks the date pattern first and writes the settings only when it passes. A refused pattern
// returns before accept(), so the dialog stays open for the correction.
void OptionsDialog::applyValues() {
  DateFormat& format = target_.dateFormat;
  const std::string pattern = datePatternEdit_->text().toStdString();
  const std::string separator = format.separatorOf(pattern);
  // The pattern is checked even when datePatternBox_ is unticked, since setActive receives it
  // either way.
  if (!format.checkDateFormat(pattern, separator)) {
    pages_->setCurrentWidget(systemPage_);
    datePatternEdit_->setFocus();
    Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                     "Das Datumsformat ist ungültig. Bitte noch ändern!");
    return;
  }

  Settings& s = target_.settings;
  s.daysAhead = daysAheadEdit_->value();
  s.daysBack = daysBackEdit_->value();
  s.endWhenEmpty = flagOf(endWhenEmptyBox_);
  s.stayOnTop = flagOf(stayOnTopBox_);
  s.oncePerDay = flagOf(oncePerDayBox_);
  applyStartLinks();
  s.keepInProfile = flagOf(keepInProfileBox_);
  s.markBirthdays = flagOf(markBirthdaysBox_);
  s.markHolidays = flagOf(markHolidaysBox_);
  format.setUserFormat(datePatternBox_->isChecked());
  format.setActive(pattern, separator);
  format.setFourDigitYear(fourDigitYearBox_->isChecked());
  s.calendarSetsRowDate = flagOf(calendarSetsRowDateBox_);
  s.postStartCommand = commandEdit_->text().toStdString();
  s.postStartDelay = commandDelayEdit_->value();

  // The calendar takes the shown values also when they are the locale's.
  const int startOfWeek = (weekdayCombo_->currentIndex() + 1) % 7 + 1;
  // Combo index 0 gives (0 + 1) % 7 + 1 = 2, index 5 gives 7 and index 6 wraps round to 1, so the
  // value stays within 1 to 7. No selection, index -1, also gives 1.
  target_.calendar.startOfWeek = startOfWeek;
  s.firstWeekday = weekdayBox_->isChecked() ? std::optional<int>(startOfWeek) : std::nullopt;
  target_.calendar.firstWeekMinDays = minDaysEdit_->value();
  s.firstWeekMinDays =
      minDaysBox_->isChecked() ? std::optional<int>(minDaysEdit_->value()) : std::nullopt;

  writeFonts();
  s.weekendColour = weekEndColor_;
  s.holidayColour = holidayColor_;
  s.birthdayMarkColour = birthdayColor_;
  s.windowPlacement = target_.windowPlacement;
  s.columnWidths = target_.columnWidths;
  accept();
}

// Creates a link that is wanted and missing, deletes one found that is no longer wanted.
// Failures show at the next opening, when the box shows what is there.
void OptionsDialog::applyStartLinks() {
  const QString program = QString::fromStdString(target_.start.executablePath);
  // A folder the user named must be named again to the program the link starts.
  const QString dataFolder =
      target_.start.dataFolderGiven ? QString::fromStdString(target_.start.dataFolder) : QString();
  // A ticked box with a link found, or an unticked one with none, changes nothing, so an existing
  // link is not written again.
  auto apply = [&](const QCheckBox* box, const std::string& folder, const QString& found,
                   bool withParameter) {
    // searchStartLinks only disabled the box in this case; its tick may still be set and must not
    // lead to a link without a folder.
    if (folder.empty())
      return;
    const QString dir = QString::fromStdString(folder);
    if (!box->isChecked() && !found.isEmpty())
      platform::deleteStartLink(dir, found);
    else if (box->isChecked() && found.isEmpty())
      platform::createStartLink(dir, program, withParameter, dataFolder);
  };
  apply(autostartBox_, target_.start.startupFolder, autostartLink_, false);
  apply(desktopLinkBox_, target_.start.desktopFolder, desktopLink_, true);
}

} // namespace festorin::ui
