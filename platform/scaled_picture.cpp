#include "platform/scaled_picture.h"

#include <QFileInfo>

namespace festorin::platform {

QImage pictureForRatio(const QString& path, qreal ratio) {
  if (ratio > 1) {
    const QFileInfo file(path);
    QImage twin(file.path() + '/' + file.completeBaseName() + QStringLiteral("@2x.") +
                file.suffix());
    if (!twin.isNull()) {
      twin.setDevicePixelRatio(2);
      return twin;
    }
  }
  return QImage(path);
}

} // namespace festorin::platform
