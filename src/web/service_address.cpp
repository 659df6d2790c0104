/*
 * Builds the service's page addresses and judges a loaded address against the service setting.
 * SplitAddress breaks both addresses into an upper-cased scheme and host, an optional port and a
 * path, dropping the query, fragment and user info. SameServer and PathPrefix compare those parts
 * so that ClassifyLoadedAddress can tell the local fuel page from an airport page. PercentEncoded
 * and PercentDecoded carry the identifier into and out of the path. StoredAirportIdentifier picks
 * the three-letter form when the airport index holds only that one.
 */
#include "web/service_address.h"

#include <optional>

#include "common/ascii_case.h"

namespace kestro {
namespace {

struct AddressParts {
  std::string scheme;
  std::string host;
  std::optional<std::string> port;
  std::string path;  // without query and fragment; "/" when the address has none
};

[[nodiscard]] AddressParts SplitAddress(std::string_view address) {
  address = Trim(address);
  // The fragment is cut before the query, because a '?' inside a fragment starts no query.
  if (const std::size_t fragment = address.find('#'); fragment != address.npos) {
    address = address.substr(0, fragment);
  }
  if (const std::size_t query = address.find('?'); query != address.npos) {
    address = address.substr(0, query);
  }
  AddressParts parts;
  // Without "://" the scheme stays empty, and DefaultPort then supplies no port for it.
  if (const std::size_t scheme = address.find("://"); scheme != address.npos) {
    parts.scheme = ToUpperAscii(address.substr(0, scheme));
    address.remove_prefix(scheme + 3);
  }
  const std::size_t pathStart = address.find('/');
  std::string_view authority = address.substr(0, pathStart);
  // For an address with port 8080 and path "/a" followed by "?q", the port is "8080" and the path
  // "/a".
  parts.path = pathStart == address.npos ? "/" : std::string(address.substr(pathStart));
  // User info before the last '@' is dropped, so it cannot pass for the host.
  if (const std::size_t user = authority.rfind('@'); user != authority.npos) {
    authority.remove_prefix(user + 1);
  }
  const std::size_t bracket = authority.rfind(']');
  const std::size_t colon = authority.rfind(':');
  // A colon counts as the port separator only after the last ']', so the colons of a bracketed
  // IPv6 host stay part of the host.
  if (colon != authority.npos && (bracket == authority.npos || colon > bracket)) {
    parts.port = std::string(authority.substr(colon + 1));
    authority = authority.substr(0, colon);
  }
  // Upper-casing the host makes the later comparison ignore case.
  parts.host = ToUpperAscii(authority);
  return parts;
}

[[nodiscard]] std::string DefaultPort(const std::string& scheme) {
  if (scheme == "HTTP") return "80";
  if (scheme == "HTTPS") return "443";
  return {};
}

// Same server: the host, and the port where one of them names it (a redirect from one scheme to
// the other with both ports left to the scheme stays on the same server).
[[nodiscard]] bool SameServer(const AddressParts& a, const AddressParts& b) {
  if (a.host != b.host) return false;
  // When neither address names a port, the hosts alone decide, so http and https addresses count
  // as one server. When only one names a port, the other side uses its scheme's default port. An
  // explicit "443" therefore matches an HTTPS address that gives no port.
  if (!a.port && !b.port) return true;
  return a.port.value_or(DefaultPort(a.scheme)) == b.port.value_or(DefaultPort(b.scheme));
}

// The service's path prefix: its path without the trailing "/".
[[nodiscard]] std::string PathPrefix(const AddressParts& service) {
  std::string prefix = service.path;
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  return prefix;
}

[[nodiscard]] int HexValue(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[nodiscard]] std::string PercentDecoded(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' followed by fewer than two hex digits is copied as it stands. For example, "K%53FO"
    // decodes to "KSFO".
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      result += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      result += text[i];
    }
  }
  return result;
}

[[nodiscard]] std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only unreserved characters pass unchanged; every other byte becomes %XX, so "A/B" gives
    // "A%2FB". The cast to unsigned char keeps the shift correct for bytes above 0x7F.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      result += c;
    } else {
      result += '%';
      result += kHex[byte >> 4];
      result += kHex[byte & 15];
    }
  }
  return result;
}

[[nodiscard]] std::string WithoutTrailingSlash(std::string_view service) {
  std::string base(Trim(service));
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace

std::string ServiceAddressOrDefault(std::string_view setting) {
  const std::string_view typed = Trim(setting);
  // The default is used only when the setting is blank after trimming; any other setting is
  // returned trimmed.
  return std::string(typed.empty() ? kDefaultServiceAddress : typed);
}

std::string AirportPageAddress(std::string_view service, std::string_view identifier) {
  return WithoutTrailingSlash(service) + std::string(kAirportPagePath) + PercentEncoded(identifier);
}

std::string LocalFuelAddress(std::string_view service) {
  return WithoutTrailingSlash(service) + std::string(kLocalFuelPath);
}

LoadedPage ClassifyLoadedAddress(std::string_view address, std::string_view service) {
  const AddressParts loaded = SplitAddress(address);
  const AddressParts home = SplitAddress(service);
  LoadedPage page;
  // An address without a host, or on another server, stays Other.
  if (loaded.host.empty() || !SameServer(loaded, home)) return page;
  const std::string prefix = PathPrefix(home);
  // The local fuel page needs the exact path, which SplitAddress has already freed of any query.
  if (loaded.path == prefix + std::string(kLocalFuelPath)) {
    page.kind = PageKind::LocalFuel;
    return page;
  }
  const std::string airportPath = prefix + std::string(kAirportPagePath);
  if (!loaded.path.starts_with(airportPath)) return page;
  page.kind = PageKind::AirportPage;
  std::string_view rest(loaded.path);
  rest.remove_prefix(airportPath.size());
  // Only the path segment after the airport path, up to the next '/', names the airport.
  rest = rest.substr(0, rest.find('/'));
  // Decoding comes before the four-character cut. "%4B%53%46%4F" therefore counts as "KSFO", and a
  // segment "KSFOX" also gives "KSFO".
  page.airportId = ToUpperAscii(PercentDecoded(rest).substr(0, 4));
  return page;
}

std::string StoredAirportIdentifier(std::string_view identifier,
                                    const std::function<bool(std::string_view)>& inIndex) {
  // The K is dropped only when the index lacks the four-letter form but holds the three-letter
  // one. With a null inIndex, the identifier is kept as given. For example, "KSFO" with only SFO
  // in the index gives "SFO".
  if (identifier.size() == 4 && identifier[0] == 'K' && inIndex && !inIndex(identifier) &&
      inIndex(identifier.substr(1))) {
    return std::string(identifier.substr(1));
  }
  return std::string(identifier);
}

}  // namespace kestro
