/*
 * Runs the nmea command on NMEA logs and checks the tab-separated events it prints, one per line,
 * in the order the parser raised them. In the short log, each sentence is announced before what it
 * yields. The GGA sentence with fix quality 0 yields fixloss, printed before that sentence's own
 * line. The last line repeats the RMC sentence with its checksum in lower case and yields only a
 * checksum error. The sample flight must parse without error and reach a known fix, and a missing
 * file gives status 1 with its path on standard error.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace kestro::testing {
namespace {

TEST(NmeaCommandTest, PrintsEveryEventInTheOrderRaised) {
  TempFolder temp;
  temp.Write("log.nmea",
             "$GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1*35\r\n"
             "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"
             "$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,*46\r\n"
             "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a\r\n");
  const CliRun run = RunCliCommand({"nmea", (temp.path() / "log.nmea").string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "sentence\tGPGSA\n"
            "progress\t3D Fix\t3\n"
            "sentence\tGPRMC\n"
            "fix\t48.117300\t11.516667\t22.40\t84.40\n"
            "fixloss\n"
            "sentence\tGPGGA\n"
            "error\tChecksum failed\n");
}

TEST(NmeaCommandTest, TheSampleFlightFlies) {
  const CliRun run =
      RunCliCommand({"nmea", std::string(KESTRO_SOURCE_DIR) + "/data/sample/SUS-STL.nmea"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("error"), std::string::npos);
  EXPECT_NE(run.out.find("fix\t38.662102\t-90.652000\t10.00\t"), std::string::npos);
  EXPECT_NE(run.out.find("quality\tGPS Fix (SPS)\t1\n"), std::string::npos);
}

TEST(NmeaCommandTest, AMissingFileIsReported) {
  const CliRun run = RunCliCommand({"nmea", "/no/such/log.nmea"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("/no/such/log.nmea"), std::string::npos);
}

}  // namespace
}  // namespace kestro::testing
