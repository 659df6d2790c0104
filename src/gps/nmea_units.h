#pragma once

namespace kestro {

// Layout of LatAsStr / LonAsStr.
enum class TStrFormat { DDMMSS, DDMMmm, DDddd };
// Unit of the latitude and longitude passed with a valid fix.
enum class TFloatUnits { Deg, Min, Sec, Rad };
// Unit system of the speed passed with a valid fix and of the altitude.
enum class TUnits { Nautical, Statute, Metric };

}  // namespace kestro
