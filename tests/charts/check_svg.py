#!/usr/bin/env python3
"""Checks a chart that ztk wrote: well-formed XML whose root is an SVG element of the SVG
namespace, rendered by rsvg-convert to a PNG that is not blank, and the structural
checks asked for on the command line:

  --count CLASS N   exactly N elements of that class (boxes, bars, merges, ...)
  --at-least CLASS N
  --roc             every "roc" curve runs from the bottom-left corner of its plot (0, 0)
                    to the top-right one (1, 1), never going back on either axis
  --falling         every "step" curve runs left to right and never rises
  --ternary         every "point" lies inside the triangle (the "frame" polygon), and the
                    legend, if any, on its right, clear of it
  --text T          some text element reads exactly T (a tick label, an axis title, ...)
  --no-text T       no text element reads T (a legend entry of a mark that is not drawn)
  --legends-clear   every legend's box lies outside every plot frame, so it hides no data
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

SVG = "{http://www.w3.org/2000/svg}"


def fail(message):
    print(f"{sys.argv[1]}: {message}", file=sys.stderr)
    sys.exit(1)


def png_pixels(path):
    """(width, height, rows of bytes, bytes per pixel) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("the rendering is not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, colour = header[8], header[9]
    if depth != 8 or colour not in (2, 6):
        fail(f"unexpected PNG format (depth {depth}, colour type {colour})")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, rows, bpp


def ink(path):
    """The share of pixels that are not white."""
    width, height, rows, bpp = png_pixels(path)
    inked = 0
    for line in rows:
        for x in range(0, width * bpp, bpp):
            if line[x] < 235 or line[x + 1] < 235 or line[x + 2] < 235:
                inked += 1
    return inked / max(1, width * height)


def classes(element):
    return (element.get("class") or "").split()


def points_of(element):
    numbers = [float(v) for v in re.split(r"[ ,]+", element.get("points", "").strip()) if v]
    return list(zip(numbers[0::2], numbers[1::2]))


def frames(root):
    out = []
    for e in root.iter(SVG + "rect"):
        if "frame" in classes(e):
            x, y = float(e.get("x")), float(e.get("y"))
            out.append((x, y, x + float(e.get("width")), y + float(e.get("height"))))
    return out


def frame_of(root, points):
    for left, top, right, bottom in frames(root):
        if all(left - 1 <= x <= right + 1 and top - 1 <= y <= bottom + 1 for x, y in points):
            return left, top, right, bottom
    fail("a curve lies outside every plot frame")


def main():
    path, args = sys.argv[1], sys.argv[2:]
    subprocess.run(["xmllint", "--noout", path], check=True)
    root = ET.parse(path).getroot()
    if root.tag != SVG + "svg":
        fail(f"the root element is {root.tag}, not an SVG element")
    with tempfile.NamedTemporaryFile(suffix=".png") as png:
        subprocess.run(["rsvg-convert", "-o", png.name, path], check=True)
        share = ink(png.name)
        if share < 0.005:
            fail(f"the rendering is blank ({share:.4f} of the pixels inked)")
    elements = list(root.iter())
    k = 0
    while k < len(args):
        check = args[k]
        if check in ("--count", "--at-least"):
            name, expected = args[k + 1], int(args[k + 2])
            found = sum(1 for e in elements if name in classes(e))
            if (check == "--count" and found != expected) or (check == "--at-least" and found < expected):
                fail(f"{found} elements of class {name}, expected {'at least ' if check == '--at-least' else ''}{expected}")
            k += 3
        elif check == "--roc":
            curves = [e for e in elements if "roc" in classes(e)]
            if not curves:
                fail("no roc curve")
            for curve in curves:
                pts = points_of(curve)
                left, top, right, bottom = frame_of(root, pts)
                if abs(pts[0][0] - left) > 0.5 or abs(pts[0][1] - bottom) > 0.5:
                    fail(f"the ROC curve starts at {pts[0]}, not at (0, 0) = {(left, bottom)}")
                if abs(pts[-1][0] - right) > 0.5 or abs(pts[-1][1] - top) > 0.5:
                    fail(f"the ROC curve ends at {pts[-1]}, not at (1, 1) = {(right, top)}")
                for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                    if x1 < x0 - 1e-6 or y1 > y0 + 1e-6:
                        fail("the ROC curve goes back")
            k += 1
        elif check == "--falling":
            steps = [e for e in elements if "step" in classes(e)]
            if not steps:
                fail("no survival curve")
            for curve in steps:
                pts = points_of(curve)
                for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                    if x1 < x0 - 1e-6:
                        fail("a survival curve goes back in time")
                    if y1 < y0 - 1e-6:
                        fail("a survival curve rises")
            k += 1
        elif check == "--ternary":
            triangle = [points_of(e) for e in elements if e.tag == SVG + "polygon" and "frame" in classes(e)]
            if len(triangle) != 1 or len(triangle[0]) != 3:
                fail("no triangle of class frame")
            (ax, ay), (bx, by), (cx, cy) = triangle[0]

            def side(px, py, x0, y0, x1, y1):
                return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)
            for e in elements:
                if e.tag == SVG + "circle" and "point" in classes(e):
                    px, py = float(e.get("cx")), float(e.get("cy"))
                    signs = [side(px, py, ax, ay, bx, by), side(px, py, bx, by, cx, cy), side(px, py, cx, cy, ax, ay)]
                    if not (all(v >= -1e-6 for v in signs) or all(v <= 1e-6 for v in signs)):
                        fail(f"the point ({px}, {py}) lies outside the triangle")
            right = max(ax, bx, cx)
            for g in elements:
                if "legend" in classes(g):
                    for r in g.iter(SVG + "rect"):
                        if float(r.get("x")) < right:
                            fail("the legend covers the triangle")
            k += 1
        elif check in ("--text", "--no-text"):
            wanted = args[k + 1]
            found = any("".join(e.itertext()).strip() == wanted for e in root.iter(SVG + "text"))
            if found != (check == "--text"):
                fail(f"a text {wanted!r} {'is missing' if check == '--text' else 'is drawn'}")
            k += 2
        elif check == "--legends-clear":
            for group in (e for e in elements if "legend" in classes(e)):
                box = next(group.iter(SVG + "rect"))
                x, y = float(box.get("x")), float(box.get("y"))
                r, b = x + float(box.get("width")), y + float(box.get("height"))
                for left, top, right, bottom in frames(root):
                    if x < right and r > left and y < bottom and b > top:
                        fail(f"a legend at ({x}, {y}) lies over the plot frame at ({left}, {top})")
            k += 1
        else:
            fail(f"unknown check {check}")


main()
