#pragma once

#include <filesystem>
#include <string>

namespace kestro {

// The data folder and the names of the files the program keeps in it. File names are found by
// their exact name first and otherwise without regard to letter case.
struct DataFiles {
  std::string facilitiesBaseName = "NfdcFacilities";
  std::string facilitiesExtension = "xls";
  std::string runwaysBaseName = "NfdcRunways";
  std::string runwaysExtension = "xls";
  std::string fboBaseName = "KSFBO";
  std::string chartConfigFileName = "MapConfig.ini";
  std::string gpsLogFileName = "GPSLOG.TXT";

  // Always ends in "/" once the settings are applied; empty before.
  std::string DataFolder;

  [[nodiscard]] std::filesystem::path FacilitiesFile() const;
  [[nodiscard]] std::filesystem::path RunwaysFile() const;
  [[nodiscard]] std::filesystem::path NameIndexFile() const;
  [[nodiscard]] std::filesystem::path LonIndexFile() const;
  [[nodiscard]] std::filesystem::path RunwayIndexFile() const;
  [[nodiscard]] std::filesystem::path FboFile() const;
  [[nodiscard]] std::filesystem::path GpsLogFile() const;
};

}  // namespace kestro
