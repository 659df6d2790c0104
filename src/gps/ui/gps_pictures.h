#pragma once

#include <QPixmap>

namespace kestro {

// The GPS button's four pictures, 32 x 32, drawn rather than loaded: a satellite whose signal
// arcs say the state.
enum class GpsPicture { Off, NoFix, Fix2D, Fix3D };

[[nodiscard]] QPixmap DrawGpsPicture(GpsPicture picture);

}  // namespace kestro
