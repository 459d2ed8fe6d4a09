#include "core/data_file_messages.h"

#include <utility>

namespace festorin {
namespace {

std::string lineIntro(std::string_view path, std::string_view field1, std::string_view field2) {
  std::string text(path);
  text += ":\r\nZeile: ";
  text += field1;
  text += ' ';
  text += field2;
  text += "\r\n";
  return text;
}

std::string failureText(DataFileFailure::Kind kind, std::string_view path, int code,
                        Refusal refusal) {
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
  return text + " konnte aufgrund eines Zugriffsfehlers (" + std::to_string(code) +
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

std::string conflictMessage(std::string_view lastSaver, std::string_view when) {
  return "Änderungen konnten nicht gespeichert werden, statt dessen wurde die von " +
         std::string(lastSaver) + std::string(when) + "aktualisierte Gruppendatei neu geladen!";
}

std::string refusalReason(Refusal refusal) {
  switch (refusal) {
  case Refusal::None:
    break;
  case Refusal::NotRegular:
    return "Sie ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät.";
  case Refusal::TooLarge:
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
  if (!instead.empty())
    text += " Festorin verwendet statt dessen " + std::string(instead) + ".";
  return text;
}

DataFileFailure::DataFileFailure(Kind kind, std::string path, int code, Refusal refusal)
    : std::runtime_error(failureText(kind, path, code, refusal)), kind_(kind),
      path_(std::move(path)), code_(code), refusal_(refusal) {}

} // namespace festorin
