/*
 * Captures a grid from a page that has finished loading, choosing by the kind
 * ClassifyLoadedAddress gives the address. A local fuel page without the results marker is
 * reported as the search form and gets no grid. An airport page is captured under the identifier
 * StoredAirportIdentifier picks with inIndex. Any other kind returns only its kind.
 */
#include "web/loaded_page_capture.h"

#include "web/page_capture.h"

namespace kestro {

LoadedPageCapture CaptureLoadedPage(std::string_view address, std::string_view service,
                                    const PageDocument& page, DateTime today,
                                    const std::function<bool(std::string_view)>& inIndex) {
  const LoadedPage loaded = ClassifyLoadedAddress(address, service);
  LoadedPageCapture capture;
  capture.kind = loaded.kind;
  if (loaded.kind == PageKind::LocalFuel) {
    if (page.bodyHtml.find(kLocalFuelResultsMarker) == std::string::npos) {
      capture.searchForm = true;
      return capture;
    }
    LocalFuelCapture fuel = CaptureLocalFuelPage(page, today);
    capture.grid = std::move(fuel.grid);
    // The reason the local fuel capture stopped is passed on unchanged.
    capture.stopReason = std::move(fuel.stopReason);
  } else if (loaded.kind == PageKind::AirportPage) {
    capture.airportId = StoredAirportIdentifier(loaded.airportId, inIndex);
    capture.grid = CaptureAirportPage(page, capture.airportId, today);
  }
  return capture;
}

}  // namespace kestro
