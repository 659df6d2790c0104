/*
 * Tests each stage of NMEA input on its own. Bytes are assembled into sentence texts, checksums
 * are checked and sentences stripped, and fields are split. Coordinates, plain numbers, integers
 * and date-times are read from fields, and the talker and sentence type are classified by the
 * sentence's address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/nmea_byte_assembly.h"
#include "gps/nmea_checksum.h"
#include "gps/nmea_fields.h"
#include "gps/nmea_talker.h"
#include "gps/nmea_values.h"

namespace kestro {
namespace {

// Feeds the bytes one at a time and keeps, in order, each text that Add hands back.
std::vector<std::string> Assemble(const std::string& bytes) {
  NmeaByteAssembler assembler;
  std::vector<std::string> handed;
  for (const char c : bytes) {
    if (auto text = assembler.Add(c)) handed.push_back(*text);
  }
  return handed;
}

TEST(NmeaByteAssemblyTest, DollarEmptiesLineFeedIsIgnoredCarriageReturnHandsOver) {
  // Garbage before "$" goes; a second CR hands the same text again; LF is no character.
  EXPECT_EQ(Assemble("junk$GPGSV,1\r\r\n$A\nB\r"),
            std::vector<std::string>({"$GPGSV,1", "$GPGSV,1", "$AB"}));
  // Opened in the middle of a line end: a CR with nothing gathered hands over an empty text.
  EXPECT_EQ(Assemble("\r\n$AB\r"), std::vector<std::string>({"", "$AB"}));
}

// The garbage overruns kLongestText, so what was gathered is thrown away. The CR then hands over
// an empty text, and the next "$" starts "$AB" normally.
TEST(NmeaByteAssemblyTest, EndlessGarbageIsDroppedUntilTheNextDollar) {
  const std::string garbage(NmeaByteAssembler::kLongestText + 10, 'x');
  EXPECT_EQ(Assemble(garbage + "\r$AB\r"), std::vector<std::string>({"", "$AB"}));
}

TEST(NmeaChecksumTest, Rules) {
  struct Case {
    const char* sentence;
    bool passes;
  };
  // Hex digits must be upper case and must match, a star must be present, and noise before "$" is
  // allowed. The noise case expects true exactly when the checksum of "GPGSV,1" is 5A, so it holds
  // whatever that sum is.
  const Case cases[] = {
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", true},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a", false},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B", false},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W", false},
      {"noise$GPGSV,1*5A", NmeaChecksumOf("GPGSV,1") == "5A"},
      {"!AIVDM,1*", false},  // no checksum after the star
      {"$*00", false},       // nothing to check
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NmeaChecksumPasses(c.sentence), c.passes) << c.sentence;
  // Stripping drops everything up to and including the "$" or "!" and everything from the star on.
  // A sentence without a star keeps its whole tail.
  EXPECT_EQ(StripNmeaSentence("xx$GPGGA,1*77"), "GPGGA,1");
  EXPECT_EQ(StripNmeaSentence("!AIVDM,1"), "AIVDM,1");
  // The checksum is the XOR of the body's bytes as two hex digits. For this body,
  // 0x47^0x50^0x47^0x47^0x41 = 0x56.
  EXPECT_EQ(NmeaChecksumOf("GPGGA"), "56");
}

TEST(NmeaFieldsTest, EmptyFieldsKeepTheirPlaceAndSurplusFieldsAreDropped) {
  // Field 0 is the address without "$", and the "*00" checksum is cut off before splitting.
  // Positions past the last field read as empty.
  const TDataArray f = SplitNmeaFields("$GPGSA,A,,3,*00");
  EXPECT_EQ(f[0], "GPGSA");
  EXPECT_EQ(f[1], "A");
  EXPECT_EQ(f[2], "");
  EXPECT_EQ(f[3], "3");
  EXPECT_EQ(f[4], "");  // the trailing comma's empty field
  EXPECT_EQ(f[5], "");

  // This builds 26 fields, "PXXX" and then 1 to 25, which is more than the array holds.
  std::string longer = "$PXXX";
  for (int i = 1; i <= 25; ++i) longer += "," + std::to_string(i);
  const TDataArray g = SplitNmeaFields(longer);
  EXPECT_EQ(g[20], "20");  // the 21st field alone; 21 to 25 are dropped
}

TEST(NmeaValuesTest, CoordinatesNumbersAndIntegers) {
  // The two digits before the decimal point and the digits after it are minutes. For example, 49 +
  // 16.45/60 = 49.2741666 and 123 + 11.12/60 = 123.1853333.
  EXPECT_NEAR(*ReadNmeaCoordinate("4916.45"), 49.274166666, 1e-8);
  EXPECT_NEAR(*ReadNmeaCoordinate("12311.12"), 123.185333333, 1e-8);
  EXPECT_NEAR(*ReadNmeaCoordinate("0000.60"), 0.01, 1e-12);
  // Minutes are read from at most 10 characters.
  EXPECT_NEAR(*ReadNmeaCoordinate("4916.4500000000xyz"), 49.274166666, 1e-8);
  // These are rejected: no decimal point, empty text, no degree digits, non-digit degrees and
  // non-digit minutes.
  for (const char* bad : {"4916", "", "16.45", "ab16.45", "49xx.45"}) {
    EXPECT_FALSE(ReadNmeaCoordinate(bad)) << bad;
  }
  EXPECT_EQ(*ReadNmeaNumber("022.4"), 22.4);
  EXPECT_FALSE(ReadNmeaNumber(""));
  EXPECT_FALSE(ReadNmeaNumber("1,5"));
  EXPECT_EQ(*ReadNmeaInteger("08"), 8);
  EXPECT_FALSE(ReadNmeaInteger("1.0"));
}

TEST(NmeaValuesTest, DateAndTime) {
  EXPECT_EQ(ReadNmeaDateTime("230394", "123519"), EncodeDateTime({2094, 3, 23, 12, 35, 19}));
  EXPECT_EQ(ReadNmeaDateTime("230394", "123519.75"), EncodeDateTime({2094, 3, 23, 12, 35, 19}));
  // Each pair is refused with -1: 30 February, hour 24, a five-digit time, an empty date, a letter
  // in the date, and second 60.
  for (const auto& [date, time] :
       std::vector<std::pair<const char*, const char*>>{{"300294", "123519"},
                                                        {"230394", "246000"},
                                                        {"230394", "12351"},
                                                        {"", "123519"},
                                                        {"23a394", "123519"},
                                                        {"230394", "125960"}}) {
    EXPECT_EQ(ReadNmeaDateTime(date, time), -1) << date << " " << time;
  }
}

TEST(NmeaTalkerTest, TheThreeSentencesOfEverySatelliteSystem) {
  EXPECT_EQ(ClassifyNmeaSentence("GPRMC"), NmeaSentenceKind::RMC);
  EXPECT_EQ(ClassifyNmeaSentence("GNRMC"), NmeaSentenceKind::RMC);
  EXPECT_EQ(ClassifyNmeaSentence("BDGSA"), NmeaSentenceKind::GSA);
  EXPECT_EQ(ClassifyNmeaSentence("GQGGA"), NmeaSentenceKind::GGA);
  EXPECT_EQ(ClassifyNmeaSentence("GAGSA"), NmeaSentenceKind::GSA);
  // These are refused: a talker outside the satellite systems, an extra letter, no talker, lower
  // case, and a proprietary sentence.
  for (const char* other : {"GPGSV", "IIRMC", "GPRMCX", "RMC", "gprmc", "PGRME"}) {
    EXPECT_EQ(ClassifyNmeaSentence(other), NmeaSentenceKind::Other) << other;
  }
}

}  // namespace
}  // namespace kestro
