"""What every kind of content shares: the unit of work, its errors, and running a tool."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class ContentError(Exception):
    """A fault in a source, worded as a compiler would so that editors can jump to it."""

    def __init__(self, source, message, line=None):
        place = f"{source}:{line}" if line else source
        super().__init__(f"{place}: error: {message}")


@dataclass
class Job:
    """Turns one source into files of the package."""

    source: Path
    outputs: list[str]  # relative to the package
    inputs: list[bytes]  # everything that the outputs depend on
    make: Callable[[], list[bytes]]  # the contents of the outputs, in their order


def digest(parts):
    return hashlib.sha256(b"".join(hashlib.sha256(part).digest() for part in parts)).hexdigest()


def decode(source, data):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        raise ContentError(source, "not UTF-8", data.count(b"\n", 0, error.start) + 1) from None


def run_tool(command, source, line=None, stdin=b""):
    """Returns the tool's output; its failure is blamed on the source."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise ContentError(source, f"{command[0]} is not installed") from None
    if result.returncode != 0:
        complaint = result.stderr.decode(errors="replace").strip().partition("\n")[0]
        raise ContentError(source, complaint or f"{command[0]} failed", line)
    return result.stdout
