// The service's addresses and the dispatch on a loaded address.
#include "web/service_address.h"

#include <gtest/gtest.h>

#include <set>

namespace kestro {
namespace {

TEST(ServiceAddressTest, AddressesOfThePages) {
  // The service's trailing slash is not doubled, the identifier is percent-encoded (quote, blank
  // and slash alike), an empty identifier still ends in /airport/, blanks around the service are
  // trimmed and a blank service falls back to the default.
  EXPECT_EQ(AirportPageAddress("https://www.airnav.com/", "SUS"),
            "https://www.airnav.com/airport/SUS");
  EXPECT_EQ(AirportPageAddress("http://127.0.0.1:8080/site", "K\"X /"),
            "http://127.0.0.1:8080/site/airport/K%22X%20%2F");
  EXPECT_EQ(AirportPageAddress("http://h", ""), "http://h/airport/");
  EXPECT_EQ(LocalFuelAddress(" http://h "), "http://h/fuel/local.html");
  EXPECT_EQ(ServiceAddressOrDefault("  "), kDefaultServiceAddress);
}

TEST(ServiceAddressTest, DispatchComparesServerAndPathOnly) {
  const std::string service = "https://www.airnav.com";
  struct Case {
    const char* address;
    PageKind kind;
    const char* id;
  } cases[] = {
      {"https://www.airnav.com/airport/KSFO", PageKind::AirportPage, "KSFO"},
      {"http://WWW.AIRNAV.COM/airport/sfo?tab=fuel#fbo", PageKind::AirportPage, "SFO"},
      {"https://www.airnav.com:443/airport/SFO/x", PageKind::AirportPage, "SFO"},
      {"https://www.airnav.com/airport/K%22F", PageKind::AirportPage, "K\"F"},
      {"https://www.airnav.com/airport/ABCDEF", PageKind::AirportPage, "ABCD"},
      {"https://www.airnav.com/airport/", PageKind::AirportPage, ""},
      {"https://www.airnav.com/fuel/local.html?s=SFO#top", PageKind::LocalFuel, ""},
      {"https://www.airnav.com/fuel/local.htmlx", PageKind::Other, ""},
      {"https://www.airnav.com/fuel/", PageKind::Other, ""},
      {"https://www.airnav.com:8443/airport/SFO", PageKind::Other, ""},
      {"https://evil.example/www.airnav.com/airport/SFO", PageKind::Other, ""},
      {"https://evil.example/?u=https://www.airnav.com/airport/SFO", PageKind::Other, ""},
      {"https://www.airnav.com/x/airport/SFO", PageKind::Other, ""},
      {"", PageKind::Other, ""},
      {"about:blank", PageKind::Other, ""},
  };
  for (const Case& c : cases) {
    const LoadedPage page = ClassifyLoadedAddress(c.address, service);
    EXPECT_EQ(page.kind, c.kind) << c.address;
    EXPECT_EQ(page.airportId, c.id) << c.address;
  }
  // A service with its own path and port matches only addresses under that path on that same port.
  const LoadedPage local = ClassifyLoadedAddress("http://127.0.0.1:5000/site/airport/SUS",
                                                 "http://127.0.0.1:5000/site/");
  EXPECT_EQ(local.kind, PageKind::AirportPage);
  EXPECT_EQ(
      ClassifyLoadedAddress("http://127.0.0.1:5001/site/airport/SUS", "http://127.0.0.1:5000/site")
          .kind,
      PageKind::Other);
}

TEST(ServiceAddressTest, FourLetterKIdentifiersAreStoredUnderTheIndexedThreeLetters) {
  const std::set<std::string, std::less<>> index = {"SFO", "KSUS", "SUS", "O69"};
  const auto inIndex = [&index](std::string_view id) { return index.contains(id); };
  const std::pair<const char*, const char*> cases[] = {
      {"KSFO", "SFO"}, {"KSUS", "KSUS"}, {"KXYZ", "KXYZ"}, {"SFO", "SFO"}, {"KO69", "O69"},
  };
  // A K is dropped only when the index knows the three letters after it and not the four-letter
  // form: KSFO is stored as SFO, KSUS stays because KSUS is indexed, and KXYZ stays because XYZ is
  // not.
  for (const auto& [id, stored] : cases) EXPECT_EQ(StoredAirportIdentifier(id, inIndex), stored);
}

}  // namespace
}  // namespace kestro
