"""Drawings that the game shows as JPEG: large, opaque pictures such as the town's grounds."""

import struct
import zlib

from job import ContentError, Job, run_tool

QUALITY = "90"
# Whatever a drawing leaves clear shows the paper, since a JPEG has no transparency.
GROUND = "#F3E9D2"
CHANNELS = {2: 3, 6: 4}  # by PNG colour type


def photo_job(source, name, library):
    drawing = library.load(source)

    def make():
        png = run_tool(["rsvg-convert", f"--background-color={GROUND}"], source, stdin=drawing.svg)
        return [run_tool(["cjpeg", "-quality", QUALITY, "-optimize"], source, stdin=_ppm(source, png))]

    return Job(source, [name], [drawing.svg], make)


def _ppm(source, png):
    """The opaque 8-bit picture that rsvg-convert writes, RGB or RGBA, as a binary PPM."""
    width, height, depth, kind, _, _, interlaced = struct.unpack_from(">IIBBBBB", png, 16)
    if depth != 8 or kind not in CHANNELS or interlaced:
        raise ContentError(source, "rsvg-convert wrote a kind of PNG that is neither RGB nor RGBA")
    channels = CHANNELS[kind]
    packed, offset = b"", 8
    while offset < len(png):
        length, chunk = struct.unpack_from(">I4s", png, offset)
        if chunk == b"IDAT":
            packed += png[offset + 8:offset + 8 + length]
        offset += length + 12
    rows = _unfilter(zlib.decompress(packed), channels, width * channels, height)
    if channels == 4:
        rows = [bytes(row[i] for i in range(len(row)) if i % 4 != 3) for row in rows]
    rgb = b"".join(rows)
    return f"P6 {width} {height} 255\n".encode() + rgb


def _unfilter(raw, step, stride, height):
    rows, above = [], bytearray(stride)
    for start in range(0, height * (stride + 1), stride + 1):
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            corner = above[i - step] if i >= step else 0
            up = above[i]
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[i] = (row[i] + nearest[2]) & 255
        rows.append(row)
        above = row
    return rows
