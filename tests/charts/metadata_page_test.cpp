/*
 * Checks the reader of a chart's metadata page and the date formatting it feeds. Each value is
 * taken after its field label, up to the closing tag or the end of the line, and trimmed. Lines
 * may end in CRLF or LF, and repeated fields keep document order. Dates are accepted as eight
 * digits or as month/day/year, and come out with a two-digit month and day and a four-digit year.
 */
#include "charts/metadata_page.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(MetadataPageTest, ReadsTheValuesTheCalibrationImportReads) {
  const MetadataPage page = ReadMetadataPage(
      "<dl>\r\n"
      "<dt><em>Beginning_Date:</em> 20260806</dt>\r\n"
      "<dt><em>Ending_Date:</em>  20261001 </dt>\n"
      "<dt><em>Standard_Parallel:</em> 45.000000</dt>\n"
      "<dt><em>Standard_Parallel:</em> 33.000000</dt>\n"
      "<dt><em>Longitude_of_Central_Meridian:</em> -122.250000</dt>\n"
      "<dt><em>Latitude_of_Projection_Origin:</em> 37.600000\n"
      "<dt><em>West_Bounding_Coordinate:</em> -125.946499</dt>\n");
  EXPECT_EQ(page.beginningDate, "20260806");
  EXPECT_EQ(page.endingDate, "20261001");
  EXPECT_EQ(page.standardParallels, (std::vector<std::string>{"45.000000", "33.000000"}));
  EXPECT_EQ(page.centralMeridian, "-122.250000");
  EXPECT_EQ(page.originLatitude, "37.600000");  // no "</dt>": the rest of the line
}

// A month of 13, seven digits, an empty value and a word all give no date text.
TEST(MetadataPageTest, DatesReadAsMonthDayYearOrAsEightDigits) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"20051020", "10/20/2005"}, {"10/20/2005", "10/20/2005"}, {"3/7/2026", "03/07/2026"},
      {"20051320", std::nullopt}, {"2005102", std::nullopt},    {"", std::nullopt},
      {"unknown", std::nullopt},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(MetadataDateText(value), expected) << value;
}

}  // namespace
}  // namespace kestro
