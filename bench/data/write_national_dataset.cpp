// write_national_dataset FOLDER: writes the synthetic national data set into FOLDER and prints
// its known legs, one "FROM TO" pair a line, for scripts that run the command line over them.
#include <exception>
#include <iostream>

#include "data/national_dataset.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_national_dataset FOLDER\n";
    return 2;
  }
  try {
    const kestro::bench::NationalDataset dataset = kestro::bench::WriteNationalDataset(argv[1]);
    for (const auto* leg : {&dataset.leg300NM, &dataset.leg600NM, &dataset.leg1000NM}) {
      std::cout << leg->from.identifier << " " << leg->to.identifier << "\n";
    }
  } catch (const std::exception& failure) {
    std::cerr << "write_national_dataset: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
