#pragma once

#include <QString>
#include <functional>

namespace kestro {

// The "AirNav Page" and "AirNav Local Fuel" commands of the report and chart windows: they open
// an airport's page or the local fuel page of the web window. The main window hands them to the
// windows that offer the commands; a command that is not set stays disabled.
struct AirNavCommands {
  std::function<void(const QString& identifier)> openAirportPage;
  std::function<void(const QString& identifier)> openLocalFuel;
};

}  // namespace kestro
