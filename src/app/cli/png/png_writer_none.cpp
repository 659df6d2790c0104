/*
 * Without Qt, PNG writing always fails, with a reason that names the path and suggests a BMP.
 */
#include "app/cli/png/png_writer.h"

namespace kestro::cli {

std::string WriteChartImagePng(const ChartImage& /*image*/, const std::filesystem::path& path) {
  return "this kestro-cli was built without Qt and cannot write PNG files (" + path.string() +
         "); write a .bmp instead";
}

}  // namespace kestro::cli
