"""Sound recipes: voices synthesised by sox, mixed and finished."""

import tempfile
from pathlib import Path

from job import ContentError, Job, decode, run_tool

SOX = ["sox", "-R", "-D"]  # repeatable noise and no dither: the same bytes every time
FORMAT = ["-r", "44100", "-c", "1"]


def _steps(source, recipe):
    """Yields (line number, keyword, sox effects)."""
    for number, line in enumerate(decode(source, recipe).splitlines(), 1):
        words = line.split()
        if words and not words[0].startswith("#"):
            yield number, words[0], words[1:]


def _synthesise(source, recipe, scratch):
    voices, master, master_line = [], [], None
    for line, keyword, effects in _steps(source, recipe):
        if keyword == "voice":
            voices.append(scratch / f"{line}.wav")
            run_tool([*SOX, *FORMAT, "-n", voices[-1], *effects], source, line)
        elif keyword == "master":
            master, master_line = master + effects, line
        else:
            raise ContentError(source, f'expected "voice" or "master", not "{keyword}"', line)
    if not voices:
        raise ContentError(source, "a sound needs at least one voice")

    mixed = scratch / "mixed.wav"
    mixing = ["-m"] if len(voices) > 1 else []
    run_tool([*SOX, *mixing, *voices, "-b", "16", mixed, *master], source, master_line)
    return mixed.read_bytes()


def sound_job(source, stem):
    recipe = source.read_bytes()

    def make():
        with tempfile.TemporaryDirectory() as scratch:
            return [_synthesise(source, recipe, Path(scratch))]

    return Job(source, [f"{stem}.wav"], [recipe], make)
