/*
 * Builds the full path of each data file from DataFolder and the configured base names, resolving
 * each name through ResolveFileName.
 */
#include "data/data_files.h"

#include "common/text_file.h"

namespace kestro {
namespace {

// An empty DataFolder, as before the settings are applied, resolves in the working folder ".".
std::filesystem::path InFolder(const std::string& folder, const std::string& name) {
  return ResolveFileName(
      folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder), name);
}

}  // namespace

std::filesystem::path DataFiles::FacilitiesFile() const {
  return InFolder(DataFolder, facilitiesBaseName + "." + facilitiesExtension);
}
std::filesystem::path DataFiles::RunwaysFile() const {
  return InFolder(DataFolder, runwaysBaseName + "." + runwaysExtension);
}
std::filesystem::path DataFiles::NameIndexFile() const {
  // Index files are named after the extract base name: base "NfdcFacilities" gives
  // "NfdcFacilities.NameIndex.txt".
  return InFolder(DataFolder, facilitiesBaseName + ".NameIndex.txt");
}
std::filesystem::path DataFiles::LonIndexFile() const {
  return InFolder(DataFolder, facilitiesBaseName + ".LonIndex.txt");
}
std::filesystem::path DataFiles::RunwayIndexFile() const {
  return InFolder(DataFolder, runwaysBaseName + ".IDIndex.txt");
}
std::filesystem::path DataFiles::FboFile() const {
  return InFolder(DataFolder, fboBaseName + ".CSV");
}
std::filesystem::path DataFiles::GpsLogFile() const {
  return InFolder(DataFolder, gpsLogFileName);
}

}  // namespace kestro
