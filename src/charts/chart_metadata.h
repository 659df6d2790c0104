#pragma once

#include <string>
#include <vector>

#include "charts/chart_file.h"

namespace kestro {

// The import of a chart's published metadata page "<name>.htm" into the calibration boxes: the
// edition date and the projection's parallels, central meridian and origin latitude, read line by
// line as charts/metadata_page.h reads a page.

struct MetadataImport {
  bool whole = true;
  std::string message;  // why the import stopped
};

// "Ending_Date" fills MapDate (month/day/year, or YYYYMMDD digits), each "Standard_Parallel"
// fills MapSTP1 while it holds 0 and MapSTP2 after, "Longitude_of_Central_Meridian" MapCMer and
// "Latitude_of_Projection_Origin" MapLOPO. Stops at a MapSTP1 that holds no number.
MetadataImport ImportChartMetadata(const std::vector<std::string>& lines, ChartFileModel& model);

// The same from the page of the chart named in MapFileName; a page that cannot be read stops it.
MetadataImport ImportChartMetadataFile(const std::string& dataFolder, ChartFileModel& model);

}  // namespace kestro
