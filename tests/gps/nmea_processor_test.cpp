/*
 * Tests NmeaProcessor, whose Process takes one raw line and returns the events it raised in a
 * fixed order. The processor keeps the last accepted sentence, its fields and the fix state
 * between calls. It converts the fix to the chosen position and speed units. It reports fix
 * progress and quality only when they change, until ResetFixProgress. The last test checks the
 * latitude and longitude text layouts.
 */
#include "gps/nmea_processor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/nmea_checksum.h"
#include "gps/nmea_position_text.h"

namespace kestro {
namespace {

std::string Sentence(const std::string& body) {
  return "$" + body + "*" + NmeaChecksumOf(body);
}

// The events as "kind text number" lines, the valid fix with its values.
std::vector<std::string> Describe(const std::vector<NmeaEvent>& events) {
  std::vector<std::string> lines;
  for (const NmeaEvent& e : events) {
    switch (e.kind) {
      case NmeaEventKind::Sentence:
        lines.push_back("sentence " + e.text);
        break;
      case NmeaEventKind::ValidFix:
        lines.push_back("fix " + std::to_string(e.lat) + " " + std::to_string(e.lon) + " " +
                        std::to_string(e.SOG) + " " + std::to_string(e.COG));
        break;
      case NmeaEventKind::FixLoss:
        lines.push_back("fixloss");
        break;
      case NmeaEventKind::FixProgress:
        lines.push_back("progress " + e.text + " " + std::to_string(e.number));
        break;
      case NmeaEventKind::FixQuality:
        lines.push_back("quality " + e.text + " " + std::to_string(e.number));
        break;
      case NmeaEventKind::Error:
        lines.push_back("error " + e.text);
        break;
    }
  }
  return lines;
}

using Lines = std::vector<std::string>;
const std::string kRmc =
    Sentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");

TEST(NmeaProcessorTest, ValidRmcRaisesSentenceThenFix) {
  NmeaProcessor p;
  EXPECT_EQ(Describe(p.Process(kRmc)),
            Lines({"sentence GPRMC", "fix 48.117300 11.516667 22.400000 84.400000"}));
  // The raw text of the last accepted sentence is kept, and its first field is the sentence type.
  EXPECT_EQ(p.NmeaSentence(), kRmc);
  EXPECT_EQ(p.fields()[0], "GPRMC");
}

// The first GSA and GGA set up a 3D fix of quality 1, so the later sentences show how the fix is
// lost or changes.
TEST(NmeaProcessorTest, EventsComeInTheirFixedOrder) {
  NmeaProcessor p;
  (void)p.Process(Sentence("GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1"));
  (void)p.Process(Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
  // A GSA that loses the fix: loss first, then the sentence, then the new dimension.
  EXPECT_EQ(Describe(p.Process(Sentence("GNGSA,A,1,,,,,,,,,,,,,,,"))),
            Lines({"fixloss", "sentence GNGSA", "progress Fix not available 1"}));
  // A GGA that fails after its quality changed: the error replaces the sentence event.
  EXPECT_EQ(Describe(p.Process(Sentence("GNGGA,1,2,N,3,E,4,08,0.9,545.4,,,,,"))),
            Lines({"error GPGGA is invalid", "quality -- 4"}));
  // Quality 0 after a valid quality 4 loses the fix, so fixloss comes before the sentence event.
  EXPECT_EQ(Describe(p.Process(Sentence("GPGGA,1,2,N,3,E,0,08,,,,,,,"))),
            Lines({"fixloss", "sentence GPGGA", "quality Fix Not Valid 0"}));
}

TEST(NmeaProcessorTest, SpecialCases) {
  struct Case {
    std::string input;
    Lines events;
  };
  // The first line carries a wrong checksum on an otherwise valid RMC. An empty line fails the
  // same checksum test. GSV and unknown talkers raise only the sentence event. Status V with no
  // earlier fix raises no fixloss.
  const std::vector<Case> cases = {
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a",
       {"error Checksum failed"}},
      {"", {"error Checksum failed"}},
      {Sentence("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00"),
       {"sentence GPGSV"}},
      // A talker outside the list is accepted without decoding.
      {Sentence("IIRMC,123519,A,4807.038,N,01131.000,E,1,2,230394,,"), {"sentence IIRMC"}},
      // Failed RMCs report with the classic text whatever the talker, and give no fix.
      {Sentence("GNRMC,123519,A,48X7.038,N,01131.000,E,1,2,230394,,"), {"error GPRMC is invalid"}},
      {Sentence("GPRMC,123519,V,,,,,,,230394,,"), {"sentence GPRMC"}},
  };
  for (const Case& c : cases) {
    NmeaProcessor p;
    EXPECT_EQ(Describe(p.Process(c.input)), c.events) << c.input;
  }
}

TEST(NmeaProcessorTest, StatusVAfterAFixLosesIt) {
  NmeaProcessor p;
  (void)p.Process(kRmc);
  // Only a fix that was valid can be lost, which is why this status V raises fixloss when the one
  // in the special cases did not.
  EXPECT_EQ(Describe(p.Process(Sentence("GNRMC,123520,V,,,,,,,230394,,"))),
            Lines({"fixloss", "sentence GNRMC"}));
  // Without a valid fix the latitude text is "--", while the stored latitude stays.
  EXPECT_EQ(p.LatAsStr(), "--");
  // The last position stays.
  EXPECT_NEAR(p.state().latitude, 48.1173, 1e-9);
}

TEST(NmeaProcessorTest, ABadChecksumChangesNothing) {
  NmeaProcessor p;
  (void)p.Process(kRmc);
  (void)p.Process("$GPGGA,1,2,N,3,E,0,08,,,,,,,*00");
  EXPECT_EQ(p.NmeaSentence(), kRmc);
  EXPECT_TRUE(p.state().fixValid);
}

// The same 3D GSA reports progress only the first time. The reset forgets what was last reported,
// so the next GSA reports it again.
TEST(NmeaProcessorTest, ResetFixProgressReportsTheNextQualityAndDimensionAgain) {
  NmeaProcessor p;
  const std::string gsa = Sentence("GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1");
  EXPECT_EQ(Describe(p.Process(gsa)), Lines({"sentence GPGSA", "progress 3D Fix 3"}));
  EXPECT_EQ(Describe(p.Process(gsa)), Lines({"sentence GPGSA"}));
  p.ResetFixProgress();
  EXPECT_EQ(Describe(p.Process(gsa)), Lines({"sentence GPGSA", "progress 3D Fix 3"}));
}

TEST(NmeaProcessorTest, UnitsOfTheFix) {
  struct Case {
    TFloatUnits pos;
    TUnits speed;
    double lat, sog;
  };
  const Case cases[] = {
      {TFloatUnits::Deg, TUnits::Nautical, 48.1173, 22.4},
      {TFloatUnits::Min, TUnits::Statute, 48.1173 * 60, 22.4 * 1.150779},
      {TFloatUnits::Sec, TUnits::Metric, 48.1173 * 3600, 22.4 * 1.852},
      {TFloatUnits::Rad, TUnits::Nautical, 48.1173 * 0.017453292519943295, 22.4},
  };
  // events[1] is the fix that follows the sentence event. Minutes are degrees × 60, seconds × 3600
  // and radians × pi/180. Statute speed is knots × 1.150779 and metric speed is knots × 1.852. The
  // course is never converted.
  for (const Case& c : cases) {
    NmeaProcessor p;
    p.PosUnits = c.pos;
    p.Units = c.speed;
    const auto events = p.Process(kRmc);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_NEAR(events[1].lat, c.lat, 1e-9);
    EXPECT_NEAR(events[1].SOG, c.sog, 1e-9);
    EXPECT_EQ(events[1].COG, 84.4);
  }
}

TEST(NmeaProcessorTest, AltitudeIsFeetUnlessMetricWithMetres) {
  NmeaProcessor p;
  (void)p.Process(Sentence("GPGGA,1,2,N,3,E,1,08,0.9,100.0,M,,,,"));
  // 100 m reads as 328.08 ft unless the units are metric.
  EXPECT_NEAR(p.Altitude(), 328.08, 1e-9);
  p.Units = TUnits::Metric;
  EXPECT_EQ(p.Altitude(), 100.0);
  double h = 0, v = 0, d = 0;
  p.GDOP(h, v, d);
  EXPECT_EQ(h, 0);  // no GSA yet
}

TEST(NmeaPositionTextTest, Layouts) {
  // Zero latitude is shown as south, and zero longitude as west.
  EXPECT_EQ(LatitudeText(0, TStrFormat::DDMMSS), "S 0 00 00");
  EXPECT_EQ(LatitudeText(47.60333, TStrFormat::DDMMmm), "N 47 36.20");
  // 0.60333 degrees is 36.1998 minutes. That gives 36.20 in the minutes layout and 36 minutes 12
  // seconds when rounded to seconds.
  EXPECT_EQ(LatitudeText(47.60333, TStrFormat::DDMMSS), "N 47 36 12");
  EXPECT_EQ(LongitudeText(-122.5, TStrFormat::DDddd), "W 122.5000");
  EXPECT_EQ(LongitudeText(0, TStrFormat::DDddd), "W 0.0000");
  // Beyond 180 east reads as west.
  EXPECT_EQ(LongitudeText(190, TStrFormat::DDMMSS), "W 170 00 00");
  // A longitude too large to reduce reads as "--".
  EXPECT_EQ(LongitudeText(1e300, TStrFormat::DDMMSS), "--");
}

}  // namespace
}  // namespace kestro
