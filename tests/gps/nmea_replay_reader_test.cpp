/*
 * Checks how ReadNmeaReplay turns a logged NMEA text into timed steps. Each step's bytes are the
 * lines that go out together, with every line end rewritten as CR LF and empty lines dropped. Each
 * step's offset in seconds is read from the time of its RMC sentence.
 */
#include "gps/nmea_replay_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/nmea_checksum.h"

namespace kestro {
namespace {

// Frames a body as "$body*checksum", using the library's own checksum routine.
std::string Line(const std::string& body) {
  return "$" + body + "*" + NmeaChecksumOf(body);
}

std::string Rmc(const char* time) {
  return Line(std::string("GNRMC,") + time + ",A,3839.6,N,09039.0,W,90,45,010624,,");
}

TEST(NmeaReplayReaderTest, LinesGoOutAtTheTimeOfTheirRmc) {
  const std::string gga = Line("GNGGA,235959,3839.6,N,09039.0,W,1,08,0.9,150,M,,,,");
  // The RMC times run 235959.00, then 000001.00 (two seconds on, across midnight), then 000000
  // (earlier, so it stays in the same step), then 000003 (four seconds after the first). That
  // gives steps at 0, 2 and 4 seconds, and the "\r\n\r\n" empty line disappears from step 0.
  const std::string log = gga + "\n" + Rmc("235959.00") + "\r\n" + gga + "\r\n\r\n" +
                          Rmc("000001.00") + "\r" + Rmc("000000") + "\n" + gga + "\n" +
                          Rmc("000003") + "\n";
  const std::vector<NmeaReplayStep> steps = ReadNmeaReplay(log);
  ASSERT_EQ(steps.size(), 3U);
  // Before and with the first RMC, at once; across midnight; an RMC out of order keeps time.
  EXPECT_EQ(steps[0].atSeconds, 0);
  EXPECT_EQ(steps[0].bytes, gga + "\r\n" + Rmc("235959.00") + "\r\n" + gga + "\r\n");
  EXPECT_EQ(steps[1].atSeconds, 2);
  EXPECT_EQ(steps[1].bytes, Rmc("000001.00") + "\r\n" + Rmc("000000") + "\r\n" + gga + "\r\n");
  EXPECT_EQ(steps[2].atSeconds, 4);
}

TEST(NmeaReplayReaderTest, ALogWithoutTimesGoesOutAtOnce) {
  // A log with no RMC time goes out as one step at 0 with its LF endings made CR LF. An empty log
  // gives no step at all.
  const auto steps = ReadNmeaReplay("garbage\n$GPGSV,1*00\n");
  ASSERT_EQ(steps.size(), 1U);
  EXPECT_EQ(steps[0].atSeconds, 0);
  EXPECT_EQ(steps[0].bytes, "garbage\r\n$GPGSV,1*00\r\n");
  EXPECT_TRUE(ReadNmeaReplay("").empty());
}

}  // namespace
}  // namespace kestro
