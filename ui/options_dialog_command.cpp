// The post-start command field: choosing the command and trying it at once.
#include "ui/options_dialog.h"

#include "ui/dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace festorin::ui {

// Programs on Linux have no extension to filter by; links are desktop entries.
void OptionsDialog::browseForCommand() {
  const QString command = commandEdit_->text();
  const qsizetype slash = command.lastIndexOf('/');
  const QString folder = slash >= 0 ? command.left(slash + 1) : QString();
  const QString chosen = Dialogs::openFileName(this, "Durchsuchen", folder,
                                               "Alle Dateien (*);;Verknüpfungen (*.desktop)");
  if (!chosen.isEmpty())
    commandEdit_->setText(chosen);
}

void OptionsDialog::testCommand() {
  if (target_.runCommand)
    target_.runCommand(testButton_, commandEdit_->text(), this);
}

} // namespace festorin::ui
