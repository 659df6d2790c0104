// The zip reading of the NASR import on any bytes as a zip file: every entry the five files
// could be taken from is read (or refused with a DataError), never past the size the zip claims.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/data_error.h"
#include "fuzz_support.h"
#include "nasr/nasr_source.h"

using kestro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kestro::fuzz::FuzzFolder folder;
  folder.Write("APT.zip", std::string_view(reinterpret_cast<const char*>(data), size));
  constexpr std::uintmax_t kLimit = 1 << 20;
  for (const char* name :
       {"APT_BASE.csv", "APT_RWY.csv", "APT_RWY_END.csv", "APT_CON.csv", "FRQ.csv"}) {
    try {
      const auto contents = kestro::nasr::ReadZipEntry(folder.path() / "APT.zip", name, kLimit);
      if (contents) Require(contents->size() <= kLimit);
    } catch (const kestro::DataError&) {
    }
  }
  return 0;
}
