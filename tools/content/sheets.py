"""Frame sheets: a folder of drawings packed into one texture, with the list of its frames."""

import base64
from pathlib import PurePosixPath
from xml.etree import ElementTree

from job import ContentError, Job, run_tool
from pictures import SVG

SCALE = 2  # pixels a point
# Sheets whose frames are never shown larger than this many pixels a point need no more. The town's
# buildings are seen at most at its closest zoom, 1.5.
SCALES = {"city/building": 1.5}
# Each frame's edge is repeated outwards by one pixel, so filtering never reads a neighbour or the
# empty ground; one more pixel stays clear.
MARGIN = 2
# Sheets are as wide as a multiple of this, and no side is longer than the largest texture a phone takes.
WIDTH_STEP = 64
LONGEST_SIDE = 4096


def pack(sizes):
    """Returns (width, height, positions) of the sheet of least area, or None when none is large enough."""
    cells = [(width + 2 * MARGIN, height + 2 * MARGIN) for width, height in sizes]
    best = None
    for width in range(WIDTH_STEP, LONGEST_SIDE + 1, WIDTH_STEP):
        corners = _fill_shelves(cells, width)
        if corners is None:
            continue
        height = max(y + cell[1] for (_, y), cell in zip(corners, cells))
        if best is None or width * height < best[0] * best[1]:
            best = width, height, corners
    if best is None:
        return None
    width, height, corners = best
    return width, height, [(x + MARGIN, y + MARGIN) for x, y in corners]


def _fill_shelves(cells, width):
    corners = [None] * len(cells)
    x = top = bottom = 0
    for index, (across, down) in sorted(enumerate(cells), key=lambda entry: -entry[1][1]):
        if x + across > width:
            x, top = 0, bottom
        bottom = max(bottom, top + down)
        if across > width or bottom > LONGEST_SIDE:
            return None
        corners[index] = (x, top)
        x += across
    return corners


def _bands(length):
    """Along one axis, (offset on the sheet, offset in the frame, length) of both edges and the body."""
    return (-1, 0, 1), (0, 0, length), (length, length - 1, 1)


def _paste(index, png, position, size):
    (x, y), (width, height) = position, size
    yield (f'<defs><image id="f{index}" width="{width}" height="{height}" '
           f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/></defs>')
    for to_x, from_x, across in _bands(width):
        for to_y, from_y, down in _bands(height):
            yield (f'<svg x="{x + to_x}" y="{y + to_y}" width="{across}" height="{down}" '
                   f'viewBox="{from_x} {from_y} {across} {down}"><use href="#f{index}"/></svg>')


def _pixel_insets(drawing, scale):
    parts = drawing.insets.split(",")
    if len(parts) != 4 or not all(part.isdecimal() for part in parts):
        raise ContentError(drawing.source, "data-insets must be left,top,right,bottom")
    left, top, right, bottom = insets = [int(part) for part in parts]
    if left + right >= drawing.width or top + bottom >= drawing.height:
        raise ContentError(drawing.source, "the insets leave nothing to stretch")
    return [_pixels(drawing, inset, scale) for inset in insets]


def _pixels(drawing, points, scale):
    pixels = points * scale
    if pixels != int(pixels):
        raise ContentError(drawing.source, f"{points} points are no whole number of pixels at {scale} a point")
    return int(pixels)


def _is_blank(drawing):
    """A drawing with nothing in it, such as a frame that only gives a node its size: the game skips it."""
    return all(part.tag == f"{{{SVG}}}defs" for part in ElementTree.fromstring(drawing.svg))


def _frame_list(texture, drawings, positions, sizes, scale):
    sheet = ElementTree.Element("Sheet", texture=texture, scale=f"{scale:g}")
    for drawing, position, size in zip(drawings, positions, sizes):
        frame = ElementTree.SubElement(sheet, "Frame", name=f"{drawing.source.stem}.png")
        frame.set("rect", ",".join(map(str, position + size)))
        if drawing.insets:
            frame.set("insets", ",".join(map(str, _pixel_insets(drawing, scale))))
        if _is_blank(drawing):
            frame.set("blank", "true")
    ElementTree.indent(sheet)
    return ElementTree.tostring(sheet, encoding="utf-8") + b"\n"


def _make(folder, texture, drawings, scale):
    sizes = [(_pixels(drawing, drawing.width, scale), _pixels(drawing, drawing.height, scale)) for drawing in drawings]
    layout = pack(sizes)
    if layout is None:
        raise ContentError(folder, f"the frames do not fit in {LONGEST_SIDE} pixels square")
    width, height, positions = layout
    frame_list = _frame_list(texture, drawings, positions, sizes, scale)

    # The renderer also does the pasting: the standard library cannot read pictures.
    parts = [f'<svg xmlns="{SVG}" width="{width}" height="{height}">']
    for index, drawing in enumerate(drawings):
        parts += _paste(index, drawing.render(scale), positions[index], sizes[index])
    parts.append("</svg>")
    return [frame_list, run_tool(["rsvg-convert", "--unlimited"], folder, stdin="".join(parts).encode())]


def sheet_job(folder, stem, library):
    drawings = [library.load(source) for source in sorted(folder.glob("*.svg"))]
    if not drawings:
        raise ContentError(folder, "a sheet needs at least one frame")
    inputs = [part for drawing in drawings for part in (drawing.source.name.encode(), drawing.svg)]
    texture = f"{stem}.png"
    scale = next((scale for name, scale in SCALES.items() if PurePosixPath(stem).match(name)), SCALE)
    return Job(folder, [f"{stem}.plist", texture], inputs + [str(scale).encode()],
               lambda: _make(folder, PurePosixPath(texture).name, drawings, scale))
