/*
 * Paints a ready-computed NavScene onto a QImage with Qt: the ring and its ticks, the compass
 * letters, the pointers and airport marks with their framed labels, and last the aircraft symbol.
 * Every position comes from the scene, so this code only picks fonts, pens and colours, turning
 * each NavInk into a colour from the palette or a fixed RGB value. The drawing order decides what
 * covers what: pointersBelow first, then airports, then pointersAbove, with the aircraft drawn
 * over all of them at the centre.
 */
#include "nav/ui/nav_drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace kestro {
namespace {

constexpr int kLetterPointSize = 14;
constexpr int kLabelPointSize = 8;

// All text is bold Arial; only the point size differs between the compass letters and the labels.
QFont DisplayFont(int pointSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(pointSize);
  font.setBold(true);
  return font;
}

// A label on the background colour, framed in the outline colour, lying outward of its anchor.
void DrawFramedLabel(QPainter& painter, const QString& text, NavPixel anchor, LabelCorner corner,
                     const QColor& outline, const NavPalette& palette) {
  // Measures with the painter's current font, so DrawNavScene must switch to the label font before
  // any pointer or airport is drawn.
  const QFontMetrics metrics(painter.font());
  const int w = metrics.horizontalAdvance(text);
  const int h = metrics.height();
  const NavPixel topLeft = LabelTopLeft(anchor, corner, w, h);
  const QRect box(topLeft.x, topLeft.y, w, h);
  // Filling the box first keeps the ring and other marks from showing through the text.
  painter.fillRect(box, palette.background);
  painter.setPen(palette.foreground);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(Qt::NoBrush);
  // The frame lies one pixel outside the text box on each side, e.g. a 30 by 13 text gets a 32 by
  // 15 frame.
  painter.drawRect(QRect(topLeft.x - 1, topLeft.y - 1, w + 2, h + 2));
}

void DrawPointer(QPainter& painter, const NavPointer& pointer, const NavPalette& palette) {
  // One outline colour serves both the dot's rim and its label's frame.
  const QColor outline = NavInkColour(pointer.outline, palette);
  painter.setPen(QPen(outline, pointer.penWidth));
  painter.setBrush(NavInkColour(pointer.fill, palette));
  painter.drawEllipse(QPoint(pointer.dot.x, pointer.dot.y), kNavDotRadius, kNavDotRadius);
  // A pointer with an empty label is drawn as its dot alone.
  if (!pointer.label.empty()) {
    DrawFramedLabel(painter, QString::fromLatin1(pointer.label), pointer.labelAnchor,
                    pointer.corner, outline, palette);
  }
}

void DrawAirport(QPainter& painter, const NavAirportMark& mark, const NavPalette& palette) {
  const QColor outline = NavInkColour(mark.outline, palette);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(Qt::NoBrush);
  // The circle is left unfilled, and its label is anchored on the mark's centre rather than on its
  // rim.
  painter.drawEllipse(QPoint(mark.at.x, mark.at.y), mark.radius, mark.radius);
  DrawFramedLabel(painter, QString::fromLatin1(mark.identifier), mark.at, mark.corner, outline,
                  palette);
}

}  // namespace

// Only Foreground and Background follow the palette; the other inks are fixed RGB values whatever
// the colour settings.
QColor NavInkColour(NavInk ink, const NavPalette& palette) {
  switch (ink) {
    case NavInk::Foreground:
      return palette.foreground;
    case NavInk::Background:
      return palette.background;
    case NavInk::Lime:
      return {0, 255, 0};
    case NavInk::Red:
      return {255, 0, 0};
    case NavInk::Blue:
      return {0, 0, 255};
    case NavInk::White:
      return {255, 255, 255};
    case NavInk::Silver:
      return {192, 192, 192};
  }
  // Reached only for a value outside the listed enumerators.
  return palette.foreground;
}

void DrawNavScene(QImage& image, const NavScene& scene, const NavPalette& palette) {
  if (scene.ringRadius <= 0) return;  // a window too small for the ring
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const int cx = scene.cx;
  const int cy = scene.cy;
  const int r = scene.ringRadius;
  // The ring and its four screen-fixed ticks.
  painter.setPen(QPen(palette.foreground, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPoint(cx, cy), r, r);
  // The ticks start on the ring and run kNavTickLength outward at top, bottom, left and right,
  // staying put while the letters turn.
  painter.drawLine(cx, cy - r, cx, cy - r - kNavTickLength);
  painter.drawLine(cx, cy + r, cx, cy + r + kNavTickLength);
  painter.drawLine(cx - r, cy, cx - r - kNavTickLength, cy);
  painter.drawLine(cx + r, cy, cx + r + kNavTickLength, cy);
  // The compass letters, centred on their turned points.
  painter.setFont(DisplayFont(kLetterPointSize));
  const QFontMetrics letterMetrics(painter.font());
  for (const NavLetter& letter : scene.letters) {
    const QString text(QChar::fromLatin1(letter.letter));
    const int w = letterMetrics.horizontalAdvance(text);
    const int h = letterMetrics.height();
    // Half the text size is rounded, e.g. a width of 11 starts the box 6 pixels left of the
    // letter's point.
    const QRect box(letter.at.x - qRound(w / 2.0), letter.at.y - qRound(h / 2.0), w, h);
    painter.fillRect(box, palette.background);
    painter.drawText(box, Qt::AlignCenter, text);
  }
  // Later label sizes are measured with this smaller font.
  painter.setFont(DisplayFont(kLabelPointSize));
  for (const NavPointer& pointer : scene.pointersBelow) DrawPointer(painter, pointer, palette);
  for (const NavAirportMark& mark : scene.airports) DrawAirport(painter, mark, palette);
  for (const NavPointer& pointer : scene.pointersAbove) DrawPointer(painter, pointer, palette);
  // The aircraft: wings, fuselage and tail.
  painter.setPen(QPen(palette.foreground, 2));
  const int a = kNavAircraftHalfSize;
  painter.drawLine(cx - a, cy, cx + a, cy);
  // The fuselage runs a pixels above the centre and 2a below it, and the 4-pixel tail bar closes
  // its lower end.
  painter.drawLine(cx, cy - a, cx, cy + 2 * a);
  painter.drawLine(cx - 2, cy + 2 * a, cx + 2, cy + 2 * a);
}

}  // namespace kestro
