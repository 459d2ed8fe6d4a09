/*
 * Builds the German result messages of export and import, with recordCountText supplying the part
 * that depends on the count.
 */
#include "core/exchange_messages.h"

namespace festorin {

// The leading "n" completes "wurde" to "wurden"; 0 takes the plural too, giving "Es wurden 0
// Datensätze".
std::string recordCountText(int count) {
  return count == 1 ? " ein Datensatz" : "n " + std::to_string(count) + " Datensätze";
}

std::string exportedMessage(int count) {
  return "Es wurde" + recordCountText(count) + " exportiert";
}

std::string importedMessage(int count) {
  return "Es wurde" + recordCountText(count) + " importiert";
}

std::string exportFailedMessage(std::string_view fileName) {
  return "Die Datei " + std::string(fileName) + " konnte nicht angelegt werden";
}

std::string importFailedMessage(std::string_view fileName, std::string_view lineText) {
  return "Die Datei " + std::string(fileName) + " enthält in Zeile " + std::string(lineText) +
         " einen Fehler. Es wurden keine Datensätze importiert.";
}

} // namespace festorin
