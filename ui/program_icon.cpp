#include "ui/program_icon.h"

namespace festorin::ui {

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 256})
    icon.addFile(QString(":/icons/festorin-%1.png").arg(size), QSize(size, size));
  return icon;
}

} // namespace festorin::ui
