/*
 * Tests the RMC, GGA and GSA decoders. Each sentence body is wrapped with a valid checksum, split
 * into fields and decoded into an NmeaFixState. The state is preset to marker values, so each case
 * shows which fields a decode wrote. On failure the decoder returns false with "<type> is invalid"
 * and stops at the bad field: fields before it keep their new values and later fields keep the old
 * ones.
 */
#include "gps/nmea_decoders.h"

#include <gtest/gtest.h>

#include <string>

#include "gps/nmea_checksum.h"
#include "gps/nmea_fields.h"

namespace kestro {
namespace {

// Adds "$", "*" and the body's own checksum, so splitting accepts the sentence and only the fields
// are under test.
TDataArray Fields(const std::string& body) {
  return SplitNmeaFields("$" + body + "*" + NmeaChecksumOf(body));
}

TEST(RmcDecoderTest, ValidSentenceSetsEveryValue) {
  NmeaFixState s;
  std::string error;
  ASSERT_TRUE(DecodeRMC(Fields("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W"),
                        s, error));
  EXPECT_TRUE(s.fixValid);
  // 4807.038 is 48 degrees plus 7.038 minutes, and 7.038 / 60 = 0.1173. 01131.000 is 11 + 31/60.
  EXPECT_NEAR(s.latitude, 48.1173, 1e-9);
  EXPECT_NEAR(s.longitude, 11.516666666, 1e-8);
  EXPECT_EQ(s.speedKnots, 22.4);
  EXPECT_EQ(s.courseDegrees, 84.4);
  // A west variation is stored as negative.
  EXPECT_EQ(s.MagVar, -3.1);
  EXPECT_TRUE(s.HasMagVar);
  // The two-digit year 94 is taken as falling in the 2000s.
  EXPECT_EQ(s.UTCTime, EncodeDateTime({2094, 3, 23, 12, 35, 19}));
}

TEST(RmcDecoderTest, Rules) {
  struct Case {
    const char* body;
    bool success;
    bool valid;
    double lat, lon, sog, cog, magVar;
  };
  // Each case starts from latitude 1, longitude 2, speed 3, course 4 and variation 5. Any of those
  // values left in the result was not written.
  const Case cases[] = {
      // Status V keeps the earlier position, speed and course.
      {"GNRMC,123519,V,4807.038,S,01131.000,W,1,2,230394,,", true, false, 1, 2, 3, 4, 5},
      // South and west are negative; empty speed and course read 0; empty variation reads 0.
      {"GNRMC,123519,A,4807.038,S,01131.000,W,,,230394,,", true, true, -48.1173, -11.516666666, 0,
       0, 0},
      {"GPRMC,123519,A,4807.038,N,01131.000,E,1,2,230394,3.5,E", true, true, 48.1173, 11.516666666,
       1, 2, 3.5},
      // A conversion error keeps what came before it (the latitude here).
      {"GPRMC,123519,A,4807.038,N,0113X.000,E,1,2,230394,,", false, true, 48.1173, 2, 3, 4, 5},
      {"GPRMC,123519,A,4807.038,N,01131.000,E,fast,2,230394,,", false, true, 48.1173, 11.516666666,
       3, 4, 5},
      {"GPRMC,123519,A,4807.038,N,01131.000,E,1,2,230394,x,W", false, true, 48.1173, 11.516666666,
       1, 2, 5},
      // Beyond the poles is no position.
      {"GPRMC,123519,A,9107.038,N,01131.000,E,1,2,230394,,", false, true, 1, 2, 3, 4, 5},
      // A speed no aircraft flies, or a course off the circle, is a garbled field.
      {"GPRMC,123519,A,4807.038,N,01131.000,E,1e300,2,230394,,", false, true, 48.1173, 11.516666666,
       3, 4, 5},
      {"GPRMC,123519,A,4807.038,N,01131.000,E,-1,2,230394,,", false, true, 48.1173, 11.516666666, 3,
       4, 5},
      {"GPRMC,123519,A,4807.038,N,01131.000,E,1,360.5,230394,,", false, true, 48.1173, 11.516666666,
       1, 4, 5},
      {"GPRMC,123519,A,4807.038,N,01131.000,E,9999,360,230394,,", true, true, 48.1173, 11.516666666,
       9999, 360, 0},
  };
  // In the 0113X longitude case only the latitude is written. In the "fast" case latitude and
  // longitude are written but speed onward keep 3, 4, 5. In the variation "x" case everything up
  // to the course is written.
  for (const Case& c : cases) {
    NmeaFixState s;
    s.latitude = 1;
    s.longitude = 2;
    s.speedKnots = 3;
    s.courseDegrees = 4;
    s.MagVar = 5;
    std::string error;
    EXPECT_EQ(DecodeRMC(Fields(c.body), s, error), c.success) << c.body;
    // The error text always names GPRMC, even when the decode fails on a GNRMC sentence.
    EXPECT_EQ(error, c.success ? "" : "GPRMC is invalid") << c.body;
    EXPECT_EQ(s.fixValid, c.valid) << c.body;
    EXPECT_NEAR(s.latitude, c.lat, 1e-8) << c.body;
    EXPECT_NEAR(s.longitude, c.lon, 1e-8) << c.body;
    EXPECT_EQ(s.speedKnots, c.sog) << c.body;
    EXPECT_EQ(s.courseDegrees, c.cog) << c.body;
    EXPECT_EQ(s.MagVar, c.magVar) << c.body;
  }
}

// Day 31 of month 02 is not a real date, yet the decode still succeeds, with UTCTime set to -1.
TEST(RmcDecoderTest, ImpossibleDateIsNoFailure) {
  NmeaFixState s;
  std::string error;
  EXPECT_TRUE(DecodeRMC(Fields("GPRMC,123519,A,4807.038,N,01131.000,E,1,2,310294,,"), s, error));
  EXPECT_EQ(s.UTCTime, -1);
}

// Quality 0 marks no fix and zero satellites, and the altitude is left untouched (it stays -1). A
// non-numeric quality fails before any field is written. A missing altitude unit fails after the
// altitude is stored, and a separation without its unit fails with no geoid mark. DGPS is marked
// only when both age and station are present.
TEST(GgaDecoderTest, Rules) {
  struct Case {
    const char* body;
    bool success;
    int quality;
    bool valid;
    int satellites;
    double altitude;
    bool geoid;
    bool dgps;
  };
  const Case cases[] = {
      {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", true, 1, true, 8, 545.4,
       true, false},
      {"GNGGA,123519,4807.038,N,01131.000,E,2,10,0.9,545.4,M,46.9,M,3.2,0120", true, 2, true, 10,
       545.4, true, true},
      // Quality 0: no fix, no satellites, nothing else read.
      {"GPGGA,123519,,,,,0,08,,,,,,,", true, 0, false, 0, -1, false, false},
      {"GPGGA,123519,4807.038,N,01131.000,E,4,05,0.9,545.4,M,,,,", true, 4, true, 5, 545.4, false,
       false},
      // Failures: quality not a number, empty altitude unit, separation without its unit.
      {"GPGGA,123519,4807.038,N,01131.000,E,x,08,0.9,545.4,M,,,,", false, -1, false, -1, -1, false,
       false},
      {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,,,,,", false, 1, true, 8, 545.4, false,
       false},
      {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,,,", false, 1, true, 8, 545.4,
       false, false},
  };
  for (const Case& c : cases) {
    NmeaFixState s;
    s.fixQuality = -1;
    s.FixSatCount = -1;
    s.altitude = -1;
    std::string error;
    EXPECT_EQ(DecodeGGA(Fields(c.body), s, error), c.success) << c.body;
    EXPECT_EQ(error, c.success ? "" : "GPGGA is invalid") << c.body;
    EXPECT_EQ(s.fixQuality, c.quality) << c.body;
    // A quality of -1 means the decode failed before writing it, so fixValid carries no meaning
    // for that case.
    if (c.quality != -1) {
      EXPECT_EQ(s.fixValid, c.valid) << c.body;
    }
    EXPECT_EQ(s.FixSatCount, c.satellites) << c.body;
    EXPECT_EQ(s.altitude, c.altitude) << c.body;
    EXPECT_EQ(s.HasGeoidDelta, c.geoid) << c.body;
    EXPECT_EQ(s.IsDGPS, c.dgps) << c.body;
  }
}

// A later GGA without separation or DGPS data leaves the earlier marks, station and altitude unit
// as they were.
TEST(GgaDecoderTest, MarksAreNeverCleared) {
  NmeaFixState s;
  std::string error;
  ASSERT_TRUE(DecodeGGA(Fields("GPGGA,1,2,N,3,E,2,10,0.9,545.4,M,46.9,M,3.2,0120"), s, error));
  ASSERT_TRUE(DecodeGGA(Fields("GPGGA,1,2,N,3,E,1,10,0.9,545.4,M,,,,"), s, error));
  EXPECT_TRUE(s.HasGeoidDelta);
  EXPECT_TRUE(s.IsDGPS);
  EXPECT_EQ(s.StnDGPS, "0120");
  EXPECT_EQ(s.AltUnits, 'M');
}

// The satellite set holds one bit per satellite number, so satellites 04, 05, 09, 12 and 24 set
// those five bits. Fix type 1 clears the set and sets the DOPs to 100. An empty mode fails before
// anything is written. A non-numeric fix type fails after the mode is written. An empty PDOP fails
// with PDOP already at 100, not at the preset -1.
TEST(GsaDecoderTest, Rules) {
  struct Case {
    const char* body;
    bool success;
    const char* mode;
    int dimension;
    bool valid;
    std::uint32_t satellites;
    double pdop;
  };
  const Case cases[] = {
      {"GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", true, "Automatic", 3, true,
       (1U << 4) | (1U << 5) | (1U << 9) | (1U << 12) | (1U << 24), 2.5},
      // Numbers of other systems (65 and up) and non-numbers have no bit.
      {"GNGSA,M,2,31,65,xx,,,,,,,,,,1.5,1.0,1.1,2", true, "Manual", 2, true, 1U << 31, 1.5},
      // Fix type 1: no satellites, DOPs 100.
      {"GPGSA,A,1,04,05,,,,,,,,,,,2.5,1.3,2.1", true, "Automatic", 1, false, 0, 100},
      {"GPGSA,X,1,,,,,,,,,,,,,,,", true, "Not defined", 1, false, 0, 100},
      {"GPGSA,,3,04,,,,,,,,,,,,2.5,1.3,2.1", false, "", -1, false, 7, -1},
      {"GPGSA,A,three,04,,,,,,,,,,,,2.5,1.3,2.1", false, "Automatic", -1, false, 7, -1},
      {"GPGSA,A,3,04,,,,,,,,,,,,,1.3,2.1", false, "Automatic", 3, true, 1U << 4, 100},
  };
  for (const Case& c : cases) {
    NmeaFixState s;
    s.fixDimension = -1;
    // 7 sets bits 0 to 2, which no listed satellite sets, so a result of 7 shows the set was never
    // written.
    s.satelliteSet = 7;
    s.PDOP = -1;
    std::string error;
    EXPECT_EQ(DecodeGSA(Fields(c.body), s, error), c.success) << c.body;
    EXPECT_EQ(error, c.success ? "" : "GPGSA is invalid") << c.body;
    EXPECT_EQ(s.FixMode, c.mode) << c.body;
    EXPECT_EQ(s.fixDimension, c.dimension) << c.body;
    EXPECT_EQ(s.fixValid, c.valid) << c.body;
    EXPECT_EQ(s.satelliteSet, c.satellites) << c.body;
    EXPECT_EQ(s.PDOP, c.pdop) << c.body;
  }
}

}  // namespace
}  // namespace kestro
