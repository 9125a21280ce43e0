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
