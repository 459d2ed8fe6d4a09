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

std::string failureText(DataFileFailure::Kind kind, std::string_view path, int code) {
  std::string text = "Die Datei ";
  text += path;
  if (kind == DataFileFailure::Kind::Write)
    return text + " konnte nicht geschrieben werden. Sie benötigen Schreibrechte für das "
                  "Verzeichnis!";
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

DataFileFailure::DataFileFailure(Kind kind, std::string path, int code)
    : std::runtime_error(failureText(kind, path, code)), kind_(kind), path_(std::move(path)),
      code_(code) {}

} // namespace festorin
