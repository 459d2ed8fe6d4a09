// The info page: the picture and the link to the home page, and the version notes.
#include "ui/options_dialog.h"

#include "platform/shell.h"
#include "ui/dialogs.h"
#include "ui/link_label.h"
#include "ui/transparent_colour.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace festorin::ui {
namespace {

// Shown unchanged as plain text, newest version first. Qt decodes the literal as UTF-8, so the
// umlauts need this source to stay in that encoding.
constexpr const char* kVersionNotes =
    "Version 1.22 vom 30.04.2008\n"
    "\n"
    "letzte Änderungen:\n"
    "\n"
    "v1.22\n"
    "- eigenes Datumsformat, Jahreszahl wahlweise 4-stellig\n"
    "- erster Wochentag und erste Kalenderwoche einstellbar\n"
    "- Kalender stellt Datum in die Tabelle (abschaltbar)\n"
    "v1.21\n"
    "- Kommando nach dem Start, verzögert, mit Test-Knopf\n"
    "v1.20\n"
    "- Feiertage nach Regeln: fester Tag, Abstand zu Ostern, nächster Wochentag\n"
    "- eigene Farbe je Feiertag\n"
    "v1.18\n"
    "- Export und Import als Text mit Tabulatoren\n"
    "v1.16\n"
    "- Suchen in der Tabelle, Drucken der Tabelle\n"
    "v1.15\n"
    "- Ausschneiden, Kopieren und Einfügen über die Zwischenablage\n"
    "v1.12\n"
    "- Einstellungen und Privat-Einträge wahlweise im User-Profile\n"
    "v1.10\n"
    "- Gruppenliste im Netz: Warnung, wenn ein anderer Benutzer sie inzwischen geändert hat\n"
    "v1.05\n"
    "- Kalender mit Kalenderwochen, Sternzeichen und markierten Tagen\n"
    "- Daten ohne Jahreszahl\n"
    "v1.02\n"
    "- Verknüpfungen im Autostart und auf dem Desktop\n"
    "- nur einmal am Tag starten, Beenden bei leerer Anzeige\n"
    "v1.00\n"
    "- erste Version: Erinnerung an Geburtstage und Jahrestage beim Anmelden\n";

// The picture's background is the colour of its pixel at 2,2.
QPixmap transparentPicture(const QImage& picture) {
  // Pixel 2,2 exists only from 3 x 3 pixels up. A picture that failed to load is 0 x 0 and also
  // leaves here, giving an empty pixmap.
  if (picture.width() <= 2 || picture.height() <= 2)
    return QPixmap::fromImage(picture);
  return QPixmap::fromImage(withTransparentColour(picture, picture.pixel(2, 2)));
}

} // namespace

void OptionsDialog::fillInfoPage() {
  infoPicture_->setPixmap(transparentPicture(QImage(":/pictures/info.png")));
  setUpHomePageLabel(*homePageLabel_, kHomePage);
  // Freezes the size that setUpHomePageLabel left, so it has to follow that call. The 14 point
  // font set below then cannot make the label grow and push the picture down.
  homePageLabel_->setFixedSize(homePageLabel_->size());
  connect(homePageLabel_, &LinkLabel::mouseMoved, this, [this] {
    QFont font = homePageLabel_->font();
    font.setPointSize(14);
    homePageLabel_->setFont(font);
  });
  infoText_->setPlainText(kVersionNotes);
}

// Reached from eventFilter. kHomePage carries no scheme, so one is put in front; the QString is
// needed because two character pointers cannot be added. When the shell reports failure, the user
// gets a message and the dialog stays open.
void OptionsDialog::infoPictureClicked() {
  if (!platform::Shell::open(QString("http://") + kHomePage))
    Dialogs::message(this, MessageKind::Error, QCoreApplication::applicationName(),
                     "Es wurde kein Standardbrowser gefunden!");
}

} // namespace festorin::ui
