/*
 * Loads a saved page while an off-screen browser application lives for the whole call, then moves
 * the reader's page or error into the result.
 */
#include "app/cli/capture/saved_page.h"
#include "app/cli/offscreen_application.h"
#include "web/ui/saved_page_reader.h"

namespace kestro::cli {

SavedPage LoadSavedPage(const std::string& path) {
  const OffscreenApplication application(OffscreenApplication::Use::Browser);
  SavedPageRead read = ReadSavedPage(QString::fromLocal8Bit(path.c_str()));
  return {std::move(read.page), std::move(read.error)};
}

}  // namespace kestro::cli
