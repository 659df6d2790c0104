#pragma once

#include <QColor>
#include <QImage>

#include "nav/nav_display.h"

namespace kestro {

// The colours the display is drawn in.
struct NavPalette {
  QColor background;
  QColor foreground;
};

[[nodiscard]] QColor NavInkColour(NavInk ink, const NavPalette& palette);

// Draws the display (ring, letters, pointers, airports, aircraft) onto the image, which already
// holds its background.
void DrawNavScene(QImage& image, const NavScene& scene, const NavPalette& palette);

}  // namespace kestro
