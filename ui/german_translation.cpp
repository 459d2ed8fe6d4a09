/*
 * Loads Qt's German catalogue into a translator that the application owns as its parent, and
 * deletes it at once when loading fails.
 */
#include "ui/german_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace festorin::ui {

bool installGermanTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

} // namespace festorin::ui
