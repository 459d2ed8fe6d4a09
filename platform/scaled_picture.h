#pragma once
// Pictures for scaled screens: beside "name.png" a resource may hold "name@2x.png" with twice the
// pixels, drawn at the same size where a device pixel stands for less than a pixel of the
// picture.

#include <QImage>
#include <QString>

namespace festorin::platform {

// The picture at `path` for a device pixel ratio: above 1 its twin with twice the pixels and a
// device pixel ratio of 2, when there is one; otherwise the picture itself.
QImage pictureForRatio(const QString& path, qreal ratio);

} // namespace festorin::platform
