// extract_to_nasr_csv DATA_DIR OUT_DIR: writes the data folder's airports and runways as NASR
// CSV files, for trying kestro-cli import-nasr on known data.
#include <exception>
#include <iostream>

#include "nasr_csv_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: extract_to_nasr_csv DATA_DIR OUT_DIR\n";
    return 2;
  }
  try {
    kestro::nasr_csv::WriteNasrCsv(argv[1], argv[2]);
  } catch (const std::exception& failure) {
    std::cerr << "extract_to_nasr_csv: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
