// The post-start command field: choosing the command and trying it at once.
#include "ui/tform2.h"

#include "ui/dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace festorin::ui {

// Programs on Linux have no extension to filter by; links are desktop entries.
void TForm2::Button14Click() {
  const QString command = Edit4->text();
  const qsizetype slash = command.lastIndexOf('/');
  const QString folder = slash >= 0 ? command.left(slash + 1) : QString();
  const QString chosen = Dialogs::openFileName(this, "Durchsuchen", folder,
                                               "Alle Dateien (*);;Verknüpfungen (*.desktop)");
  if (!chosen.isEmpty())
    Edit4->setText(chosen);
}

void TForm2::Button15Click() {
  if (target_.runCommand)
    target_.runCommand(Button15, Edit4->text(), this);
}

} // namespace festorin::ui
