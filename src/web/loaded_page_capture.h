#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/date_time.h"
#include "web/fbo_grid.h"
#include "web/page_document.h"
#include "web/service_address.h"

namespace kestro {

// What a document that finished loading at an address gives: the web window and the command
// line's capture of saved pages both decide with this what the page is and what it holds.
struct LoadedPageCapture {
  PageKind kind = PageKind::Other;
  // The local fuel address without a result list: the search form, which only the window fills
  // and submits.
  bool searchForm = false;
  // The airport page's identifier as the fuel-price file keeps it.
  std::string airportId;
  // The captured rows; only set for an airport page and a local fuel result list.
  FBOGrid grid;
  // Why a local fuel result list was read only in part; empty otherwise.
  std::string stopReason;
};

// Judges the address against the service's and captures the page accordingly. `inIndex` tells
// whether the airport index holds an identifier; `today` stands for "GUARANTEED".
[[nodiscard]] LoadedPageCapture CaptureLoadedPage(
    std::string_view address, std::string_view service, const PageDocument& page, DateTime today,
    const std::function<bool(std::string_view)>& inIndex);

}  // namespace kestro
