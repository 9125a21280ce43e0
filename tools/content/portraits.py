"""Samurai portraits, composed for every row of the samurai table from the parts of `shared/portrait.svg`.

A `NAME.portraits` source names the table, `{"table": "../json/samuri_base.json"}`, relative to its folder.
For each row it makes, beside the source:

- `sa<ID>.png`, the full picture of the detail sheet (200x260);
- `isa<ID>.png`, the inset of the vassal positions and the catalogue (120x120);
- the head icon that the row's "Samurai_Ani2" names (96x96), unless a drawing of that name lies beside the
  source, in which case its parts are the samurai's look.

No two rows share a look: a row whose head is drawn by hand takes the parts of its drawing, and every other
row takes the first combination of face, helmet, crest, armour and colours that no row before it uses.
"""

import itertools
import random
import re
from pathlib import Path, PurePosixPath

from documents import parse_json, read_table
from job import ContentError, Job

FACES = ["young", "beard", "elder", "scar", "mask"]
HELMETS = ["ridged", "tall", "band"]
CRESTS = ["horns", "moon", "sun", "antlers", "fan", ""]
ARMOURS = ["plain", "shoulders", "robe"]
# Lacing and cloth; helmets in metal or lacquer.
CLOTHS = ["indigo-light", "vermilion", "pine-light", "gold", "mist-dark", "wood-light", "stone"]
METALS = ["gold", "indigo-light", "vermilion-light", "stone-light"]
# The ground behind a samurai tells its rarity at a glance.
GROUNDS = {"1": "stone", "2": "pine", "3": "indigo", "4": "vermilion-dark", "5": "gold-dark", "9": "ink",
           "99": "ink"}

USE = re.compile(r'<use href="#(armour|face|helm|crest)-([\w]+)"(?: color="var\(--([\w-]+)\)")?')


class Look:
    def __init__(self, face, helmet, crest, armour, cloth, metal):
        self.face, self.helmet, self.crest, self.armour = face, helmet, crest, armour
        self.cloth, self.metal = cloth, metal

    def key(self):
        return (self.face, self.helmet, self.crest, self.armour, self.cloth, self.metal)

    def parts(self):
        """The head, drawn about the middle of the face."""
        uses = [f'<use href="#armour-{self.armour}" color="var(--{self.cloth})"/>',
                f'<use href="#face-{self.face}"/>',
                f'<use href="#helm-{self.helmet}" color="var(--{self.metal})"/>']
        if self.crest:
            uses.append(f'<use href="#crest-{self.crest}"/>')
        return "".join(uses)


def _drawn_look(source):
    """The parts of a head icon drawn by hand."""
    found = {kind: (name, colour) for kind, name, colour in USE.findall(source.read_text(encoding="utf-8"))}
    if "face" not in found or "armour" not in found or "helm" not in found:
        raise ContentError(source, "a head icon is composed of a face, a helmet and armour")
    return Look(found["face"][0], found["helm"][0], found.get("crest", ("", ""))[0], found["armour"][0],
                found["armour"][1] or "indigo-light", found["helm"][1] or "gold")


def _looks():
    """Every combination in a fixed shuffled order, so that neighbouring rows differ in most parts."""
    every = [Look(face, helmet, crest, armour, cloth, metal)
             for face, helmet, crest, armour, cloth, metal
             in itertools.product(FACES, HELMETS, CRESTS, ARMOURS, CLOTHS, METALS)]
    random.Random(1).shuffle(every)
    return every


def _head(look, ground):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
<clipPath id="frame"><rect x="3" y="3" width="90" height="90" rx="9"/></clipPath>
<rect x="2" y="2" width="92" height="92" rx="10" fill="var(--{ground})" stroke="var(--ink)" stroke-width="3"/>
<circle cx="48" cy="40" r="34" fill="var(--paper)" opacity="0.18"/>
<g clip-path="url(#frame)"><g transform="translate(48 63) scale(0.8)">{look.parts()}</g></g>
<rect x="2" y="2" width="92" height="92" rx="10" fill="none" stroke="var(--ink)" stroke-width="3"/>
<rect x="2" y="2" width="92" height="92" rx="10" fill="var(--paper)" filter="url(#grain)" opacity="0.4"/>
</svg>"""


def _full(look, ground):
    """Half length before a rising sun over waves, as a print of a warrior would show him."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="200" height="260">
<clipPath id="frame"><rect x="4" y="4" width="192" height="252" rx="6"/></clipPath>
<rect x="2" y="2" width="196" height="256" rx="8" fill="var(--paper)" stroke="var(--ink)" stroke-width="3"/>
<g clip-path="url(#frame)">
<rect x="0" y="0" width="200" height="260" fill="var(--{ground})" opacity="0.35"/>
<circle cx="100" cy="92" r="70" fill="var(--vermilion)" opacity="0.8"/>
<path d="M0 206Q25 190 50 206T100 206T150 206T200 206V260H0Z" fill="var(--indigo)" stroke="var(--ink)" stroke-width="2"/>
<path d="M0 226Q25 212 50 226T100 226T150 226T200 226" fill="none" stroke="var(--paper-light)" stroke-width="2"/>
<g transform="translate(100 150) scale(2.1)">{look.parts()}</g>
</g>
<rect x="2" y="2" width="196" height="256" rx="8" fill="none" stroke="var(--ink)" stroke-width="3"/>
<rect x="2" y="2" width="196" height="256" rx="8" fill="var(--paper)" filter="url(#grain)" opacity="0.35"/>
</svg>"""


def _inset(look, ground):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
<clipPath id="frame"><circle cx="60" cy="60" r="55"/></clipPath>
<circle cx="60" cy="60" r="57" fill="var(--{ground})" stroke="var(--ink)" stroke-width="3"/>
<circle cx="60" cy="50" r="38" fill="var(--paper)" opacity="0.22"/>
<g clip-path="url(#frame)"><g transform="translate(60 78) scale(1.0)">{look.parts()}</g></g>
<circle cx="60" cy="60" r="57" fill="none" stroke="var(--ink)" stroke-width="3"/>
<circle cx="60" cy="60" r="57" fill="var(--paper)" filter="url(#grain)" opacity="0.35"/>
</svg>"""


def portraits_job(source, stem, library):
    recipe = parse_json(source, source.read_bytes())
    if not isinstance(recipe, dict) or not isinstance(recipe.get("table"), str):
        raise ContentError(source, 'expected {"table": "path of the samurai table"}')
    table_path = source.parent / recipe["table"]
    rows = read_table(table_path).get("base", {}).get("base", [])
    folder = PurePosixPath(stem).parent

    used, looks = set(), []
    drawn = {}
    for row in rows:
        head = Path(row.get("Samurai_Ani2", "")).with_suffix(".svg").name
        if head and (source.parent / head).is_file():
            drawn[row["ID"]] = _drawn_look(source.parent / head)
            used.add(drawn[row["ID"]].key())
    fresh = (look for look in _looks() if look.key() not in used)
    outputs, drawings = [], []
    for row in rows:
        identity = row.get("ID", "")
        if not re.fullmatch(r"\w+", identity):
            raise ContentError(table_path, f'a samurai\'s "ID" must be a plain name, not "{identity}"')
        look = drawn.get(identity)
        if look is None:
            look = next(fresh, None)
            if look is None:
                raise ContentError(source, "more samurai than looks: add parts to shared/portrait.svg")
            used.add(look.key())
        ground = GROUNDS.get(row.get("Rare", ""), "stone")
        pictures = [(f"sa{identity}", _full), (f"isa{identity}", _inset)]
        head = Path(row.get("Samurai_Ani2", "")).stem
        if head and identity not in drawn:
            pictures.append((head, _head))
        for name, draw in pictures:
            outputs.append(str(folder / f"{name}.png"))
            drawings.append(library.load_text(source, draw(look, ground)))
    inputs = [drawing.svg for drawing in drawings]
    return Job(source, outputs, inputs, lambda: [drawing.render() for drawing in drawings])
