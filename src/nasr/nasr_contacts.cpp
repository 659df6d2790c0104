/*
 * Reads the APT_CON contact file into a table keyed by site key, keeping for each site only one
 * OWNER and one MANAGER contact. ContactOf turns a row into a Contact by joining the address
 * lines, city, state and ZIP with separators that are dropped when a part is empty.
 */
#include "nasr/nasr_contacts.h"

#include <array>

#include "common/ascii_case.h"
#include "nasr/nasr_columns.h"
#include "nasr/nasr_text.h"

namespace kestro::nasr {
namespace {

constexpr std::array<std::size_t, 4> kRequired{AptCon::kSiteNo, AptCon::kSiteTypeCode,
                                               AptCon::kTitle, AptCon::kName};

// Joined("DECATUR", ", ", "AL 35748") gives "DECATUR, AL 35748"; when either side is empty the
// other comes back alone, with no separator.
[[nodiscard]] std::string Joined(std::string_view first, std::string_view separator,
                                 std::string_view second) {
  if (first.empty()) return std::string(second);
  if (second.empty()) return std::string(first);
  return std::string(first) + std::string(separator) + std::string(second);
}

[[nodiscard]] Contact ContactOf(const CsvRecord& record) {
  Contact contact;
  contact.name = ExtractText(record.Get(AptCon::kName));
  contact.address =
      ExtractText(Joined(record.Get(AptCon::kAddress1), " ", record.Get(AptCon::kAddress2)));
  std::string zip(record.Get(AptCon::kZipCode));
  // The ZIP+4 follows after a hyphen, or stands alone when the ZIP is empty.
  zip = Joined(zip, "-", record.Get(AptCon::kZipPlusFour));
  const std::string stateZip = Joined(record.Get(AptCon::kState), " ", zip);
  contact.cityStateZip = ExtractText(Joined(record.Get(AptCon::kTitleCity), ", ", stateZip));
  contact.phone = ExtractText(record.Get(AptCon::kPhoneNo));
  return contact;
}

}  // namespace

std::string SiteKey(std::string_view siteNumber, std::string_view siteType) {
  return ExtractText(siteNumber) + "*" + ExtractText(siteType);
}

ContactTable ReadContacts(const CsvFile& file, ImportTally& tally) {
  ContactTable table;
  (void)VisitCsvRecords(file, AptCon::kNames, kRequired, tally, [&](const CsvRecord& record) {
    const std::string_view title = record.Get(AptCon::kTitle);
    // Titles are compared case-folded; rows with any title other than OWNER or MANAGER are
    // ignored.
    const bool owner = SameTextFolded(title, "OWNER");
    if (!owner && !SameTextFolded(title, "MANAGER")) return;
    AirportContacts& contacts =
        table[SiteKey(record.Get(AptCon::kSiteNo), record.Get(AptCon::kSiteTypeCode))];
    Contact& slot = owner ? contacts.owner : contacts.manager;
    // A slot is filled only while its name and phone are both empty, so the first such row for a
    // title wins; a first row with neither name nor phone leaves the slot open to a later one.
    if (slot.name.empty() && slot.phone.empty()) slot = ContactOf(record);
  });
  return table;
}

}  // namespace kestro::nasr
