#pragma once
// The program's artwork, drawn with QPainter so that every picture can be made again; the help
// pictures are grabbed from the program's own windows.

#include <QColor>
#include <QImage>
#include <QSize>
#include <initializer_list>
#include <map>

namespace festorin::artwork {

// A small picture spelled out pixel by pixel: one string per row, one character per pixel;
// characters missing from the palette are transparent. Crisp at 16 pixels where a scaled
// drawing would blur.
QImage pixelMap(std::initializer_list<const char*> rows, const std::map<char, QColor>& palette);

// The picture under the calendar, 145 x 121 times `scale` with a transparent background.
enum class ButtonLook { Normal, PressedForEditing, PressedForExit };
inline constexpr QSize buttonPictureSize{145, 121};
QImage buttonPicture(ButtonLook look, int scale = 1);

// The calendar's today button picture: a red ring on green, the colour the calendar leaves
// out; 22 x 12 for a `scale` of 1, twice that for 2.
inline constexpr QSize todayPictureSize{22, 12};
QImage todayPicture(int scale);

// The tree's two node images side by side (32 x 16): image 0 normal, image 1 selected.
QImage treeIconStrip();

// The program icon at the given edge length.
QImage programIcon(int size);

// The picture of the info page, on an opaque key colour.
inline constexpr QSize infoPictureSize{96, 96};
QImage infoPicture();

// The pictures of the help document, at their display sizes; null when one cannot be made.
QImage helpCalendarCorner();
QImage helpTableRow();
QImage helpPictureButton();
QImage helpSystemPage();

} // namespace festorin::artwork
