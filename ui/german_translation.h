#pragma once
class QCoreApplication;

namespace festorin::ui {

// The interface is German throughout, Qt's own buttons and dialogs included ("Ja", "Nein",
// "Abbrechen"), whatever the user's locale. Returns false when Qt's German catalogue is missing.
bool installGermanTranslation(QCoreApplication& app);

} // namespace festorin::ui
