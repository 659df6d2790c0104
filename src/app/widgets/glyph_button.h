#pragma once

#include <QIcon>
#include <QToolButton>

namespace kestro {

// A flat tool button that shows one of the program's drawn pictures and a hint: the tool bars of
// the main, chart and navigation windows. The button is the picture's size plus a 5-pixel rim.
[[nodiscard]] QToolButton* GlyphButton(QWidget* parent, const char* name, const QIcon& icon,
                                       int iconSize, const char* hint);

}  // namespace kestro
