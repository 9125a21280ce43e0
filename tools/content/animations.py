"""Hierarchical animations: a folder of part drawings and a few lines of key frames.

    rate 24                      frames a second
    anim burst 0 23 [loop]       a named range of frames
    event 12 hit                 text handed to the sprite's listener on that frame
    layer ring ring              a layer showing a part; the first layer lies on top
    0 ~ scale=0.2 alpha=1        a key frame of that layer; "~" blends it into the next one
    12 scale=1.4 alpha=0 rot=30  what a key frame does not say it keeps from the one before
    20 hide                      nothing shows from here on

Places are in points with y up and the origin at the sprite's position; a part turns about its
pivot, the root's data-pivot="x,y" in points from its top left corner, or else its middle.
"""

from pathlib import PurePosixPath
from xml.etree import ElementTree

from job import ContentError, Job, decode, run_tool
from pictures import SVG
from sheets import _paste, pack

PROPERTIES = {"x", "y", "rot", "scale", "sx", "sy", "alpha", "light"}
ELEMENT_ORDER = ("symbolIndex", "x", "y", "anchorX", "anchorY", "scaleX", "scaleY", "rotation", "skewX",
                 "skewY", "depth", "color_alpha_percent", "color_alpha_amount", "color_red_percent",
                 "color_red_amount", "color_green_percent", "color_green_amount", "color_blue_percent",
                 "color_blue_amount")


def _number(source, line, text):
    try:
        return float(text)
    except ValueError:
        raise ContentError(source, f"{text} is not a number", line) from None


def _frame(source, line, text):
    if not text.isdecimal():
        raise ContentError(source, f"{text} is not a frame number", line)
    return int(text)


def parse_motion(source, text):
    """The rate, animations, events and layers of a motion file."""
    motion = {"rate": 24, "anims": [], "events": [], "layers": []}
    for number, raw in enumerate(text.splitlines(), 1):
        words = raw.split("#")[0].split()
        if not words:
            continue
        head, rest = words[0], words[1:]
        if head == "rate" and len(rest) == 1:
            motion["rate"] = _frame(source, number, rest[0])
        elif head == "anim" and len(rest) in (3, 4) and rest[3:] in ([], ["loop"]):
            motion["anims"].append((rest[0], _frame(source, number, rest[1]), _frame(source, number, rest[2]),
                                    len(rest) == 4))
        elif head == "event" and len(rest) >= 2:
            motion["events"].append((_frame(source, number, rest[0]), " ".join(rest[1:])))
        elif head == "layer" and len(rest) == 2:
            motion["layers"].append({"name": rest[0], "part": rest[1], "keys": []})
        elif head.isdecimal():
            if not motion["layers"]:
                raise ContentError(source, "a key frame before any layer", number)
            motion["layers"][-1]["keys"].append(_key(source, number, int(head), rest))
        else:
            raise ContentError(source, f"cannot read: {raw.strip()}", number)
    if not motion["anims"]:
        raise ContentError(source, "no anim line")
    return motion


def _key(source, line, frame, words):
    key = {"frame": frame, "motion": False, "hide": False, "set": {}}
    for word in words:
        name, _, value = word.partition("=")
        if word == "~":
            key["motion"] = True
        elif word == "hide":
            key["hide"] = True
        elif name in PROPERTIES and value:
            key["set"][name] = _number(source, line, value)
        else:
            raise ContentError(source, f"unknown key word {word}", line)
    return key


def _element(symbol, state, pivot):
    sx = state.get("sx", state.get("scale", 1))
    sy = state.get("sy", state.get("scale", 1))
    rot, light = state.get("rot", 0), round(state.get("light", 0))
    values = {"symbolIndex": symbol, "x": state.get("x", 0), "y": -state.get("y", 0), "anchorX": pivot[0],
              "anchorY": pivot[1], "scaleX": sx, "scaleY": sy, "rotation": rot, "skewX": rot, "skewY": rot,
              "depth": 0, "color_alpha_percent": state.get("alpha", 1), "color_alpha_amount": 0}
    for colour in ("red", "green", "blue"):
        values[f"color_{colour}_percent"] = 1
        values[f"color_{colour}_amount"] = light
    return {name: f"{values[name]:g}" if isinstance(values[name], float) else str(values[name])
            for name in ELEMENT_ORDER}


def _animation_file(source, motion, parts):
    names = [drawing.source.stem for drawing in parts]
    root = ElementTree.Element("Hierarchies", version="1.0", frameRate=str(motion["rate"]))
    items = ElementTree.SubElement(root, "items")
    symbols = ElementTree.SubElement(root, "symbols")
    for index, drawing in enumerate(parts):
        ElementTree.SubElement(items, "Item", name=names[index], left="0", bottom=str(drawing.height),
                               dyeingPartItemIndex="-1")
        ElementTree.SubElement(symbols, "Symbol", name=names[index], defaultItemIndex=str(index))
    anims = ElementTree.SubElement(root, "anims")
    for name, start, end, loop in motion["anims"]:
        ElementTree.SubElement(anims, "Animation", name=name, startFrameIndex=str(start), endFrameIndex=str(end),
                               loop="true" if loop else "false")
    events = ElementTree.SubElement(root, "events")
    for frame, content in motion["events"]:
        ElementTree.SubElement(events, "Event", frameId=str(frame), content=content)
    last = max(end for _, _, end, _ in motion["anims"])
    layers = ElementTree.SubElement(root, "layers")
    for layer in motion["layers"]:
        if layer["part"] not in names:
            raise ContentError(source, f"layer {layer['name']} shows {layer['part']}, which has no drawing")
        symbol = names.index(layer["part"])
        pivot = parts[symbol].pivot
        node = ElementTree.SubElement(layers, "Layer", name=layer["name"])
        keys, state = layer["keys"], {}
        for index, key in enumerate(keys):
            state = {**state, **key["set"]}
            ends = keys[index + 1]["frame"] if index + 1 < len(keys) else last + 1
            if ends <= key["frame"]:
                raise ContentError(source, f"the key frames of layer {layer['name']} are out of order")
            frame = ElementTree.SubElement(node, "KeyFrame", id=str(key["frame"]),
                                           duration=str(ends - key["frame"]),
                                           isMotion="true" if key["motion"] else "false")
            if not key["hide"]:
                ElementTree.SubElement(frame, "Element", _element(symbol, state, pivot))
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8") + b"\n"


def _sheet_file(texture, width, height, parts, positions):
    root = ElementTree.Element("img", name=texture, w=str(width), h=str(height))
    definitions = ElementTree.SubElement(root, "definitions")
    for drawing, (x, y) in zip(parts, positions):
        ElementTree.SubElement(definitions, "spr", name=drawing.source.stem, x=str(x), y=str(y),
                               w=str(drawing.width), h=str(drawing.height))
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8") + b"\n"


def _make(folder, stem, parts, motion_source):
    motion = parse_motion(motion_source, decode(motion_source, motion_source.read_bytes()))
    layout = pack([(drawing.width, drawing.height) for drawing in parts])
    if layout is None:
        raise ContentError(folder, "the parts do not fit in one texture")
    width, height, positions = layout
    texture = PurePosixPath(stem).name + ".png"
    picture = [f'<svg xmlns="{SVG}" width="{width}" height="{height}">']
    for index, drawing in enumerate(parts):
        picture += _paste(index, drawing.render(1), positions[index], (drawing.width, drawing.height))
    picture.append("</svg>")
    image = run_tool(["rsvg-convert", "--unlimited"], folder, stdin="".join(picture).encode())
    return [_sheet_file(texture, width, height, parts, positions), _animation_file(motion_source, motion, parts),
            image]


def _pivot(drawing):
    text = drawing.pivot_text
    if text is None:
        return drawing.width / 2, drawing.height / 2
    parts = text.split(",")
    try:
        return tuple(float(part) for part in parts) if len(parts) == 2 else None
    except ValueError:
        raise ContentError(drawing.source, "data-pivot must be x,y") from None


def animation_job(folder, stem, library):
    motion = folder / "motion.txt"
    if not motion.is_file():
        raise ContentError(folder, "an animation needs its motion.txt")
    parts = []
    for source in sorted(folder.glob("*.svg")):
        drawing = library.load(source)
        drawing.pivot_text = ElementTree.fromstring(drawing.svg).get("data-pivot")
        drawing.pivot = _pivot(drawing)
        parts.append(drawing)
    if not parts:
        raise ContentError(folder, "an animation needs at least one part")
    inputs = [motion.read_bytes()] + [part for d in parts for part in (d.source.name.encode(), d.svg)]
    return Job(folder, [f"{stem}.sprites", f"{stem}.hanims", f"{stem}.png"], inputs,
               lambda: _make(folder, stem, parts, motion))
