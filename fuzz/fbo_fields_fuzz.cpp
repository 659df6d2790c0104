// The KSFBO.CSV field syntax on arbitrary lines. Checked:
// - a split line has at least the nine fields of a record;
// - joining the fields and splitting the result gives the same fields back (trailing empty
//   fields aside, which a line cannot tell from missing ones);
// - a joined line is a fixed point of split and join;
// - removing dollar signs removes exactly those.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/fbo_fields.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> WithoutTrailingEmpties(std::vector<std::string> fields) {
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> fields{"left over from an earlier line"};
  kestro::SplitFBOLine(line, fields);
  Require(fields.size() >= kestro::kFBOFieldCount);

  const std::string joined = kestro::JoinFBOFields(fields);
  std::vector<std::string> again;
  kestro::SplitFBOLine(joined, again);
  Require(WithoutTrailingEmpties(again) == WithoutTrailingEmpties(fields));
  Require(kestro::JoinFBOFields(again) == joined || again.size() != fields.size());

  const std::string plain = kestro::WithoutDollarSigns(line);
  Require(plain.find('$') == std::string::npos);
  Require(plain.size() + static_cast<size_t>(std::count(line.begin(), line.end(), '$')) ==
          line.size());
  return 0;
}
