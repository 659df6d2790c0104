#pragma once

#include <QPalette>
#include <functional>

#include "nav/night_schemes.h"

namespace kestro {

// The application palette recoloured by a night scheme: the 33 display colour elements mapped
// onto the palette roles that Kestro's windows paint with. Elements without a role here
// (captions, borders, the desktop) belong to the window manager and are left alone.
[[nodiscard]] QPalette NightPalette(const QPalette& day, const NightScheme& scheme);

// The night colour component: applies a night scheme to Kestro's own windows (the application
// palette) and puts the colours of the program's start back. The palette dies with the process,
// so colours never outlive a crash and no backup file is kept.
class TEZNightColor {
 public:
  // Saves the application palette as it is now.
  TEZNightColor();
  // Puts the saved colours back.
  ~TEZNightColor();
  TEZNightColor(const TEZNightColor&) = delete;
  TEZNightColor& operator=(const TEZNightColor&) = delete;

  // Applies the scheme selected by NightColor; ncNone changes nothing.
  void ApplyNightColors();
  // Puts the saved colours back; NightColor becomes ncNone.
  void RestoreSystemColors();

  [[nodiscard]] bool applied() const noexcept { return applied_; }
  [[nodiscard]] const QPalette& saved() const noexcept { return saved_; }

  // The designed scheme.
  TNightType NightColor = TNightType::ncGreen;
  // Raised after every apply (true) and restore (false).
  std::function<void(bool night)> onSysColChange;

 private:
  QPalette saved_;
  bool applied_ = false;
};

}  // namespace kestro
