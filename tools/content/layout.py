"""Where each source goes in the package, and what it becomes."""

from pathlib import PurePosixPath

from animations import animation_job
from documents import copy_job, merged_json_job
from photos import photo_job
from pictures import picture_job
from portraits import portraits_job
from sheets import sheet_job
from sounds import sound_job

UPDATABLE = PurePosixPath("download")
SCENES = PurePosixPath("res_hd/ccb_sc")
TEMPLATES = SCENES / "kit"
DESTINATIONS = {"fixed": PurePosixPath("res_hd"), "updatable": UPDATABLE, "scenes": SCENES}


def find_sources(content):
    """Yields each source with the path that mirrors it in the package."""
    for name, destination in DESTINATIONS.items():
        if (content / name).is_dir():
            yield from _walk(content / name, destination)


def _walk(folder, destination):
    for entry in sorted(folder.iterdir()):
        if entry.name.startswith(".") or entry.name.endswith("~"):
            continue
        if entry.is_dir() and entry.suffix not in (".sheet", ".anim", ".d"):
            yield from _walk(entry, destination / entry.name)
        else:
            yield entry, destination / entry.name


def job_for(source, mirror, library):
    stem = str(mirror.with_suffix(""))
    if source.is_dir() and source.name.endswith(".json.d"):
        return merged_json_job(source, str(mirror.with_suffix("")))
    match source.suffix:
        case ".svg" if mirror.stem.endswith(".jpg"):
            return photo_job(source, stem, library)
        case ".svg":
            return picture_job(source, stem, library)
        case ".sheet":
            return sheet_job(source, stem, library)
        case ".anim":
            return animation_job(source, stem, library)
        case ".portraits":
            return portraits_job(source, stem, library)
        case ".sound":
            return sound_job(source, stem)
        case ".xml" if mirror.is_relative_to(SCENES) and not mirror.is_relative_to(TEMPLATES):
            return copy_job(source, f"{stem}.ccbi")
        case _:
            return copy_job(source, str(mirror))
