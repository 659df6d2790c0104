#pragma once

#include <QObject>

namespace kestro {

// Keeps every hint (tool tip) of the program on screen for 15 seconds, where Qt takes one that
// depends on the text's length: the program's hints are long sentences read in a cockpit.
// Install it on the application object.
class HintDisplayTime : public QObject {
 public:
  static constexpr int kHintMs = 15000;
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kestro
