#!/usr/bin/env python3
"""Draws synthetic, already calibrated sample charts for the sample data folder data/sample/.

Each chart is an 8-bit palette BMP drawn in a Lambert conformal conic projection computed with PROJ
(through pyproj), with its chart file "<name>.ini" ([MapInfo], calibrated), its metadata page
"<name>.htm" and a truth file "<name>.truth.csv" that lists the true pixel of every graticule
intersection inside the image. One chart is left without a chart file, so that Kestro offers it
as a chart still to be configured. A MapConfig.ini with one section per chart series is written too.

The charts are synthetic (made-up terrain, approximate rivers and lakes, the sample airports):
never use them for navigation.

Usage:
  make_sample_charts.py [--out DIR] [--data DIR]   draw the charts into DIR (default data/sample)
  make_sample_charts.py --check DIR                re-read and verify the charts in DIR
  make_sample_charts.py --list-outputs             print the names of the files it writes

Needs the Debian packages python3-pyproj, python3-numpy and python3-pil.
"""

import argparse
import math
import os
import random
import struct
import sys
from pathlib import Path

import numpy as np
import pyproj
from PIL import Image, ImageDraw, ImageFont

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
DEFAULT_FOLDER = REPO / "data" / "sample"

# The ellipsoid of Kestro's chart model: a = 6378137 m and e^2 = 0.00669438 exactly, given to PROJ
# as the inverse flattening that yields that e^2.
SEMI_MAJOR = 6378137.0
E2 = 0.00669438
INVERSE_FLATTENING = 1.0 / (1.0 - math.sqrt(1.0 - E2))
STD_PARALLELS = (33.0, 45.0)
SEED = 20261126

# Palette indices. The palette has 256 entries; the unused ones are black.
WHITE, BLACK = 0, 1
TERRAIN = [2, 3, 4, 5, 6]          # hypsometric tints, low to high
WATER, SHORE = 7, 8
GRID = 9
VFR, TOWERED = 10, 11            # airport symbols: magenta without a tower, blue with one
RUNWAY, CITY, TITLE, PAVED, GREY = 12, 13, 14, 15, 16
COLOURS = {
    WHITE: (255, 255, 255), BLACK: (0, 0, 0),
    2: (203, 226, 186), 3: (220, 233, 190), 4: (238, 237, 200), 5: (234, 221, 182),
    6: (222, 203, 166),
    WATER: (167, 209, 236), SHORE: (52, 125, 196), GRID: (35, 35, 35),
    VFR: (150, 40, 120), TOWERED: (25, 75, 160), RUNWAY: (70, 70, 70), CITY: (252, 226, 112),
    TITLE: (20, 40, 95), PAVED: (205, 205, 205), GREY: (160, 160, 160),
}
TERRAIN_STEPS_FT = [650, 900, 1150, 1450]   # upper bounds of the first four tints


class Chart:
    def __init__(self, name, kind, title, box, cmer, lopo, scale, date, begin, edition,
                 configured=True, grid=0.5, margins=(50, 84, 50, 44)):
        self.name = name
        self.kind = kind                  # "sectional", "tac" or "diagram"
        self.title = title
        self.lat_bottom, self.lon_left, self.lat_top, self.lon_right = box
        self.cmer, self.lopo = cmer, lopo
        self.scale = scale                # pixels per projected metre, exact in 6 decimals
        self.date = date                  # (year, month, day) of the edition: MapDate, Ending_Date
        self.begin = begin
        self.edition = edition
        self.configured = configured      # False: image and metadata page only
        self.grid = grid                  # graticule spacing: drawn, GridIncrement, truth file
        self.margins = margins            # left, top, right, bottom collar in pixels


CHARTS = [
    Chart("St Louis 101 North", "sectional", "ST. LOUIS SECTIONAL AERONAUTICAL CHART - NORTH HALF",
          (38.0, -96.0, 40.0, -88.0), -91.5, 39.0, 0.004, (2026, 6, 4), (2026, 4, 9), 101),
    Chart("St Louis 102 North", "sectional", "ST. LOUIS SECTIONAL AERONAUTICAL CHART - NORTH HALF",
          (38.0, -95.0, 40.0, -87.0), -91.0, 39.0, 0.004, (2026, 11, 26), (2026, 10, 1), 102),
    Chart("St Louis 102 South", "sectional", "ST. LOUIS SECTIONAL AERONAUTICAL CHART - SOUTH HALF",
          (36.0, -95.0, 38.0, -87.0), -90.5, 37.0, 0.004, (2026, 11, 26), (2026, 10, 1), 102),
    Chart("St Louis TAC 88", "tac", "ST. LOUIS TERMINAL AREA CHART",
          (38.0, -91.2, 39.2, -89.6), -90.4, 38.6, 0.008, (2026, 12, 24), (2026, 10, 29), 88),
    Chart("SUS-AD1", "diagram", "SPIRIT OF ST LOUIS (SUS) AIRPORT DIAGRAM",
          (38.650, -90.670, 38.675, -90.635), -90.65, 38.66, 0.4, (2026, 11, 26), (2026, 10, 1), 1,
          grid=0.005, margins=(70, 84, 70, 44)),
    Chart("Kansas City 99 North", "sectional",
          "KANSAS CITY SECTIONAL AERONAUTICAL CHART - NORTH HALF",
          (38.0, -97.0, 40.0, -93.0), -95.0, 39.0, 0.004, (2026, 10, 1), (2026, 8, 6), 99,
          configured=False),
]

# Approximate courses of the big rivers, (lat, lon) from upstream to downstream, and a width in
# metres. Drawn with a made-up meander; good enough to recognise the region, nothing more.
RIVERS = [
    (700, [(41.0, -91.05), (40.40, -91.38), (39.94, -91.42), (39.70, -91.36), (39.40, -90.93),
           (39.10, -90.70), (38.95, -90.45), (38.88, -90.18), (38.80, -90.12), (38.63, -90.18),
           (38.45, -90.30), (38.20, -90.36), (37.95, -90.03), (37.72, -89.68), (37.31, -89.52),
           (37.00, -89.17), (36.58, -89.53), (36.10, -89.65), (35.70, -89.90), (35.15, -90.07)]),
    (450, [(40.30, -95.60), (39.85, -95.10), (39.55, -95.12), (39.10, -94.60), (39.20, -94.20),
           (39.25, -93.50), (39.20, -92.85), (38.98, -92.56), (38.58, -92.17), (38.70, -91.44),
           (38.56, -91.01), (38.70, -90.75), (38.78, -90.48), (38.82, -90.12)]),
    (350, [(40.70, -89.60), (40.30, -90.05), (39.95, -90.55), (39.40, -90.60), (38.97, -90.45)]),
    (800, [(38.25, -85.75), (37.90, -86.80), (38.00, -87.20), (37.97, -87.57), (37.80, -87.90),
           (37.68, -88.15), (37.30, -88.40), (37.08, -88.60), (37.00, -89.17)]),
    (250, [(39.15, -88.10), (38.70, -87.70), (38.20, -87.80), (37.80, -88.00)]),
    (250, [(37.80, -94.20), (38.10, -93.60), (38.20, -93.00), (38.15, -92.60), (38.58, -92.17)]),
]

# Lakes: centre, half length and half width in km, direction of the long axis (degrees from north).
LAKES = [
    (38.15, -92.65, 14, 3.0, 70), (38.22, -93.40, 15, 3.0, 150), (38.66, -89.32, 9, 3.0, 85),
    (38.07, -88.96, 7, 2.5, 10), (36.60, -93.35, 15, 2.5, 100), (36.45, -92.80, 15, 3.0, 80),
    (36.85, -88.15, 28, 3.0, 5), (39.45, -88.75, 9, 2.0, 40), (39.50, -91.70, 9, 2.0, 120),
    (39.40, -94.55, 6, 2.0, 30), (37.88, -93.30, 8, 2.0, 160), (38.35, -90.35, 1.2, 0.8, 0),
]

# Towns drawn as a yellow built-up area: centre, radius in km, name.
CITIES = [
    (38.63, -90.25, 15, "ST LOUIS"), (39.10, -94.58, 15, "KANSAS CITY"),
    (37.20, -93.29, 8, "SPRINGFIELD"), (38.95, -92.33, 6, "COLUMBIA"),
    (39.80, -89.65, 7, "SPRINGFIELD"), (37.97, -87.57, 7, "EVANSVILLE"),
    (37.31, -89.52, 4, "CAPE GIRARDEAU"), (38.58, -92.17, 4, "JEFFERSON CITY"),
    (37.08, -88.60, 4, "PADUCAH"), (39.84, -88.95, 6, "DECATUR"), (39.94, -91.41, 4, "QUINCY"),
    (37.08, -94.51, 5, "JOPLIN"), (38.52, -89.98, 5, "BELLEVILLE"), (37.73, -89.22, 3, "CARBONDALE"),
    (36.33, -94.12, 5, "ROGERS"), (36.06, -94.16, 6, "FAYETTEVILLE"), (36.53, -87.36, 5, "CLARKSVILLE"),
    (39.72, -91.36, 3, "HANNIBAL"), (38.71, -93.23, 3, "SEDALIA"), (39.77, -94.85, 5, "ST JOSEPH"),
]


# ------------------------------------------------------------------------------------------------
# Projection and placement on the image

def proj_string(chart):
    return ("+proj=lcc +lat_1=%r +lat_2=%r +lat_0=%r +lon_0=%r +x_0=0 +y_0=0 +a=%r +rf=%r "
            "+units=m +no_defs" % (STD_PARALLELS[0], STD_PARALLELS[1], chart.lopo, chart.cmer,
                                   SEMI_MAJOR, INVERSE_FLATTENING))


class Placement:
    """Image pixel = uniform scale of the chart's projected metres, not rotated (north-up at the
    chart's central meridian). Columns count from the left edge, rows from the top edge, pixel
    centres at whole numbers. The corner (LatBottom, LonLeft) falls on a whole pixel."""

    def __init__(self, chart):
        self.chart = chart
        self.proj = pyproj.Proj(proj_string(chart))
        s = chart.scale
        self.x0, self.y0 = self.proj(chart.lon_left, chart.lat_bottom)
        lats, lons = box_outline(chart, 400)
        x, y = self.proj(lons, lats)
        u, v = s * (x - self.x0), s * (y - self.y0)   # pixels right of and above the corner
        left, top, right, bottom = chart.margins
        self.x_left = left + math.ceil(-u.min())
        self.row_corner = top + math.ceil(v.max())
        self.width = self.x_left + math.ceil(u.max()) + right + 1
        self.height = self.row_corner + math.ceil(-v.min()) + bottom + 1
        self.y_bottom = self.height - self.row_corner

    def to_pixel(self, lat, lon):
        x, y = self.proj(lon, lat)
        s = self.chart.scale
        return self.x_left + s * (np.asarray(x) - self.x0), self.row_corner - s * (np.asarray(y) - self.y0)

    def to_latlon(self, col, row):
        s = self.chart.scale
        x = self.x0 + (np.asarray(col, dtype=float) - self.x_left) / s
        y = self.y0 + (self.row_corner - np.asarray(row, dtype=float)) / s
        lon, lat = self.proj(x, y, inverse=True)
        return lat, lon

    def rotate(self):
        """The angle by which the image turns the grid of the LCC whose central meridian is
        LonLeft: both cones are the same, turned about the apex by n * (CM - LonLeft)."""
        return math.degrees(cone_constant() * math.radians(self.chart.cmer - self.chart.lon_left))


def cone_constant():
    """n of the Lambert cone with the two standard parallels (the same formula PROJ uses)."""
    e = math.sqrt(E2)

    def m(phi):
        return math.cos(phi) / math.sqrt(1 - E2 * math.sin(phi) ** 2)

    def t(phi):
        ratio = (1 - e * math.sin(phi)) / (1 + e * math.sin(phi))
        return math.tan(math.pi / 4 - phi / 2) / ratio ** (e / 2)

    p1, p2 = (math.radians(p) for p in STD_PARALLELS)
    return (math.log(m(p1)) - math.log(m(p2))) / (math.log(t(p1)) - math.log(t(p2)))


def box_outline(chart, steps):
    f = np.linspace(0.0, 1.0, steps)
    lat_b, lat_t, lon_l, lon_r = chart.lat_bottom, chart.lat_top, chart.lon_left, chart.lon_right
    lats = np.concatenate([np.full(steps, lat_b), lat_b + f * (lat_t - lat_b),
                           np.full(steps, lat_t), lat_t - f * (lat_t - lat_b)])
    lons = np.concatenate([lon_l + f * (lon_r - lon_l), np.full(steps, lon_r),
                           lon_r - f * (lon_r - lon_l), np.full(steps, lon_l)])
    return lats, lons


def graticule(chart):
    """Multiples of the grid spacing from the bottom-left corner to the top-right one."""
    g = chart.grid

    def steps(lo, hi):
        first, last = math.ceil(lo / g - 1e-9), math.floor(hi / g + 1e-9)
        return [round(k * g, 6) for k in range(first, last + 1)]

    return steps(chart.lat_bottom, chart.lat_top), steps(chart.lon_left, chart.lon_right)


def truth_points(chart, place):
    """Every graticule intersection inside the image, with its pixel from PROJ."""
    g = chart.grid
    corners_lat, corners_lon = place.to_latlon([0, place.width - 1, 0, place.width - 1],
                                               [0, 0, place.height - 1, place.height - 1])
    lat_lo, lat_hi = math.floor(min(corners_lat) - 1), math.ceil(max(corners_lat) + 1)
    lon_lo, lon_hi = math.floor(min(corners_lon) - 1), math.ceil(max(corners_lon) + 1)
    points = []
    for i in range(round(lat_lo / g), round(lat_hi / g) + 1):
        for j in range(round(lon_lo / g), round(lon_hi / g) + 1):
            lat, lon = round(i * g, 6), round(j * g, 6)
            x, y = place.to_pixel(lat, lon)
            x, y = float(x), float(y)
            if 0 <= x <= place.width - 1 and 0 <= y <= place.height - 1:
                points.append((lat, lon, x, y))
    return points


# ------------------------------------------------------------------------------------------------
# Kestro's chart model, written out plainly: used only to verify the calibration values against
# PROJ, never to draw or to compute the truth.

def model_pixel(cal, lat, lon):
    """LatLonToPixel of the chart model before and after rounding: (x, y, X, Y)."""
    e = math.sqrt(E2)
    rad = math.pi / 180

    def m(phi):
        return math.cos(phi) / math.sqrt(1 - E2 * math.sin(phi) ** 2)

    def t(phi):
        ratio = (1 - e * math.sin(phi)) / (1 + e * math.sin(phi))
        return math.tan(math.pi / 4 - phi / 2) / ratio ** (e / 2)

    p1, p2 = cal["StdParallel1"] * rad, cal["StdParallel2"] * rad
    p0, l0 = cal["LatBottom"] * rad, cal["LonLeft"] * rad
    n = (math.log(m(p1)) - math.log(m(p2))) / (math.log(t(p1)) - math.log(t(p2)))
    big_f = m(p1) / (n * t(p1) ** n)
    rho0 = SEMI_MAJOR * big_f * t(p0) ** n
    rho = SEMI_MAJOR * big_f * t(lat * rad) ** n
    theta = n * (lon * rad - l0)
    x, y = rho * math.sin(theta), rho0 - rho * math.cos(theta)
    cx, cy = cal["XLeft"], cal["YBottom"]
    x, y = x * cal["Scale"] + cx, y * cal["Scale"] + cy
    a = -cal["Rotate"] * math.pi / 180
    dx, dy = x - cx, y - cy
    x, y = dx * math.cos(a) - dy * math.sin(a) + cx, dy * math.cos(a) + dx * math.sin(a) + cy
    return x, cal["ImageHeight"] - y, round(x), cal["ImageHeight"] - round(y)


def check_model(name, cal, points):
    """Fails when the model with these calibration values misses a true pixel by more than
    1 pixel (after the model's rounding); returns the largest error before rounding."""
    worst = 0.0
    for lat, lon, x, y in points:
        mx, my, X, Y = model_pixel(cal, lat, lon)
        if abs(X - x) > 1.0 or abs(Y - y) > 1.0:
            sys.exit("%s: the calibration puts %.6f,%.6f at pixel %d,%d, the truth is %.3f,%.3f"
                     % (name, lat, lon, X, Y, x, y))
        worst = max(worst, abs(mx - x), abs(my - y))
    return worst


# ------------------------------------------------------------------------------------------------
# Drawing

def palette_bytes():
    data = bytearray(768)
    for index, (r, g, b) in COLOURS.items():
        data[3 * index:3 * index + 3] = bytes((r, g, b))
    return bytes(data)


def elevation_ft(lat, lon):
    """A smooth made-up terrain: rising to the west, the Ozark plateau, a few hills, and waves."""
    rng = np.random.default_rng(SEED)
    feet = 430 + 55 * np.maximum(0.0, -lon - 88.5)
    feet = feet + 850 * np.exp(-(((lat - 37.1) / 1.0) ** 2 + ((lon + 92.4) / 1.9) ** 2))
    feet = feet + 380 * np.exp(-(((lat - 37.55) / 0.25) ** 2 + ((lon + 88.7) / 0.9) ** 2))
    feet = feet + 300 * np.exp(-(((lat - 37.6) / 0.5) ** 2 + ((lon + 90.6) / 0.45) ** 2))
    for _ in range(14):
        k = rng.uniform(1.0, 4.5)
        angle = rng.uniform(0, math.pi)
        phase = rng.uniform(0, 2 * math.pi)
        amplitude = rng.uniform(35, 110)
        feet = feet + amplitude * np.sin(k * (math.cos(angle) * lat + math.sin(angle) * lon) + phase)
    return feet


def terrain(place):
    """Palette indices of the map: tints inside the chart box, white collar outside it."""
    chart = place.chart
    cols, rows = np.meshgrid(np.arange(place.width), np.arange(place.height))
    lat, lon = place.to_latlon(cols.ravel(), rows.ravel())
    lat, lon = lat.reshape(cols.shape), lon.reshape(cols.shape)
    inside = ((lat >= chart.lat_bottom) & (lat <= chart.lat_top) &
              (lon >= chart.lon_left) & (lon <= chart.lon_right))
    if chart.kind == "diagram":
        pixels = np.full(cols.shape, WHITE, dtype=np.uint8)
    else:
        level = np.digitize(elevation_ft(lat, lon), TERRAIN_STEPS_FT)
        pixels = np.asarray(TERRAIN, dtype=np.uint8)[level]
        pixels[~inside] = WHITE
    return pixels, inside


def smooth_path(points, rng, wiggle_deg):
    """Catmull-Rom through the points, with a gentle made-up meander, about 60 points a degree."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = (np.asarray(p, dtype=float) for p in pts[i - 1:i + 3])
        steps = max(4, int(60 * math.hypot(*(p2 - p1))))
        for k in range(steps):
            t = k / steps
            out.append(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t
                              + (-p0 + 3 * p1 - 3 * p2 + p3) * t ** 3))
    out.append(np.asarray(points[-1], dtype=float))
    path = np.asarray(out)
    if wiggle_deg:
        along = np.cumsum(np.r_[0, np.hypot(*np.diff(path, axis=0).T)])
        phase1, phase2 = rng.uniform(0, 6.3), rng.uniform(0, 6.3)
        offset = wiggle_deg * (np.sin(along * 23 + phase1) + 0.5 * np.sin(along * 57 + phase2))
        d = np.gradient(path, axis=0)
        norm = np.hypot(d[:, 0], d[:, 1]) + 1e-12
        path = path + np.c_[-d[:, 1] / norm, d[:, 0] / norm] * offset[:, None]
    return path


def polyline(place, latlons):
    x, y = place.to_pixel(latlons[:, 0], latlons[:, 1])
    return [(float(a), float(b)) for a, b in zip(x, y)]


def blob(place, lat, lon, half_len_km, half_wid_km, bearing_deg, rng, roughness):
    """A wobbly ellipse on the ground, as a pixel polygon."""
    k = np.arange(72) * (2 * math.pi / 72)
    phase3, phase7 = rng.uniform(0, 6.3), rng.uniform(0, 6.3)
    wobble = 1 + roughness * (0.6 * np.sin(3 * k + phase3) + 0.4 * np.sin(7 * k + phase7))
    along, across = half_len_km * np.cos(k) * wobble, half_wid_km * np.sin(k) * wobble
    b = math.radians(bearing_deg)
    north = along * math.cos(b) - across * math.sin(b)
    east = along * math.sin(b) + across * math.cos(b)
    lats = lat + north / 111.2
    lons = lon + east / (111.2 * math.cos(math.radians(lat)))
    return polyline(place, np.c_[lats, lons])


def text_size(font, text):
    box = font.getbbox(text)
    return box[2] - box[0], box[3] - box[1]


def draw_text(image, xy, text, colour, font, zoom=1):
    """Text in the default bitmap font, optionally enlarged by a whole factor."""
    w, h = text_size(font, text)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((0, 0), text, fill=255, font=font)
    if zoom != 1:
        w, h = w * zoom, h * zoom
        mask = mask.resize((w, h), Image.NEAREST)
    x, y = int(round(xy[0])), int(round(xy[1]))
    image.paste(colour, (x, y, x + w, y + h), mask)
    return w, h


def draw_water(draw, place, rng):
    s = place.chart.scale
    for lat, lon, half_len, half_wid, bearing in LAKES:
        poly = blob(place, lat, lon, half_len, half_wid, bearing, rng, 0.18)
        draw.polygon(poly, fill=WATER, outline=SHORE)
    for width_m, points in RIVERS:
        path = smooth_path(points, rng, 0.015)
        width = max(1, int(round(width_m * s)))
        line = polyline(place, path)
        if width >= 3:
            draw.line(line, fill=SHORE, width=width + 2, joint="curve")
            draw.line(line, fill=WATER, width=width, joint="curve")
        else:
            draw.line(line, fill=SHORE, width=width, joint="curve")


def draw_cities(draw, place, rng):
    for lat, lon, radius, name in CITIES:
        poly = blob(place, lat, lon, radius, radius * 0.8, rng.uniform(0, 180), rng, 0.22)
        draw.polygon(poly, fill=CITY)


def draw_city_names(image, place, font):
    for lat, lon, radius, name in CITIES:
        x, y = place.to_pixel(lat, lon)
        w, h = text_size(font, name)
        draw_text(image, (x - w / 2, y + radius * 1000 * place.chart.scale * 0.8 + 2), name, BLACK, font)


def tick(draw, place, lat, lon, dlat, dlon, length):
    x0, y0 = place.to_pixel(lat, lon)
    x1, y1 = place.to_pixel(lat + dlat, lon + dlon)
    dx, dy = float(x1 - x0), float(y1 - y0)
    norm = math.hypot(dx, dy)
    dx, dy = dx / norm * length, dy / norm * length
    draw.line([(float(x0) - dx, float(y0) - dy), (float(x0) + dx, float(y0) + dy)], fill=GRID)


def draw_graticule(draw, place):
    chart = place.chart
    lats, lons = graticule(chart)
    n = 200
    colour = GREY if chart.kind == "diagram" else GRID
    for lat in lats:
        line = np.c_[np.full(n, lat), np.linspace(chart.lon_left, chart.lon_right, n)]
        draw.line(polyline(place, line), fill=colour)
    for lon in lons:
        line = np.c_[np.linspace(chart.lat_bottom, chart.lat_top, n), np.full(n, lon)]
        draw.line(polyline(place, line), fill=colour)
    if chart.kind == "diagram":
        return
    minute = 1 / 60
    for lat in lats:   # minute ticks along the parallels, longer every ten minutes
        k0, k1 = math.ceil(chart.lon_left * 60), math.floor(chart.lon_right * 60)
        for k in range(k0, k1 + 1):
            tick(draw, place, lat, k / 60, minute, 0, 5 if k % 10 == 0 else 2.5)
    for lon in lons:
        k0, k1 = math.ceil(chart.lat_bottom * 60), math.floor(chart.lat_top * 60)
        for k in range(k0, k1 + 1):
            tick(draw, place, k / 60, lon, 0, minute, 5 if k % 10 == 0 else 2.5)


def load_airports(folder):
    """Identifier, name, city, position, elevation and tower of every sample airport."""
    airports = {}
    lines = (folder / "NfdcFacilities.xls").read_text(encoding="latin-1").splitlines()
    for line in lines[1:]:
        f = line.split("\t")
        lat = float(f[23][:-1]) / 3600 * (1 if f[23].endswith("N") else -1)
        lon = float(f[25][:-1]) / 3600 * (-1 if f[25].endswith("W") else 1)
        airports[f[0]] = {"site": f[0], "id": f[2], "city": f[10], "name": f[11], "lat": lat,
                          "lon": lon, "elev": f[27], "tower": f[73] == "Y"}
    return airports


def load_runways(folder, site):
    runways = []
    lines = (folder / "NfdcRunways.xls").read_text(encoding="latin-1").splitlines()
    for line in lines[1:]:
        f = line.split("\t")
        if f[0] != site:
            continue

        def pos(lat_text, lon_text):
            return (float(lat_text[:-1]) / 3600, -float(lon_text[:-1]) / 3600)

        runways.append({"id": f[2], "length": int(f[3]), "width": int(f[4] or 75),
                        "base": f[13], "recp": f[48],
                        "base_pos": pos(f[21], f[23]), "recp_pos": pos(f[56], f[58])})
    return runways


def inside_box(chart, lat, lon):
    return chart.lat_bottom < lat < chart.lat_top and chart.lon_left < lon < chart.lon_right


def draw_airports(image, draw, place, airports, font):
    chart = place.chart
    r = 4 if chart.kind == "sectional" else 5
    for a in sorted(airports.values(), key=lambda a: a["id"]):
        if not inside_box(chart, a["lat"], a["lon"]):
            continue
        x, y = place.to_pixel(a["lat"], a["lon"])
        x, y = float(x), float(y)
        colour = TOWERED if a["tower"] else VFR
        draw.ellipse([x - r, y - r, x + r, y + r], outline=colour, width=2)
        for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):   # service ticks
            draw.line([(x + dx * r, y + dy * r), (x + dx * (r + 2), y + dy * (r + 2))], fill=colour)
        label = a["id"] if chart.kind == "sectional" else "%s %s" % (a["id"], a["elev"])
        draw_text(image, (x + r + 3, y - 5), label, colour, font)


def draw_runways(image, draw, place, airports, folder, font):
    chart = place.chart
    s = chart.scale
    for a in airports.values():
        if not inside_box(chart, a["lat"], a["lon"]):
            continue
        for rw in load_runways(folder, a["site"]):
            x0, y0 = map(float, place.to_pixel(*rw["base_pos"]))
            x1, y1 = map(float, place.to_pixel(*rw["recp_pos"]))
            dx, dy = x1 - x0, y1 - y0
            norm = math.hypot(dx, dy)
            ux, uy = dx / norm, dy / norm
            half = max(2.0, rw["width"] * 0.3048 * s / 2)
            px, py = -uy * half, ux * half
            shoulder = 6
            draw.polygon([(x0 - px * shoulder / 2 - ux * 8, y0 - py * shoulder / 2 - uy * 8),
                          (x1 - px * shoulder / 2 + ux * 8, y1 - py * shoulder / 2 + uy * 8),
                          (x1 + px * shoulder / 2 + ux * 8, y1 + py * shoulder / 2 + uy * 8),
                          (x0 + px * shoulder / 2 - ux * 8, y0 + py * shoulder / 2 - uy * 8)], fill=PAVED)
            draw.polygon([(x0 - px, y0 - py), (x1 - px, y1 - py), (x1 + px, y1 + py), (x0 + px, y0 + py)],
                         fill=RUNWAY)
            for end, (ex, ey), sign in ((rw["base"], (x0, y0), -1), (rw["recp"], (x1, y1), 1)):
                w, h = text_size(font, end)
                cx, cy = ex + sign * ux * 22, ey + sign * uy * 22
                draw_text(image, (cx - w, cy - h), end, BLACK, font, zoom=2)
            label = "%s  %d X %d" % (rw["id"], rw["length"], rw["width"])
            w, h = text_size(font, label)
            mx, my = x0 + 0.3 * dx, y0 + 0.3 * dy
            offset = half * shoulder / 2 + 4
            above = (y0 + y1) / 2 < float(place.to_pixel(a["lat"], a["lon"])[1])
            draw_text(image, (mx - w / 2, my - offset - h if above else my + offset), label, BLACK, font)
        x, y = map(float, place.to_pixel(a["lat"], a["lon"]))
        draw.ellipse([x - 6, y - 6, x + 6, y + 6], outline=BLACK, width=2)
        draw.line([(x - 9, y), (x + 9, y)], fill=BLACK)
        draw.line([(x, y - 9), (x, y + 9)], fill=BLACK)
        draw_text(image, (x + 12, y + 10), "ARP  ELEV %s" % a["elev"], BLACK, font)


def angle_label(value, positive, negative, diagram):
    hemisphere = positive if value >= 0 else negative
    value = abs(value)
    if diagram:
        return "%.3f%s" % (value, hemisphere)
    degrees = int(value + 1e-9)
    minutes = int(round((value - degrees) * 60))
    return "%d\u00b0%02d'%s" % (degrees, minutes, hemisphere)


def draw_collar(image, draw, place, font):
    chart = place.chart
    lats, lons = box_outline(chart, 300)
    outline = polyline(place, np.c_[lats, lons])
    draw.line(outline + [outline[0]], fill=BLACK, width=2)
    diagram = chart.kind == "diagram"
    grid_lats, grid_lons = graticule(chart)
    for lat in grid_lats:
        text = angle_label(lat, "N", "S", diagram)
        w, h = text_size(font, text)
        x, y = map(float, place.to_pixel(lat, chart.lon_left))
        draw_text(image, (x - w - 6, y - h / 2), text, BLACK, font)
        x, y = map(float, place.to_pixel(lat, chart.lon_right))
        draw_text(image, (x + 6, y - h / 2), text, BLACK, font)
    for lon in grid_lons:
        text = angle_label(lon, "E", "W", diagram)
        w, h = text_size(font, text)
        x, y = map(float, place.to_pixel(chart.lat_bottom, lon))
        draw_text(image, (x - w / 2, y + 6), text, BLACK, font)
        x, y = map(float, place.to_pixel(chart.lat_top, lon))
        draw_text(image, (x - w / 2, y - h - 6), text, BLACK, font)
    draw_text(image, (12, 8), chart.title, TITLE, font, zoom=2)
    line2 = ("%s EDITION   EFFECTIVE %02d/%02d/%04d   LAMBERT CONFORMAL CONIC, STANDARD PARALLELS"
             " 33 AND 45, CENTRAL MERIDIAN %s" % (ordinal(chart.edition), chart.begin[1],
                                                 chart.begin[2], chart.begin[0],
                                                 angle_label(chart.cmer, "E", "W", False)))
    draw_text(image, (12, 34), line2, TITLE, font)
    draw_text(image, (12, 48), "SYNTHETIC SAMPLE CHART FOR KESTRO - NOT FOR NAVIGATION", VFR, font)


def ordinal(number):
    suffix = "TH" if 10 <= number % 100 <= 20 else {1: "ST", 2: "ND", 3: "RD"}.get(number % 10, "TH")
    return "%d%s" % (number, suffix)


def render(chart, place, airports, folder):
    font = ImageFont.load_default()
    pixels, inside = terrain(place)
    image = Image.fromarray(pixels, "P")
    image.putpalette(palette_bytes())
    draw = ImageDraw.Draw(image)
    if chart.kind == "diagram":
        draw_graticule(draw, place)
        draw_runways(image, draw, place, airports, folder, font)
    else:
        draw_cities(draw, place, random.Random(SEED))
        draw_water(draw, place, random.Random(SEED + 1))
        draw_city_names(image, place, font)
        draw_graticule(draw, place)
        draw_airports(image, draw, place, airports, font)
    pixels = np.asarray(image).copy()
    pixels[~inside] = WHITE      # the collar stays white
    image = Image.fromarray(pixels, "P")
    image.putpalette(palette_bytes())
    draw_collar(image, ImageDraw.Draw(image), place, font)
    return image


# ------------------------------------------------------------------------------------------------
# Files

def atomic_write(path, data):
    tmp = path.with_name(path.name + ".tmp%d" % os.getpid())
    tmp.write_bytes(data)
    os.replace(tmp, path)


def crlf(lines):
    return ("\r\n".join(lines) + "\r\n").encode("latin-1")


def calibration(chart, place):
    """The chart file's values, as texts in the order a new chart file receives them."""
    xr, yr = place.to_pixel(chart.lat_top, chart.lon_right)
    y, m, d = chart.date
    return [
        ("MapFileName", chart.name), ("MapDate", "%02d/%02d/%04d" % (m, d, y)),
        ("MapHeight", "%d" % place.height), ("MapWidth", "%d" % place.width),
        ("MapSTP1", "%.6f" % STD_PARALLELS[0]), ("MapSTP2", "%.6f" % STD_PARALLELS[1]),
        ("MapCMer", "%.6f" % chart.cmer), ("MapLOPO", "%.6f" % chart.lopo),
        ("MapLatBottom", "%.6f" % chart.lat_bottom), ("MapLonLeft", "%.6f" % chart.lon_left),
        ("MapLatTop", "%.6f" % chart.lat_top), ("MapLonRight", "%.6f" % chart.lon_right),
        ("GridIncrement", "%g" % chart.grid),
        ("MapYBottom", "%d" % place.y_bottom), ("MapXLeft", "%d" % place.x_left),
        ("MapYTop", "%d" % (place.height - round(float(yr)))), ("MapXRight", "%d" % round(float(xr))),
        ("MapScale", "%.6f" % chart.scale), ("MapRotate", "%.6f" % place.rotate()),
    ]


def model_values(values):
    """The numbers the chart model reads from chart-file texts."""
    v = dict(values)
    return {"StdParallel1": float(v["MapSTP1"]), "StdParallel2": float(v["MapSTP2"]),
            "LatBottom": float(v["MapLatBottom"]), "LonLeft": float(v["MapLonLeft"]),
            "Scale": float(v["MapScale"]), "Rotate": float(v["MapRotate"]),
            "XLeft": int(v["MapXLeft"]), "YBottom": int(v["MapYBottom"]),
            "ImageHeight": int(v["MapHeight"])}


def series_name(name):
    """The MapConfig.ini section of a chart name (airport diagram, terminal area chart, half)."""
    ad = name.find("AD")
    if ad >= 0 and ad + 1 == len(name) - 2:
        return name
    tac = name.find(" TAC")
    if tac >= 0:
        return name[:tac + 4]
    blank = name.rfind(" ", 0, len(name) - 6)
    return name[:blank] + name[len(name) - 6:]


def metadata_page(chart, place):
    rows, cols = place.height, place.width
    edge_c = np.r_[np.arange(cols), np.full(rows, cols - 1), np.arange(cols), np.zeros(rows)]
    edge_r = np.r_[np.zeros(cols), np.arange(rows), np.full(cols, rows - 1), np.arange(rows)]
    lat, lon = place.to_latlon(edge_c, edge_r)
    kind = {"sectional": "Sectional Aeronautical Chart", "tac": "Terminal Area Chart",
            "diagram": "Airport Diagram"}[chart.kind]
    date = "%04d%02d%02d" % chart.date
    begin = "%04d%02d%02d" % chart.begin
    resolution = 1.0 / chart.scale

    def item(key, value):
        return "<dt><em>%s:</em> %s</dt>" % (key, value)

    return crlf([
        "<html>", "<head>", "<title>%s</title>" % chart.name, "</head>", "<body>",
        "<h1>%s %s (synthetic sample)</h1>" % (chart.name, kind), "<dl>",
        item("Originator", "Kestro sample data"),
        item("Publication_Date", begin),
        item("Title", "%s %s, %s edition" % (chart.name, kind, ordinal(chart.edition).lower())),
        item("Edition", "%d" % chart.edition),
        item("Publisher", "Kestro sample data (synthetic chart, not for navigation)"),
        item("Abstract", "A synthetic chart drawn for trying out and testing Kestro."),
        item("Beginning_Date", begin),
        item("Ending_Date", date),
        item("Currentness_Reference", "publication date"),
        item("West_Bounding_Coordinate", "%.6f" % lon.min()),
        item("East_Bounding_Coordinate", "%.6f" % lon.max()),
        item("North_Bounding_Coordinate", "%.6f" % lat.max()),
        item("South_Bounding_Coordinate", "%.6f" % lat.min()),
        item("Direct_Spatial_Reference_Method", "Raster"),
        item("Raster_Object_Type", "Pixel"),
        item("Row_Count", "%d" % rows),
        item("Column_Count", "%d" % cols),
        item("Map_Projection_Name", "Lambert Conformal Conic"),
        item("Standard_Parallel", "%.6f" % STD_PARALLELS[0]),
        item("Standard_Parallel", "%.6f" % STD_PARALLELS[1]),
        item("Longitude_of_Central_Meridian", "%.6f" % chart.cmer),
        item("Latitude_of_Projection_Origin", "%.6f" % chart.lopo),
        item("False_Easting", "0.000000"),
        item("False_Northing", "0.000000"),
        item("Planar_Coordinate_Encoding_Method", "row and column"),
        item("Abscissa_Resolution", "%.6f" % resolution),
        item("Ordinate_Resolution", "%.6f" % resolution),
        item("Planar_Distance_Units", "meters"),
        item("Semi-major_Axis", "%.6f" % SEMI_MAJOR),
        item("Denominator_of_Flattening_Ratio", "%.9f" % INVERSE_FLATTENING),
        "</dl>", "</body>", "</html>",
    ])


def truth_file(chart, place, values, points):
    v = dict(values)
    lines = [
        "# %s: graticule intersections every %s degrees inside the image, pixels from PROJ %s"
        % (chart.name, chart.grid, proj_string(chart)),
        "# x = column from the left edge, y = row from the top edge; pixel centres at whole numbers"
        " (0,0 is the centre of the top-left pixel)",
        "# model: Scale=%s Rotate=%s XLeft=%s YBottom=%s XRight=%s YTop=%s LatBottom=%s LonLeft=%s"
        " LatTop=%s LonRight=%s StdParallel1=%s StdParallel2=%s ImageWidth=%s ImageHeight=%s"
        % tuple(v[k] for k in ("MapScale", "MapRotate", "MapXLeft", "MapYBottom", "MapXRight",
                                "MapYTop", "MapLatBottom", "MapLonLeft", "MapLatTop",
                                "MapLonRight", "MapSTP1", "MapSTP2", "MapWidth", "MapHeight")),
        "# lat,lon,x,y",
    ]
    lines += ["%.6f,%.6f,%.6f,%.6f" % p for p in points]
    return ("\n".join(lines) + "\n").encode("ascii")


def output_names():
    names = ["MapConfig.ini"]
    for chart in CHARTS:
        names += [chart.name + ext for ext in (".bmp", ".htm", ".truth.csv")]
        if chart.configured:
            names.append(chart.name + ".ini")
    return names


def generate(out, data):
    airports = load_airports(data)
    out.mkdir(parents=True, exist_ok=True)
    newest = {}
    for chart in CHARTS:
        place = Placement(chart)
        values = calibration(chart, place)
        points = truth_points(chart, place)
        # The truth comes from PROJ; the model, with the values as the chart file holds them,
        # must reproduce it at the graticule and across the whole image.
        cal = model_values(values)
        grid_c, grid_r = np.meshgrid(np.linspace(0, place.width - 1, 9), np.linspace(0, place.height - 1, 9))
        lat, lon = place.to_latlon(grid_c.ravel(), grid_r.ravel())
        spread = [(a, b, float(c), float(d)) for a, b, c, d in zip(lat, lon, grid_c.ravel(), grid_r.ravel())]
        worst = max(check_model(chart.name, cal, points), check_model(chart.name, cal, spread))
        image = render(chart, place, airports, data)
        bmp = out / (chart.name + ".bmp")
        image.save(bmp.with_name(bmp.name + ".tmp.bmp"), format="BMP")
        os.replace(bmp.with_name(bmp.name + ".tmp.bmp"), bmp)
        atomic_write(out / (chart.name + ".htm"), metadata_page(chart, place))
        atomic_write(out / (chart.name + ".truth.csv"), truth_file(chart, place, values, points))
        ini = out / (chart.name + ".ini")
        if chart.configured:
            atomic_write(ini, crlf(["[MapInfo]"] + ["%s=%s" % kv for kv in values]))
            series = series_name(chart.name)
            if series not in newest or chart.date > newest[series][0]:
                newest[series] = (chart.date, values)
        elif ini.exists():
            ini.unlink()          # left behind by a program run: this chart stays unconfigured
        v = dict(values)
        print("%-22s %5d x %-5d Scale %s Rotate %10s XLeft %4s YBottom %4s  %2d truth points, "
              "model within %.1e px, %d bytes" % (chart.name, place.width, place.height,
                                                  v["MapScale"], v["MapRotate"], v["MapXLeft"],
                                                  v["MapYBottom"], len(points), worst, bmp.stat().st_size))
    lines = []
    for series, (_, values) in newest.items():
        v = dict(values)
        lines += ["[%s]" % series,
                  "GridLatBottom=" + v["MapLatBottom"], "GridLonLeft=" + v["MapLonLeft"],
                  "GridLatTop=" + v["MapLatTop"], "GridLonRight=" + v["MapLonRight"],
                  "GridIncrement=" + v["GridIncrement"],
                  "LatBottom=" + v["MapLatBottom"], "LonLeft=" + v["MapLonLeft"],
                  "LatTop=" + v["MapLatTop"], "LonRight=" + v["MapLonRight"],
                  "Scale=" + v["MapScale"], "Rotate=" + v["MapRotate"], ""]
    atomic_write(out / "MapConfig.ini", crlf(lines[:-1]))
    check(out)


# ------------------------------------------------------------------------------------------------
# Self-check of a generated folder

def read_ini(path):
    sections, current = {}, None
    for line in path.read_bytes().decode("latin-1").split("\r\n"):
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current.setdefault(key, value)
    return sections


def read_bmp_header(path):
    data = path.read_bytes()
    (sig, size, _, offset, header, width, height, planes, bits, compression, _, _, _, used,
     _) = struct.unpack("<2sIIIIiiHHIIiiII", data[:54])
    fail = lambda why: sys.exit("%s: %s" % (path, why))
    if sig != b"BM" or header != 40 or planes != 1 or bits != 8 or compression != 0:
        fail("not an uncompressed 8-bit BMP with a 40-byte info header")
    if height <= 0:
        fail("rows are not stored bottom-up")
    if used not in (0, 256) or offset != 54 + 4 * 256:
        fail("the palette does not have 256 entries right after the header")
    if size != len(data) or len(data) != offset + (width + 3) // 4 * 4 * height:
        fail("the file size does not match the image size")
    return width, height


def import_metadata(path):
    """The four values and the date the calibration window's metadata import takes from a page."""
    found = {"STP": []}
    for line in path.read_bytes().decode("latin-1").splitlines():
        value = line[line.find("</em>") + 5:line.find("</dt>")].strip() if "</em>" in line else ""
        if "<em>Ending_Date:</em>" in line:
            found["MapDate"] = "%s/%s/%s" % (value[4:6], value[6:8], value[0:4])
        if "<em>Standard_Parallel:</em>" in line:
            found["STP"].append(value)
        if "<em>Longitude_of_Central_Meridian:</em>" in line:
            found["MapCMer"] = value
        if "<em>Latitude_of_Projection_Origin:</em>" in line:
            found["MapLOPO"] = value
    return found


def check(folder):
    folder = Path(folder)
    config = read_ini(folder / "MapConfig.ini") if (folder / "MapConfig.ini").exists() else {}
    newest = {}
    for chart in CHARTS:
        base = folder / chart.name
        width, height = read_bmp_header(base.with_name(chart.name + ".bmp"))
        truth = base.with_name(chart.name + ".truth.csv").read_text(encoding="ascii").splitlines()
        model_line = next(l for l in truth if l.startswith("# model:"))
        header = dict(kv.split("=") for kv in model_line[len("# model:"):].split())
        points = [tuple(map(float, l.split(","))) for l in truth if l and not l.startswith("#")]
        if not points:
            sys.exit("%s: no graticule intersection in the truth file" % chart.name)
        ini = base.with_name(chart.name + ".ini")
        if chart.configured:
            if not ini.exists():
                sys.exit("%s: chart file missing" % ini)
            values = read_ini(ini)["MapInfo"]
            if list(values) != [k for k, _ in calibration(chart, Placement(chart))]:
                sys.exit("%s: keys missing or out of order" % ini)
            if values["MapFileName"] != chart.name:
                sys.exit("%s: MapFileName %r" % (ini, values["MapFileName"]))
            page = import_metadata(base.with_name(chart.name + ".htm"))
            if (page["STP"] != [values["MapSTP1"], values["MapSTP2"]] or page["MapDate"] != values["MapDate"]
                    or page["MapCMer"] != values["MapCMer"] or page["MapLOPO"] != values["MapLOPO"]):
                sys.exit("%s: metadata page and chart file disagree" % chart.name)
            series = series_name(chart.name)
            if series not in newest or chart.date > newest[series][0]:
                newest[series] = (chart.date, values)
        else:
            if ini.exists():
                sys.exit("%s: should not exist, the chart is the unconfigured one" % ini)
            if not any(w in str(ini).lower() for w in (" tac ", "south", "north")):
                sys.exit("%s: would not be offered for configuration" % chart.name)
            values = {"MapWidth": header["ImageWidth"], "MapHeight": header["ImageHeight"]}
            for key, name in (("MapSTP1", "StdParallel1"), ("MapSTP2", "StdParallel2"),
                              ("MapLatBottom", "LatBottom"), ("MapLonLeft", "LonLeft"),
                              ("MapScale", "Scale"), ("MapRotate", "Rotate"),
                              ("MapXLeft", "XLeft"), ("MapYBottom", "YBottom")):
                values[key] = header[name]
        if (int(values["MapWidth"]), int(values["MapHeight"])) != (width, height):
            sys.exit("%s: image is %dx%d, the chart file says %sx%s"
                     % (chart.name, width, height, values["MapWidth"], values["MapHeight"]))
        cal = model_values(values)
        if not (cal["XLeft"] > 0 and cal["YBottom"] > 0):
            sys.exit("%s: not calibrated" % chart.name)
        check_model(chart.name, cal, points)
        if chart.configured:
            _, _, X, Y = model_pixel(cal, float(values["MapLatTop"]), float(values["MapLonRight"]))
            if abs(X - int(values["MapXRight"])) > 1 or abs(height - Y - int(values["MapYTop"])) > 1:
                sys.exit("%s: MapXRight/MapYTop do not match the model" % chart.name)
    keys = ("MapLatBottom", "MapLonLeft", "MapLatTop", "MapLonRight")
    for series, (_, values) in newest.items():
        section = config.get(series)
        expect = dict(zip(("GridLatBottom", "GridLonLeft", "GridLatTop", "GridLonRight"),
                          (values[k] for k in keys)))
        expect.update(zip(("LatBottom", "LonLeft", "LatTop", "LonRight"), (values[k] for k in keys)))
        expect.update(GridIncrement=values["GridIncrement"], Scale=values["MapScale"],
                      Rotate=values["MapRotate"])
        if section != expect:
            sys.exit("MapConfig.ini: section [%s] does not hold the newest edition's values" % series)
    print("%s: %d charts checked" % (folder, len(CHARTS)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_FOLDER, help="folder to draw into")
    parser.add_argument("--data", type=Path, default=DEFAULT_FOLDER,
                        help="folder with NfdcFacilities.xls and NfdcRunways.xls")
    parser.add_argument("--check", type=Path, metavar="DIR", help="verify the charts in DIR")
    parser.add_argument("--list-outputs", action="store_true", help="print the file names written")
    args = parser.parse_args()
    if args.list_outputs:
        print("\n".join(output_names()))
    elif args.check:
        check(args.check)
    else:
        generate(args.out, args.data)


if __name__ == "__main__":
    main()
