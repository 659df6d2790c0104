#pragma once

#include <QString>
#include <optional>
#include <string>

#include "web/page_document.h"

namespace kestro {

// A page saved to a file, read as the web window reads a page it has loaded. The file is loaded
// by the browser engine off screen (loading it from its file rather than handing its text over
// has no size limit), with the page's own scripts off, its images not loaded and nothing fetched
// from outside the local disk, so a saved page can neither run nor call home.
struct SavedPageRead {
  std::optional<PageDocument> page;
  std::string error;  // why there is no page, in Windows-1252
};

// Needs the application object, made after PrepareWebEngine(); waits for the engine in a local
// event loop.
[[nodiscard]] SavedPageRead ReadSavedPage(const QString& file);

}  // namespace kestro
