#!/usr/bin/env python3
"""Writes data/sample/SUS-STL.nmea: a short recorded flight from Spirit of St Louis (SUS) to
St Louis Lambert (STL) as a receiver of today sends it at 4800 baud, once a second.

The receiver talks as a multi-system one: GNRMC, GNGGA, two GNGSA (GPS and GLONASS satellites),
GPVTG, and every fifth second GPGSV and GLGSV. It starts without a fix (status V, quality 0, fix
type 1), then taxis for two and a half minutes, takes off, climbs to 2500 ft, cruises, descends,
lands and taxis in for two and a half minutes, so the flight log sees a landing at each end.

    python3 tools/sample-nmea/make_sample_nmea.py [OUTPUT]
"""
import math
import sys
from pathlib import Path

SUS = (38.662102, -90.652000, 463.0)  # latitude, longitude, field elevation in feet
STL = (38.748697, -90.370003, 618.0)
START_UTC = (2024, 6, 1, 14, 0, 0)
EARTH_NM = 3440.065


def checksum(body):
    value = 0
    for c in body.encode("ascii"):
        value ^= c
    return "%02X" % value


def sentence(body):
    return "$%s*%s\r\n" % (body, checksum(body))


def course_and_distance(a, b):
    lat1, lon1, lat2, lon2 = map(math.radians, (a[0], a[1], b[0], b[1]))
    d = 2 * math.asin(math.sqrt(math.sin((lat2 - lat1) / 2) ** 2 +
                                math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2))
    y = math.sin(lon2 - lon1) * math.cos(lat2)
    x = math.cos(lat1) * math.sin(lat2) - math.sin(lat1) * math.cos(lat2) * math.cos(lon2 - lon1)
    return (math.degrees(math.atan2(y, x)) + 360) % 360, d * EARTH_NM


def move(point, course, nm):
    lat, lon = math.radians(point[0]), math.radians(point[1])
    d, c = nm / EARTH_NM, math.radians(course)
    lat2 = math.asin(math.sin(lat) * math.cos(d) + math.cos(lat) * math.sin(d) * math.cos(c))
    lon2 = lon + math.atan2(math.sin(c) * math.sin(d) * math.cos(lat),
                            math.cos(d) - math.sin(lat) * math.sin(lat2))
    return math.degrees(lat2), math.degrees(lon2)


def nmea_coordinate(value, lat):
    hemisphere = ("N" if value >= 0 else "S") if lat else ("E" if value >= 0 else "W")
    value = abs(value)
    degrees = int(value)
    minutes = (value - degrees) * 60
    text = ("%02d%07.4f" if lat else "%03d%07.4f") % (degrees, minutes)
    return text, hemisphere


TAXI_OUT = 150  # seconds: long enough for two track lines (one a minute) on the ground
TAXI_IN = 150
ROLL = 20


def speed_profile(total_nm):
    """Ground speed in knots and altitude in feet for each second, until the distance is flown,
    then the taxi in."""
    seconds = []
    flown = 0.0
    t = 0
    climb_end = None
    airborne = TAXI_OUT + ROLL
    while flown < total_nm:
        left = total_nm - flown
        if t < TAXI_OUT:
            speed = 10.0                      # taxi
        elif t < airborne:
            speed = 10 + (t - TAXI_OUT) * 3.5  # take-off roll
        elif left > 4.0:
            speed = min(100.0, 80 + (t - airborne) * 0.5)
        elif left > 0.6:
            speed = 80.0                      # approach
        elif left > 0.1:
            speed = 40.0                      # landing roll
        else:
            speed = 10.0                      # off the runway
        if t < airborne:
            altitude = SUS[2]
        elif left > 4.0:
            climb_end = climb_end or t
            altitude = min(2500.0, SUS[2] + (t - airborne) * 700 / 60.0)
        else:
            altitude = max(STL[2], STL[2] + (left - 0.6) / 3.4 * (2500 - STL[2]))
        seconds.append((speed, altitude))
        flown += speed / 3600.0
        t += 1
    seconds.extend([(6.0, STL[2])] * TAXI_IN)  # taxi in to the ramp
    return seconds


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else (
        Path(__file__).resolve().parents[2] / "data" / "sample" / "SUS-STL.nmea")
    course, total = course_and_distance(SUS, STL)
    profile = speed_profile(total)
    gps_sats = [4, 5, 9, 12, 17, 20, 24, 25]
    glonass_sats = [65, 66, 72, 81, 82]
    lines = []
    y, mo, d, h, mi, s = START_UTC
    position = (SUS[0], SUS[1])
    warmup = 5  # seconds without a fix while the receiver starts
    for t in range(-warmup, len(profile)):
        clock = h * 3600 + mi * 60 + s + t + warmup
        hhmmss = "%02d%02d%02d.00" % (clock // 3600 % 24, clock // 60 % 60, clock % 60)
        date = "%02d%02d%02d" % (d, mo, y % 100)
        if t < 0:
            lines.append(sentence("GNRMC,%s,V,,,,,,,%s,,,N" % (hhmmss, date)))
            lines.append(sentence("GPVTG,,T,,M,,N,,K,N"))
            lines.append(sentence("GNGGA,%s,,,,,0,00,99.99,,,,,," % hhmmss))
            lines.append(sentence("GNGSA,A,1,,,,,,,,,,,,,99.99,99.99,99.99"))
            lines.append(sentence("GNGSA,A,1,,,,,,,,,,,,,99.99,99.99,99.99"))
            continue
        speed, altitude = profile[t]
        if t > 0:
            position = move(position, course, speed / 3600.0)
        lat, ns = nmea_coordinate(position[0], True)
        lon, ew = nmea_coordinate(position[1], False)
        lines.append(sentence("GNRMC,%s,A,%s,%s,%s,%s,%.3f,%.2f,%s,,,A" %
                              (hhmmss, lat, ns, lon, ew, speed, course, date)))
        lines.append(sentence("GPVTG,%.2f,T,,M,%.3f,N,%.3f,K,A" %
                              (course, speed, speed * 1.852)))
        lines.append(sentence("GNGGA,%s,%s,%s,%s,%s,1,%02d,0.92,%.1f,M,-32.1,M,," %
                              (hhmmss, lat, ns, lon, ew,
                               len(gps_sats) + len(glonass_sats), altitude / 3.2808)))
        fields = lambda sats: ",".join(["%02d" % n for n in sats] + [""] * (12 - len(sats)))
        lines.append(sentence("GNGSA,A,3,%s,1.61,0.92,1.32" % fields(gps_sats)))
        lines.append(sentence("GNGSA,A,3,%s,1.61,0.92,1.32" % fields(glonass_sats)))
        if t % 5 == 0:
            for talker, sats in (("GP", gps_sats), ("GL", glonass_sats)):
                pages = (len(sats) + 3) // 4
                for page in range(pages):
                    chunk = sats[page * 4:page * 4 + 4]
                    views = ",".join("%02d,%02d,%03d,%02d" % (n, 20 + n % 50, (n * 37) % 360,
                                                               30 + n % 15) for n in chunk)
                    lines.append(sentence("%sGSV,%d,%d,%02d,%s" %
                                          (talker, pages, page + 1, len(sats), views)))
    out.write_bytes("".join(lines).encode("ascii"))
    print("%s: %d lines, %d s of flight, %.1f NM on course %03.0f" %
          (out, len(lines), len(profile), total, course))


if __name__ == "__main__":
    main()
