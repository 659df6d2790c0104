#pragma once

#include <optional>
#include <string>

#include "web/page_document.h"

namespace kestro::cli {

// A saved web page as the web window would read it after loading it: its tables and body text.
struct SavedPage {
  std::optional<PageDocument> page;
  std::string error;  // why there is none
};

// Loads the file in the browser engine off screen (no display needed), its own scripts off and
// nothing fetched from the network. A kestro-cli built without the windows has no browser engine
// and answers with an error.
[[nodiscard]] SavedPage LoadSavedPage(const std::string& path);

}  // namespace kestro::cli
