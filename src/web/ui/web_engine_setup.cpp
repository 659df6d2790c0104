/*
 * Sets the sandbox variable and the shared-context attribute that the browser engine reads before
 * the application object exists.
 */
#include "web/ui/web_engine_setup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>

namespace kestro {

void PrepareWebEngine() {
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace kestro
