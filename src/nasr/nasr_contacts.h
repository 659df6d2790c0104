#pragma once

#include <string>
#include <unordered_map>

#include "nasr/csv_file.h"
#include "nasr/import_tally.h"

namespace kestro::nasr {

// An owner or manager as the extract's four columns hold them.
struct Contact {
  std::string name;
  std::string address;
  std::string cityStateZip;  // "DECATUR, AL 35748"
  std::string phone;
};

struct AirportContacts {
  Contact owner;
  Contact manager;
};

// By site key ("04508.*A").
using ContactTable = std::unordered_map<std::string, AirportContacts>;

// The OWNER and MANAGER rows of APT_CON.csv, the first of each title per site. Throws DataError
// as VisitCsvRecords.
[[nodiscard]] ContactTable ReadContacts(const CsvFile& file, ImportTally& tally);

// The site key of the old extract: SITE_NO, "*", SITE_TYPE_CODE.
[[nodiscard]] std::string SiteKey(std::string_view siteNumber, std::string_view siteType);

}  // namespace kestro::nasr
