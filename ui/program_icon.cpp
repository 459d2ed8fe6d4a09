/*
 * Builds one icon from eight square PNG resources, 16 to 256 pixels.
 */
#include "ui/program_icon.h"

namespace festorin::ui {

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/icons/festorin-%1.png").arg(size), QSize(size, size));
  return icon;
}

} // namespace festorin::ui
