/*
 * Builds a night palette by copying a day palette and writing each scheme colour into the palette
 * roles its element maps to. TEZNightColor switches the application palette between that palette
 * and the one saved at construction. Each apply starts from the saved palette, so repeated applies
 * never compound. Restore reinstates the saved palette and resets the selection, and both report
 * through onSysColChange.
 */
#include "nav/ui/night_color.h"

#include <QApplication>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kestro {
namespace {

constexpr int kBtnFace = 15;
constexpr int kBtnText = 18;
constexpr int kWindow = 5;
constexpr int kWindowText = 8;
constexpr int kHighlight = 13;
constexpr int kHighlightText = 14;
constexpr int kBtnHighlight = 20;
constexpr int k3dLight = 22;
constexpr int kBtnShadow = 16;
constexpr int k3dDkShadow = 21;
constexpr int kInfoBk = 24;
constexpr int kInfoText = 23;
constexpr int kGrayText = 17;

// The palette roles each system colour element paints in Kestro's windows.
std::vector<QPalette::ColorRole> RolesOf(int element) {
  // Elements missing from this switch, kGrayText among them, get no roles here.
  switch (element) {
    case kBtnFace:
      return {QPalette::Window, QPalette::Button};
    case kBtnText:
      return {QPalette::ButtonText};
    case kWindow:
      return {QPalette::Base, QPalette::AlternateBase};
    case kWindowText:
      return {QPalette::WindowText, QPalette::Text};
    case kHighlight:
      return {QPalette::Highlight};
    case kHighlightText:
      return {QPalette::HighlightedText};
    case kBtnHighlight:
      return {QPalette::Light};
    case k3dLight:
      return {QPalette::Midlight};
    case kBtnShadow:
      return {QPalette::Mid, QPalette::Dark};
    case k3dDkShadow:
      return {QPalette::Shadow};
    case kInfoBk:
      return {QPalette::ToolTipBase};
    case kInfoText:
      return {QPalette::ToolTipText};
    default:
      return {};
  }
}

// QColor::fromRgb reads the value as 0xAARRGGBB and sets full opacity, ignoring the top byte.
QColor Rgb(unsigned value) {
  return QColor::fromRgb(static_cast<QRgb>(value));
}

}  // namespace

QPalette NightPalette(const QPalette& day, const NightScheme& scheme) {
  // Roles the scheme never reaches keep their day colours.
  QPalette night = day;
  // In element order, so that a repeated element's later entry stays in effect.
  for (size_t i = 0; i < kNightElementCount; ++i) {
    const int element = kNightElements[i].systemIndex;
    const QColor colour = Rgb(scheme[i]);
    // Without a colour group, setColor writes the role in every group.
    for (const QPalette::ColorRole role : RolesOf(element)) night.setColor(role, colour);
    // kGrayText has no roles in RolesOf, so it recolours only disabled text and placeholders;
    // enabled text keeps the window-text and button-text colours.
    if (element == kGrayText) {
      for (const QPalette::ColorRole role :
           {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        night.setColor(QPalette::Disabled, role, colour);
      }
      night.setColor(QPalette::PlaceholderText, colour);
    }
  }
  return night;
}

TEZNightColor::TEZNightColor() : saved_(QApplication::palette()) {}

TEZNightColor::~TEZNightColor() {
  // Destruction runs the full restore, hook included, so onSysColChange must still be callable
  // then.
  RestoreSystemColors();
}

void TEZNightColor::ApplyNightColors() {
  // With no scheme the palette is left as is, yet applied_ is still set and the hook still fires.
  if (const std::optional<NightScheme> scheme = NightSchemeColours(NightColor)) {
    QApplication::setPalette(NightPalette(saved_, *scheme));
  }
  applied_ = true;
  if (onSysColChange) onSysColChange(true);
}

void TEZNightColor::RestoreSystemColors() {
  QApplication::setPalette(saved_);
  applied_ = false;
  NightColor = TNightType::ncNone;
  if (onSysColChange) onSysColChange(false);
}

}  // namespace kestro
