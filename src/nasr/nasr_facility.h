#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "nasr/csv_file.h"
#include "nasr/nasr_contacts.h"
#include "nasr/nasr_frequencies.h"

namespace kestro::nasr {

// One APT_BASE.csv row as a facilities line.
struct FacilityLine {
  enum class Outcome {
    kWritten,
    kOtherHemisphere,  // south of the equator or east of Greenwich: the program takes N and W
    kUnparsed,         // problem says why
  };
  Outcome outcome = Outcome::kWritten;
  std::vector<std::string> fields;  // the 101 columns when written
  std::string siteKey;
  std::string identifier;
  std::string problem;
  std::size_t frequencies = 0;  // CTAF and UNICOM values written
};

// The row's 101 extract columns: the site key, the type word, dates as MM/DD/YYYY, the position as
// degrees-minutes-seconds and seconds of arc, the whole-foot elevation, the tower flag, owner and
// manager from APT_CON, CTAF and UNICOM from FRQ; the columns the NASR files do not carry stay
// empty.
[[nodiscard]] FacilityLine MapFacility(const CsvRecord& record, const ContactTable& contacts,
                                       const FrequencyTable& frequencies);

// The type word of a SITE_TYPE_CODE ("A" AIRPORT, "H" HELIPORT, ...); an unknown code as it is.
[[nodiscard]] std::string FacilityTypeWord(std::string_view code);

}  // namespace kestro::nasr
