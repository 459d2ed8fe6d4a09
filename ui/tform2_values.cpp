// Loading the settings into the dialog and applying them on OK.
#include "ui/tform2.h"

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

// Clamps while the value is still a double, because converting a double beyond the range of int is
// undefined. The conversion then drops the fraction: in a box from 0 to 99, 7.9 shows as 7 and 250
// as 99.
int wholeDays(double days, const QSpinBox& spin) {
  return int(std::clamp(days, double(spin.minimum()), double(spin.maximum())));
}

// WerteAnzeigen ticks a box for any value but 0; OK turns such a value into 1.
std::uint8_t flagOf(const QCheckBox* box) {
  return box->isChecked() ? 1 : 0;
}

QString addLine(const QString& hint, const std::string& line) {
  return hint + "\n" + QString::fromStdString(line);
}

} // namespace

void TForm2::WerteAnzeigen() {
  const Settings& s = target_.settings;
  SpinEdit1->setToolTip(Label1->toolTip());
  SpinEdit2->setToolTip(Label2->toolTip());
  SpinEdit1->setValue(wholeDays(s.VorausTage, *SpinEdit1));
  SpinEdit2->setValue(wholeDays(s.ZurueckTage, *SpinEdit2));
  CheckBox1->setChecked(s.AutoEnde != 0);
  CheckBox2->setChecked(s.ImmerOben != 0);
  CheckBox3->setChecked(s.EinmalTgl != 0);
  Edit4->setText(QString::fromStdString(s.UserRun));
  SpinEdit14->setValue(s.UserRunDelay);

  searchStartLinks();
  CheckBox6->setToolTip(addLine(CheckBox6->toolTip(), target_.start.profilePrivateFile));
  // The link search has been showing its progress in the title bar, so the real title has to be
  // set after it.
  setWindowTitle("Optionen");

  const DateFormat& format = target_.dateFormat;
  CheckBox6->setChecked(s.Profile1 != 0);
  CheckBox10->setChecked(format.userFormat());
  CheckBox13->setChecked(format.fourDigitYear());
  CheckBox14->setChecked(s.CalSetTab != 0);
  Edit1->setText(QString::fromStdString(format.activePattern()));
  // Setting a box from code does not emit Qt's clicked() signal, so the handlers of CheckBox10,
  // CheckBox11 and CheckBox12 are called by hand for the loaded state.
  CheckBox10Click();
  CheckBox11->setChecked(s.UserWeekDay.has_value());
  CheckBox11Click();
  CheckBox12->setChecked(s.UserMinDays.has_value());
  CheckBox12Click();
  CheckBox7->setChecked(s.GebMark != 0);
  CheckBox8->setChecked(s.FeiertagMark != 0);

  FontLesen();
  // The dialog works on its own copies of the colours; Button1Click writes them back on OK.
  weekEndColor_ = s.KalEndColor;
  holidayColor_ = s.KalFeiertagColor;
  birthdayColor_ = s.KalGebColor;
  fillFontPreview();
  fillColorPreview();
  Button1->setEnabled(true);
}

// Ticks the link boxes for the links found; the caption names the link being read.
void TForm2::searchStartLinks() {
  const QString program = QString::fromStdString(target_.start.executablePath);
  auto search = [&](const QString& caption, const std::string& folder, QCheckBox* box,
                    QString& found) {
    setWindowTitle(caption);
    // Cleared first, so a name from an earlier search cannot survive when the folder is empty.
    // applyStartLinks later compares the box with this name to decide what to do.
    found.clear();
    if (folder.empty()) {
      box->setEnabled(false);
      return;
    }
    found = platform::FindStartLink(QString::fromStdString(folder), program,
                                    [&](const QString& name) { setWindowTitle(caption + name); });
    box->setChecked(!found.isEmpty());
    box->setToolTip(addLine(box->toolTip(), folder));
  };
  search("Startmenü-Links werden gelesen - ", target_.start.startupFolder, CheckBox4,
         autostartLink_);
  search("Desktop-Links werden gelesen - ", target_.start.desktopFolder, CheckBox5, desktopLink_);
}

// Checks the date pattern before anything is written, so a refused OK leaves the settings, the
// links and the calendar as they were and the dialog open. The check also runs when CheckBox10 is
// not ticked, as the pattern is passed to setActive() in either case.
void TForm2::Button1Click() {
  DateFormat& format = target_.dateFormat;
  const std::string pattern = Edit1->text().toStdString();
  const std::string separator = format.SeparatorOf(pattern);
  if (!format.CheckDateFormat(pattern, separator)) {
    PageControl1->setCurrentWidget(TabSheet2);
    Edit1->setFocus();
    Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                     "Das Datumsformat ist ungültig. Bitte noch ändern!");
    return;
  }

  Settings& s = target_.settings;
  s.VorausTage = SpinEdit1->value();
  s.ZurueckTage = SpinEdit2->value();
  s.AutoEnde = flagOf(CheckBox1);
  s.ImmerOben = flagOf(CheckBox2);
  s.EinmalTgl = flagOf(CheckBox3);
  // Creates and deletes links at once, so it must stay behind the pattern check.
  applyStartLinks();
  s.Profile1 = flagOf(CheckBox6);
  s.GebMark = flagOf(CheckBox7);
  s.FeiertagMark = flagOf(CheckBox8);
  format.setUserFormat(CheckBox10->isChecked());
  format.setActive(pattern, separator);
  format.setFourDigitYear(CheckBox13->isChecked());
  s.CalSetTab = flagOf(CheckBox14);
  s.UserRun = Edit4->text().toStdString();
  s.UserRunDelay = SpinEdit14->value();

  // The calendar takes the shown values also when they are the locale's.
  const int startOfWeek = (ComboBox11->currentIndex() + 1) % 7 + 1;
  // The formula above turns list index 0 into 2 and index 5 into 7, while index 6 wraps round to
  // 1, so the result stays within 1 to 7.
  target_.calendar.StartOfWeek = startOfWeek;
  // Without the tick no value is stored, and WerteAnzeigen then finds the box unticked next time;
  // the minimum days below work the same way.
  s.UserWeekDay = CheckBox11->isChecked() ? std::optional<int>(startOfWeek) : std::nullopt;
  target_.calendar.FirstWeekMinDays = SpinEdit12->value();
  s.UserMinDays = CheckBox12->isChecked() ? std::optional<int>(SpinEdit12->value()) : std::nullopt;

  FontSchreiben();
  s.KalEndColor = weekEndColor_;
  s.KalFeiertagColor = holidayColor_;
  s.KalGebColor = birthdayColor_;
  s.FormPos = target_.formPos;
  s.SpBreite = target_.columnWidths;
  accept();
}

// Creates a link that is wanted and missing, deletes one found that is no longer wanted.
// Failures show at the next opening, when the box shows what is there.
void TForm2::applyStartLinks() {
  const QString program = QString::fromStdString(target_.start.executablePath);
  auto apply = [&](const QCheckBox* box, const std::string& folder, const QString& found,
                   bool withParameter) {
    if (folder.empty())
      return;
    const QString dir = QString::fromStdString(folder);
    if (!box->isChecked() && !found.isEmpty())
      platform::DeleteStartLink(dir, found);
    else if (box->isChecked() && found.isEmpty())
      platform::CreateStartLink(dir, program, withParameter);
  };
  // Only the desktop link is created with the parameter.
  apply(CheckBox4, target_.start.startupFolder, autostartLink_, false);
  apply(CheckBox5, target_.start.desktopFolder, desktopLink_, true);
}

} // namespace festorin::ui
