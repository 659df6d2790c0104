#include "web/ui/saved_page_reader.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include "app/widgets/qt_messages.h"
#include "web/ui/page_scripts.h"

namespace kestro {
namespace {

// A page that has not loaded from the local disk in this time never will: the engine is stuck.
constexpr int kEngineGiveUpMs = 120'000;

// Saved pages name the service's style sheets, pictures and frames by their addresses on the
// web; none of them is needed to read the tables, and none is fetched.
class LocalRequestsOnly : public QWebEngineUrlRequestInterceptor {
 public:
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QString scheme = info.requestUrl().scheme();
    if (scheme != QLatin1String("file") && scheme != QLatin1String("data")) info.block(true);
  }
};

// Runs the event loop until `done` is set or the engine gives up.
bool WaitFor(QEventLoop& loop, const bool& done) {
  if (done) return true;
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
  giveUp.start(kEngineGiveUpMs);
  loop.exec();
  return done;
}

}  // namespace

SavedPageRead ReadSavedPage(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile() || !info.isReadable()) {
    return {std::nullopt, ToLatin(file) + " cannot be read"};
  }
  // What the engine's signals and answers set; it outlives the page, which may still answer a
  // script while it is destroyed.
  QEventLoop loop;
  bool finished = false;
  bool loaded = false;
  bool engineEnded = false;
  bool answered = false;
  QVariant answer;
  LocalRequestsOnly localOnly;
  // A profile without a storage name keeps nothing on disk: no cache, no cookies.
  QWebEngineProfile profile;
  profile.setUrlRequestInterceptor(&localOnly);
  QWebEnginePage browser(&profile);
  QWebEngineSettings* settings = browser.settings();
  settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  settings->setAttribute(QWebEngineSettings::AutoLoadImages, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);

  // Only the first load counts: a saved page that refreshes itself to another address is read as
  // it was saved.
  QObject::connect(&browser, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
    if (finished) return;
    finished = true;
    loaded = ok;
    browser.triggerAction(QWebEnginePage::Stop);
    loop.quit();
  });
  QObject::connect(&browser, &QWebEnginePage::renderProcessTerminated, &loop, [&] {
    engineEnded = true;
    finished = true;
    loop.quit();
  });
  browser.load(QUrl::fromLocalFile(info.absoluteFilePath()));
  if (!WaitFor(loop, finished)) {
    return {std::nullopt, "the browser engine did not finish loading " + ToLatin(file)};
  }
  if (engineEnded) return {std::nullopt, "the browser engine ended while loading " + ToLatin(file)};
  if (!loaded) return {std::nullopt, "the browser engine could not load " + ToLatin(file)};

  browser.runJavaScript(ReadDocumentScript(), QWebEngineScript::ApplicationWorld,
                        [&](const QVariant& value) {
                          answer = value;
                          answered = true;
                          loop.quit();
                        });
  if (!WaitFor(loop, answered) || engineEnded) {
    return {std::nullopt, "the browser engine did not read " + ToLatin(file)};
  }
  std::optional<PageDocument> page = DocumentFromAnswer(answer);
  if (!page) return {std::nullopt, "the browser engine did not read " + ToLatin(file)};
  return {std::move(page), {}};
}

}  // namespace kestro
