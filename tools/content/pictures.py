"""SVG sources: completed with the shared palette and definitions, then rendered."""

import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from documents import parse_json, parse_xml
from job import ContentError, Job, decode, run_tool

SVG = "http://www.w3.org/2000/svg"
COLOUR = re.compile(r"var\(--([\w-]+)\)")
REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')

ElementTree.register_namespace("", SVG)


@dataclass
class Drawing:
    """An SVG document that needs no other file. Sizes are in points."""

    source: Path
    svg: bytes
    width: int
    height: int
    insets: str | None

    def render(self, scale=1):
        return run_tool(["rsvg-convert", f"--zoom={scale}"], self.source, stdin=self.svg)


class Library:
    """The colours and definitions that every drawing may use."""

    def __init__(self, folder):
        palette = folder / "palette.json"
        self._colours = parse_json(palette, palette.read_bytes()) if palette.exists() else {}
        self._definitions = {}
        for source in sorted(folder.rglob("*.svg")):
            for element in self._parse(source).iterfind(f"{{{SVG}}}defs/*[@id]"):
                if self._definitions.setdefault(element.get("id"), element) is not element:
                    raise ContentError(source, f"#{element.get('id')} is already defined")

    def load(self, source):
        return self._complete(source, self._parse(source))

    def load_text(self, source, text):
        """A drawing that a script composed; its faults are blamed on the script's source."""
        return self._complete(source, self._parse(source, text))

    def _complete(self, source, root):
        self._add_definitions(source, root)
        size = [root.get("width", ""), root.get("height", "")]
        if not all(side.isdecimal() and int(side) > 0 for side in size):
            raise ContentError(source, "width and height must be whole numbers of points")
        return Drawing(source, ElementTree.tostring(root), *map(int, size), root.get("data-insets"))

    def _parse(self, source, text=None):
        if text is None:
            text = decode(source, source.read_bytes())

        def colour(match):
            if match[1] not in self._colours:
                line = text.count("\n", 0, match.start()) + 1
                raise ContentError(source, f"the palette has no colour {match[1]}", line)
            return self._colours[match[1]]

        return parse_xml(source, COLOUR.sub(colour, text))

    def _add_definitions(self, source, root):
        """Adds only those that are used, so that changing one rebuilds only its users."""
        definitions = ElementTree.SubElement(root, f"{{{SVG}}}defs")
        while True:
            used = set(REFERENCE.findall(ElementTree.tostring(root, encoding="unicode")))
            missing = used - {element.get("id") for element in root.iter()}
            if not missing:
                return
            for name in sorted(missing):
                if name not in self._definitions:
                    raise ContentError(source, f"nothing defines #{name}")
                definitions.append(self._definitions[name])


def picture_job(source, stem, library):
    drawing = library.load(source)
    return Job(source, [f"{stem}.png"], [drawing.svg], lambda: [drawing.render()])
