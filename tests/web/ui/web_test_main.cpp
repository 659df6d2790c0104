// The web window's tests share one QApplication; the browser engine is prepared before it exists,
// as the program's main does.
#include <gtest/gtest.h>

#include <QApplication>

#include "web/ui/engine_sanitizer_allowances.h"
#include "web/ui/web_engine_setup.h"

int main(int argc, char** argv) {
  // Run directly, outside CTest, the tests still never open a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kestro::PrepareWebEngine();
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
