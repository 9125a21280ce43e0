"""The content build, run on small source trees with the real renderer and synthesiser."""

import hashlib
import json
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zlib
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).parents[2] / "tools" / "content"))
from build import build

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
LIST = "hot_update_file.json"


def svg(body="", attributes='width="4" height="3"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def read_png(path):
    """The rows of an 8-bit RGBA picture, each a list of (r, g, b, a)."""
    data, offset, packed = path.read_bytes(), 8, b""
    while offset < len(data):
        length, kind = struct.unpack_from(">I4s", data, offset)
        if kind == b"IDAT":
            packed += data[offset + 8:offset + 8 + length]
        offset += length + 12
    stride = 4 * struct.unpack_from(">I", data, 16)[0]
    raw, rows, above = zlib.decompress(packed), [], bytes(4 + stride)
    for start in range(0, len(raw), stride + 1):
        row = bytearray(4) + raw[start + 1:start + 1 + stride]
        for i in range(4, len(row)):
            left, up, corner = row[i - 4], above[i], above[i - 4]
            paeth = min((left, up, corner), key=lambda value: abs(left + up - corner - value))
            row[i] = (row[i] + (0, left, up, (left + up) // 2, paeth)[raw[start]]) % 256
        rows.append([tuple(row[i:i + 4]) for i in range(4, len(row), 4)])
        above = row
    return rows


class ContentBuild(unittest.TestCase):
    SOURCES = {
        "version.txt": "7\n",
        "shared/palette.json": '{"red": "#f00", "blue": "#00f"}',
        "shared/shapes.svg": svg('<defs><rect id="field" width="9" height="9"/>'
                                 '<use id="red-field" href="#field" fill="var(--red)"/></defs>'),
        "fixed/ui/kit.sheet/a.svg": svg('<use href="#red-field"/>',
                                        'width="4" height="3" data-insets="1,0,2,1"'),
        "fixed/ui/kit.sheet/b.svg": svg('<use href="#field" fill="var(--blue)"/>', 'width="2" height="5"'),
        "fixed/tick.sound": "voice synth 0.1 pinknoise\nvoice synth 0.1 pluck A4 pad 0.1\nmaster gain -n -9",
        "scenes/menu.xml": "<Layer/>",
        "scenes/kit/Window.xml": "<Node/>",
        "updatable/item/tea.svg": svg('<circle r="2" fill="var(--blue)"/>'),
        "updatable/city/ground.jpg.svg": svg('<rect width="16" height="8" fill="var(--blue)"/>',
                                             'width="32" height="8"'),
        "updatable/json/prices.json": '{"tea": 1.0}',
        "updatable/lua/rule.lua": "return 1",
    }

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.content, self.package = Path(scratch.name, "content"), Path(scratch.name, "package")
        for name, text in self.SOURCES.items():
            self.write(name, text)
        self.build()

    def write(self, name, text):
        (self.content / name).parent.mkdir(parents=True, exist_ok=True)
        (self.content / name).write_text(text)

    def build(self):
        report = build(self.content, self.package)
        self.assertEqual(report.errors, [])
        return report

    def files(self, folder=""):
        root = self.package / folder
        return {str(path.relative_to(root)): path.read_bytes() for path in root.rglob("*") if path.is_file()}

    def assert_list_matches_downloads(self):
        entries = [{"path": name, "md5": hashlib.md5(data).hexdigest()}
                   for name, data in sorted(self.files("download").items())]
        self.assertEqual(json.loads(self.files()[LIST]), {"version": 7, "data": entries})

    def test_sources_find_their_places(self):
        self.assertCountEqual(self.files(), [
            LIST, "res_hd/ui/kit.plist", "res_hd/ui/kit.png", "res_hd/tick.wav", "res_hd/ccb_sc/menu.ccbi",
            "res_hd/ccb_sc/kit/Window.xml", "download/item/tea.png", "download/city/ground.jpg", "download/json/prices.json",
            "download/lua/rule.lua"])
        self.assert_list_matches_downloads()
        with wave.open(str(self.package / "res_hd/tick.wav")) as sound:
            self.assertEqual(sound.getparams()[:4], (1, 2, 44100, 8820))

    def test_a_photo_is_an_opaque_jpeg_on_paper(self):
        decoded = subprocess.run(["djpeg", "-pnm", self.package / "download/city/ground.jpg"],
                                 capture_output=True, check=True).stdout
        header, pixels = decoded.split(b"\n", 3)[:3], decoded.split(b"\n", 3)[3]
        self.assertEqual(header, [b"P6", b"32 8", b"255"])
        near = lambda pixel, colour: all(abs(a - b) < 12 for a, b in zip(pixel, colour))
        left, right = pixels[3 * (4 * 32 + 4):][:3], pixels[3 * (4 * 32 + 28):][:3]
        self.assertTrue(near(left, BLUE[:3]), left)
        self.assertTrue(near(right, (0xF3, 0xE9, 0xD2)), right)

    def test_frames_are_doubled_extruded_and_apart(self):
        sheet = ElementTree.parse(self.package / "res_hd/ui/kit.plist").getroot()
        self.assertEqual(sheet.attrib, {"texture": "kit.png", "scale": "2"})
        pixels = read_png(self.package / "res_hd/ui/kit.png")
        for name, size, insets, colour in ("a.png", (8, 6), "2,0,4,2", RED), ("b.png", (4, 10), None, BLUE):
            frame = sheet.find(f"Frame[@name='{name}']")
            x, y, width, height = map(int, frame.get("rect").split(","))
            self.assertEqual(((width, height), frame.get("insets")), (size, insets))
            gap = [CLEAR] * (width + 4)
            body = [CLEAR] + [colour] * (width + 2) + [CLEAR]
            self.assertEqual([row[x - 2:x + width + 2] for row in pixels[y - 2:y + height + 2]],
                             [gap] + [body] * (height + 2) + [gap])

    def test_a_frame_with_nothing_drawn_is_marked_blank(self):
        self.write("fixed/ui/kit.sheet/gap.svg", svg("", 'width="1" height="1"'))
        self.assertEqual(build(self.content, self.package).errors, [])
        sheet = ElementTree.parse(self.package / "res_hd/ui/kit.plist").getroot()
        self.assertEqual({frame.get("name"): frame.get("blank") for frame in sheet},
                         {"a.png": None, "b.png": None, "gap.png": "true"})

    def test_the_town_buildings_sheet_is_drawn_at_its_closest_zoom(self):
        self.write("fixed/city/building.sheet/hall.svg", svg('<use href="#red-field"/>', 'width="4" height="2"'))
        self.build()
        sheet = ElementTree.parse(self.package / "res_hd/city/building.plist").getroot()
        self.assertEqual(sheet.attrib["scale"], "1.5")
        self.assertEqual(sheet.find("Frame").get("rect").split(",")[2:], ["6", "3"])
        self.assertEqual(len(read_png(self.package / "res_hd/city/building.png")[0]), 64)

        self.write("fixed/city/building.sheet/hall.svg", svg('<use href="#red-field"/>', 'width="3" height="2"'))
        self.assertIn("hall.svg: error: 3 points are no whole number of pixels at 1.5 a point",
                      "\n".join(build(self.content, self.package).errors))

    def test_only_what_changed_is_rebuilt(self):
        self.assertEqual(self.build().written, [])
        self.write("shared/palette.json", '{"red": "#e00", "blue": "#00f"}')
        self.assertEqual(self.build().written, ["res_hd/ui/kit.plist", "res_hd/ui/kit.png"])
        self.write("updatable/lua/rule.lua", "return 2")
        self.assertEqual(self.build().written, ["download/lua/rule.lua", LIST])
        self.assert_list_matches_downloads()

    def test_lost_outputs_come_back_the_same(self):
        before = self.files()
        for name in before:
            (self.package / name).unlink()
        self.build()
        self.assertEqual(self.files(), before)

    def test_an_output_goes_with_its_source(self):
        (self.content / "updatable/lua/rule.lua").unlink()
        self.build()
        self.assertFalse((self.package / "download/lua").exists())
        self.assert_list_matches_downloads()

    def test_a_fault_names_its_place_until_it_is_mended(self):
        before = self.files()
        for name, text, expected in [
            ("scenes/bad.xml", "<Layer>\n<Label>\n</Layer>", "bad.xml:3: error: mismatched tag"),
            ("updatable/bad.json", '{\n"a": 1,\n}', "bad.json:"),
            ("updatable/bad.json", '{"a": 1, "a": 2}', 'bad.json: error: the key "a" is repeated'),
            ("updatable/bad.json", "[NaN]", "bad.json: error: NaN"),
            ("fixed/bad.svg", svg('\n<g fill="var(--teal)"/>'), "bad.svg:2: error: the palette has no"),
            ("fixed/bad.svg", svg('<use href="#moon"/>'), "bad.svg: error: nothing defines #moon"),
            ("fixed/ui/kit.sheet/bad.svg", svg("", 'width="4" height="3" data-insets="2,0,2,0"'),
             "bad.svg: error: the insets"),
            ("fixed/bad.sound", "# A comment\nvoice synth 0.1 warble", "bad.sound:2: error:"),
            ("fixed/ui/kit.svg", svg(), "kit.svg: error: res_hd/ui/kit.png is also made from"),
        ]:
            with self.subTest(expected):
                self.write(name, text)
                first, second = (build(self.content, self.package).errors for _ in range(2))
                (self.content / name).unlink()
                self.assertIn(expected, "\n".join(first))
                self.assertEqual(second, first)
                self.assertEqual(self.files(), before)


    def test_a_table_in_parts_is_one_table(self):
        self.write("updatable/json/items.json.d/a_store.json", '{"items": {"1": {"name": "tea"}}, "rows": [1]}')
        self.write("updatable/json/items.json.d/b_smith.json", '{"items": {"2": {"name": "saw"}}, "rows": [2]}')
        self.build()
        self.assertEqual(json.loads(self.files("download")["json/items.json"]),
                         {"items": {"1": {"name": "tea"}, "2": {"name": "saw"}}, "rows": [1, 2]})
        self.assert_list_matches_downloads()

        self.write("updatable/json/items.json.d/c_again.json", '{"items": {"1": {"name": "rice"}}}')
        errors = "\n".join(build(self.content, self.package).errors)
        self.assertIn('c_again.json: error: "items.1.name" is also given by another part', errors)

        self.write("updatable/json/items.json.d/c_again.json", '{"list": [{"id": "7"}]}')
        self.write("updatable/json/items.json.d/d_twice.json", '{"list": [{"id": "8"}, {"id": "7"}]}')
        errors = "\n".join(build(self.content, self.package).errors)
        self.assertIn('d_twice.json: error: the row "7" of "list" is also given by another part', errors)

    def test_animations_are_parts_and_key_frames(self):
        self.write("updatable/anim/fx.anim/dot.svg", svg('<use href="#red-field"/>', 'width="4" height="2" data-pivot="0,2"'))
        self.write("updatable/anim/fx.anim/motion.txt",
                   "rate 12\nanim play 0 5\nevent 2 hit\nlayer a dot\n0 ~ x=2 y=3 alpha=0.5\n4 rot=90\n")
        self.build()
        sheet = ElementTree.parse(self.package / "download/anim/fx.sprites").getroot()
        self.assertEqual(sheet.find("definitions/spr").attrib["w"], "4")
        animation = ElementTree.parse(self.package / "download/anim/fx.hanims").getroot()
        self.assertEqual(animation.attrib["frameRate"], "12")
        first, second = animation.findall("layers/Layer/KeyFrame")
        self.assertEqual((first.attrib["duration"], first.attrib["isMotion"]), ("4", "true"))
        self.assertEqual(second.attrib["duration"], "2")
        element = second.find("Element").attrib
        self.assertEqual((element["x"], element["y"], element["anchorY"], element["skewX"]), ("2", "-3", "2", "90"))
        self.assertEqual(element["color_alpha_percent"], "0.5", "what a key frame does not say, it keeps")
        self.assert_list_matches_downloads()

        self.write("updatable/anim/fx.anim/motion.txt", "anim play 0 5\nlayer a ghost\n0\n")
        self.assertIn("ghost, which has no drawing", "\n".join(build(self.content, self.package).errors))


if __name__ == "__main__":
    unittest.main()
