#pragma once

#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "web/ui/web_engine_setup.h"

namespace kestro::cli {

// Fonts, painting and the browser engine need a GUI application; the command line makes one for
// the call when the process has none, on the off-screen platform unless another is set. The
// browser engine must be prepared before the application object exists.
class OffscreenApplication {
 public:
  enum class Use { Painting, Browser };

  explicit OffscreenApplication(Use use) {
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (use == Use::Browser) PrepareWebEngine();
    previous_ = qInstallMessageHandler(&OnlyFailures);
    own_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
  }
  ~OffscreenApplication() {
    if (!own_) return;
    own_.reset();
    qInstallMessageHandler(previous_);
  }
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

 private:
  // The platform and the browser engine describe their setup on every start (runtime folder,
  // sandbox, graphics back end); that says nothing to someone running a command, so only
  // critical messages reach standard error.
  static void OnlyFailures(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
  }

  QtMessageHandler previous_ = nullptr;
  std::string name_ = "kestro-cli";
  std::array<char*, 2> argv_{name_.data(), nullptr};
  int argc_ = 1;
  std::unique_ptr<QGuiApplication> own_;
};

}  // namespace kestro::cli
