#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kestro {

// The airport-information web service: its address is a setting (scheme, host, an optional port
// and path prefix); the pages lie at fixed paths under it.
inline constexpr std::string_view kDefaultServiceAddress = "https://www.airnav.com";
inline constexpr std::string_view kAirportPagePath = "/airport/";
inline constexpr std::string_view kLocalFuelPath = "/fuel/local.html";

// The setting as typed, or the default when it is blank.
[[nodiscard]] std::string ServiceAddressOrDefault(std::string_view setting);

// The address of an airport's page (the identifier percent-encoded) and of the local fuel page.
[[nodiscard]] std::string AirportPageAddress(std::string_view service, std::string_view identifier);
[[nodiscard]] std::string LocalFuelAddress(std::string_view service);

// What a loaded address is, judged by the service's host (and port) and the path alone: a
// redirect to the other scheme, a query string or a fragment do not hide a page.
enum class PageKind { Other, LocalFuel, AirportPage };
struct LoadedPage {
  PageKind kind = PageKind::Other;
  // An airport page's identifier: the path's part after "/airport/" up to the next "/", at most
  // four characters, percent-decoded and in upper case.
  std::string airportId;
};
[[nodiscard]] LoadedPage ClassifyLoadedAddress(std::string_view address, std::string_view service);

// The identifier the fuel-price file keeps an airport page's FBOs under. The service names an
// airport's page by its four-letter code (".../airport/KSFO") where the airport index and the
// file use three letters (SFO): a four-letter identifier beginning with "K" that the index does
// not hold, and whose remaining three letters it does, is stored under those three.
[[nodiscard]] std::string StoredAirportIdentifier(
    std::string_view identifier, const std::function<bool(std::string_view)>& inIndex);

}  // namespace kestro
