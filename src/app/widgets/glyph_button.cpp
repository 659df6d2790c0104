/*
 * Builds a flat, auto-raised tool button with a square icon, an object name and a tool tip, the
 * last two read as Latin-1.
 */
#include "app/widgets/glyph_button.h"

namespace kestro {

QToolButton* GlyphButton(QWidget* parent, const char* name, const QIcon& icon, int iconSize,
                         const char* hint) {
  constexpr int kRim = 5;
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(icon);
  button->setIconSize(QSize(iconSize, iconSize));
  // A rim on each side: a 16-pixel icon gives a 26 x 26 button.
  button->setFixedSize(iconSize + 2 * kRim, iconSize + 2 * kRim);
  button->setAutoRaise(true);
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

}  // namespace kestro
