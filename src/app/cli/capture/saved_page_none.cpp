/*
 * Every load gives no page, only an error naming the missing browser engine.
 */
#include "app/cli/capture/saved_page.h"

namespace kestro::cli {

SavedPage LoadSavedPage(const std::string& /*path*/) {
  return {std::nullopt, "this kestro-cli was built without the windows and has no browser engine"};
}

}  // namespace kestro::cli
