/*
 * Reads the GPSComPort setting text into a GpsPortSetting and gives the fixed order in which
 * serial ports are counted. ParseGpsPort tries, in turn, a port number (optionally after COM),
 * then a gpsd address, and finally takes the text as a device name. Empty text falls back to
 * kDefaultGpsPortText, as NormaliseGpsPortText does. OrderSerialPorts sorts by PortGroup and then
 * by NaturalLess, so a number n picks the same port whatever order the list arrives in.
 */
#include "gps/gps_port_setting.h"

#include <algorithm>

#include "common/ascii_case.h"
#include "common/number_parse.h"

namespace kestro {
namespace {

// Only the part after the last slash decides the group: "/dev/ttyUSB3" and "ttyUSB3" both fall in
// group 0.
int PortGroup(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (name.starts_with("ttyUSB")) return 0;
  if (name.starts_with("ttyACM")) return 1;
  return 2;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Names compared character by character, runs of digits by their value.
bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Leading zeros are skipped first, so "007" and "7" compare as the same value.
      std::size_t ie = i;
      std::size_t je = j;
      while (ie < a.size() && a[ie] == '0') ++ie;
      while (je < b.size() && b[je] == '0') ++je;
      std::size_t iend = ie;
      std::size_t jend = je;
      while (iend < a.size() && IsDigit(a[iend])) ++iend;
      while (jend < b.size() && IsDigit(b[jend])) ++jend;
      const std::string_view x = a.substr(ie, iend - ie);
      const std::string_view y = b.substr(je, jend - je);
      // Once the zeros are gone, fewer digits means a smaller number ("2" before "10"); runs of
      // equal length compare as text.
      if (x.size() != y.size()) return x.size() < y.size();
      if (x != y) return x < y;
      i = iend;
      j = jend;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  // When one name runs out first, the shorter remainder sorts first. Names equal by value, such as
  // ttyS01 and ttyS1, fall back to plain comparison so that the order stays strict.
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  return a < b;
}

}  // namespace

std::string NormaliseGpsPortText(std::string_view text) {
  text = Trim(text);
  return text.empty() ? kDefaultGpsPortText : std::string(text);
}

std::optional<GpsPortSetting> ParseGpsPort(std::string_view text) {
  text = Trim(text);
  GpsPortSetting setting;
  if (text.empty()) text = kDefaultGpsPortText;
  std::string_view number = text;
  // The "COM" prefix is matched without regard to case and is dropped only when something follows
  // it, so "COM" alone ends up as a device name.
  if (number.size() > 3 && SameTextFolded(number.substr(0, 3), "COM")) number.remove_prefix(3);
  // The text counts as a number only when ParseInt succeeds and the text ends in a digit. Zero or
  // a negative number rejects the whole setting rather than falling through to a device name.
  if (const auto n = ParseInt(number); n && !number.empty() && IsDigit(number.back())) {
    if (*n < 1) return std::nullopt;
    setting.number = *n;
    return setting;
  }
  if (text == "gpsd" || text.starts_with("gpsd:")) {
    setting.kind = GpsPortKind::Gpsd;
    // substr(4) leaves "" for "gpsd" and ":..." otherwise; the leading colon is dropped next.
    std::string_view rest = text.substr(4);
    if (rest.empty()) return setting;
    rest.remove_prefix(1);
    const std::size_t colon = rest.rfind(':');
    // "gpsd:HOST" alone, or an IPv6 address in brackets without a port.
    if (colon == std::string_view::npos || rest.back() == ']') {
      // Brackets are removed only when something sits between them; e.g. "gpsd:[::1]" gives host
      // "::1" with the default port.
      if (rest.size() > 2 && rest.front() == '[') rest = rest.substr(1, rest.size() - 2);
      if (rest.empty()) return std::nullopt;
      setting.host = std::string(rest);
      return setting;
    }
    // The last colon separates the port, so "gpsd:[::1]:2948" gives host "::1" and port 2948. An
    // empty host, as in "gpsd::2948", keeps the default host.
    const auto port = ParseInt(rest.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    setting.port = static_cast<std::uint16_t>(*port);
    std::string_view host = rest.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
      host = host.substr(1, host.size() - 2);
    }
    if (!host.empty()) setting.host = std::string(host);
    return setting;
  }
  // Anything else, including "gpsdx", is a device name kept as written after trimming.
  setting.kind = GpsPortKind::Device;
  setting.device = std::string(text);
  return setting;
}

std::vector<std::string> OrderSerialPorts(std::vector<std::string> ports) {
  std::sort(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
    const int ga = PortGroup(a);
    const int gb = PortGroup(b);
    if (ga != gb) return ga < gb;
    return NaturalLess(a, b);
  });
  return ports;
}

}  // namespace kestro
