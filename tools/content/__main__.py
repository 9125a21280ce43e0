"""Builds the game's package from the sources in content/ (see docs/content.md)."""

import argparse
import sys
from pathlib import Path

from build import build


def main():
    parser = argparse.ArgumentParser(prog="content", description=__doc__)
    parser.add_argument("sources", type=Path, help="the content folder")
    parser.add_argument("package", type=Path, help="the folder to build into")
    arguments = parser.parse_args()

    report = build(arguments.sources, arguments.package)
    for error in report.errors:
        print(error, file=sys.stderr)
    if report.written or report.removed:
        print(f"content: {len(report.written)} written, {len(report.removed)} removed")
    return 1 if report.errors else 0


sys.exit(main())
