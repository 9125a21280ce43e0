"""XML and JSON sources: checked, then packaged byte for byte so that the game's line numbers hold."""

import json
from xml.etree import ElementTree
from xml.parsers import expat

from job import ContentError, Job, decode


def parse_xml(source, data):
    try:
        return ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        raise ContentError(source, expat.ErrorString(error.code), error.position[0]) from None


def parse_json(source, data):
    """Stricter than Python's reader, which takes repeated keys and NaN."""

    def unique_members(pairs):
        members = {}
        for key, value in pairs:
            if key in members:
                raise ContentError(source, f'the key "{key}" is repeated')
            members[key] = value
        return members

    def refuse(constant):
        raise ContentError(source, f"{constant} is not JSON")

    try:
        return json.loads(decode(source, data), object_pairs_hook=unique_members, parse_constant=refuse)
    except json.JSONDecodeError as error:
        raise ContentError(source, error.msg, error.lineno) from None


PARSERS = {".json": parse_json, ".xml": parse_xml, ".plist": parse_xml}


def copy_job(source, output):
    data = source.read_bytes()

    def make():
        if source.suffix in PARSERS:
            PARSERS[source.suffix](source, data)
        return [data]

    return Job(source, [output], [data], make)


def _row_id(row):
    if isinstance(row, dict):
        for key in ("id", "ID"):
            if key in row:
                return str(row[key])
    return None


def _check_row_ids(source, rows, more, where):
    """Rows that two parts give under one id would shadow each other in the game's lookups."""
    known = {_row_id(row) for row in rows} - {None}
    for row in more:
        if _row_id(row) in known:
            raise ContentError(source, f'the row "{_row_id(row)}" of "{where}" is also given by another part')


def _merge(source, into, part, where=""):
    """Objects join member by member and lists are concatenated; a value given twice is a fault."""
    for key, value in part.items():
        if key not in into:
            into[key] = value
        elif isinstance(into[key], dict) and isinstance(value, dict):
            _merge(source, into[key], value, f"{where}{key}.")
        elif isinstance(into[key], list) and isinstance(value, list):
            _check_row_ids(source, into[key], value, f"{where}{key}")
            into[key] = into[key] + value
        else:
            raise ContentError(source, f'"{where}{key}" is also given by another part')


def _merged_parts(parts, datas):
    table = {}
    for path, data in zip(parts, datas):
        part = parse_json(path, data)
        if not isinstance(part, dict):
            raise ContentError(path, "a part of a table is an object")
        _merge(path, table, part)
    return table


def read_table(path):
    """A table source as the package will hold it, from `NAME.json` or its parts in `NAME.json.d/`."""
    folder = path.with_name(path.name + ".d")
    if not folder.is_dir():
        return parse_json(path, path.read_bytes())
    parts = sorted(p for p in folder.iterdir() if p.suffix == ".json" and not p.name.startswith("."))
    return _merged_parts(parts, [p.read_bytes() for p in parts])


def merged_json_job(folder, output):
    """A table written in parts, `NAME.json.d/*.json`, each about one part of the game."""
    parts = sorted(path for path in folder.iterdir() if path.suffix == ".json" and not path.name.startswith("."))
    datas = [path.read_bytes() for path in parts]

    def make():
        table = _merged_parts(parts, datas)
        return [json.dumps(table, ensure_ascii=False, indent=1).encode() + b"\n"]

    names = [path.name.encode() for path in parts]
    return Job(folder, [output], names + datas, make)
