/*
 * Composes the German texts shown to the user when a line of a data file is left out, a save meets
 * a conflict, or a file is not used or not written. The functions only return text; showing or
 * throwing it is left to the caller. A DataFileFailure gets its whole text in its constructor from
 * failureText, which takes the reason for a refusal from refusalReason, as
 * untrustedPrivateFileMessage does too.
 */
#include "core/data_file_messages.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace festorin {
namespace {

// Ends with a line break, so the caller's sentence starts a line of its own: the path "a.txt" with
// the fields "Anna" and "Berg" gives "a.txt:", then "Zeile: Anna Berg".
std::string lineIntro(std::string_view path, std::string_view field1, std::string_view field2) {
  std::string text(path);
  text += ":\r\nZeile: ";
  text += field1;
  text += ' ';
  text += field2;
  text += "\r\n";
  return text;
}

// The local time of day of a file time, as the long time format shows it.
std::string timeOfDayText(FileTime time) {
  // Rounded down to whole seconds: a change at 14:05:09.9 shows as 14:05:09, not as a second that
  // had not yet come.
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  // The eight characters of "14:05:09" and the terminating null fit; snprintf would cut a longer
  // text instead of writing past the end.
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// A refusal and a write failure return early without showing the code; what remains is the access
// failure, whose text has it in brackets.
std::string failureText(DataFileFailure::Kind kind, DataFileFailure::Operation operation,
                        std::string_view path, int code, Refusal refusal) {
  std::string text = "Die Datei ";
  text += path;
  if (kind == DataFileFailure::Kind::Refused)
    return text + " wird nicht geöffnet, es wurde nichts geschrieben.\r\n\r\n" +
           refusalReason(refusal);
  if (kind == DataFileFailure::Kind::Write) {
    text += " konnte nicht geschrieben werden. Sie benötigen Schreibrechte für das Verzeichnis!";
    if (refusal != Refusal::None)
      text += "\r\n\r\n" + refusalReason(refusal);
    return text;
  }
  // The sign tells the two operations apart in a user's report: code 32 shows as (32) after a read
  // and as (-32) after a save.
  const int shownCode = operation == DataFileFailure::Operation::Save ? -code : code;
  return text + " konnte aufgrund eines Zugriffsfehlers (" + std::to_string(shownCode) +
         ") nicht geöffnet werden. Vermutlich wurde ein Schreibvorgang nicht abgeschlossen, "
         "versuchen Sie es nach einer Pause bitte nochmal.";
}

} // namespace

std::string invalidDateMessage(std::string_view path, std::string_view field1,
                               std::string_view field2, std::string_view field3) {
  return lineIntro(path, field1, field2) + std::string(field3) +
         " ist kein gültiges (german) Datum!";
}

std::string invalidRuleMessage(std::string_view path, std::string_view field1,
                               std::string_view field2) {
  return lineIntro(path, field1, field2) + " ist keine gültige Formel!";
}

// Only the time of day is shown, without the date, even when the other save was made on an earlier
// day.
std::string conflictMessage(const SaveConflict& conflict) {
  return "Änderungen konnten nicht gespeichert werden, statt dessen wurde die von " +
         conflict.lastSaver + " " + timeOfDayText(conflict.changedAt) +
         " Uhr aktualisierte Gruppendatei neu geladen!";
}

std::string refusalReason(Refusal refusal) {
  // Without a default label, a compiler that warns about unhandled enumerators points here when
  // Refusal gains one. Refusal::None leaves the switch and gives an empty text.
  switch (refusal) {
  case Refusal::None:
    break;
  case Refusal::NotRegular:
    return "Sie ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät.";
  case Refusal::TooLarge:
    // These limits are plain text, so a change to the limits applied when reading has to be
    // repeated here by hand.
    return "Sie ist größer als 128 MB oder hat mehr als 2 Millionen Zeilen; so große "
           "Datendateien liest Festorin nicht.";
  case Refusal::ForeignOwner:
    return "Sie gehört einem anderen Benutzer.";
  case Refusal::OthersMayWrite:
    return "Auch andere Benutzer dürfen sie ändern.";
  case Refusal::ForeignLink:
    return "Sie ist ein Verweis, den ein anderer Benutzer angelegt hat.";
  case Refusal::StickyFolder:
    return "Ihr Verzeichnis erlaubt nur dem Besitzer einer Datei, sie zu ersetzen (Sticky-Bit), "
           "und die Datei gehört einem anderen Benutzer.";
  }
  return {};
}

std::string untrustedPrivateFileMessage(std::string_view path, Refusal refusal,
                                        std::string_view instead) {
  std::string text = "Die private Datei " + std::string(path) +
                     " wird weder gelesen noch geändert. " + refusalReason(refusal);
  // An empty `instead` means that no other file takes this one's place, so the sentence naming one
  // is left out.
  if (!instead.empty())
    text += " Festorin verwendet statt dessen " + std::string(instead) + ".";
  return text;
}

// The base class is initialized first, so failureText still sees the whole path before path_ moves
// it away.
DataFileFailure::DataFileFailure(Kind kind, Operation operation, std::string path, int code,
                                 Refusal refusal)
    : std::runtime_error(failureText(kind, operation, path, code, refusal)), kind_(kind),
      operation_(operation), path_(std::move(path)), code_(code), refusal_(refusal) {}

} // namespace festorin
