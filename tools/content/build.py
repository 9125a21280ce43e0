"""One run of the content build: plan the jobs, do those that are out of date, list what is updatable."""

import json
import os
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from documents import parse_json
from job import ContentError, digest
from layout import UPDATABLE, find_sources, job_for
from package import Package
from pictures import Library

UPDATE_LIST = "hot_update_file.json"
# Part of every fingerprint: a change to the tool may change any output.
TOOL = digest(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))).encode()


@dataclass
class Report:
    written: list[str] = field(default_factory=list)
    removed: list[str] = field(default_factory=list)
    errors: list[str] = field(default_factory=list)


def build(content, folder):
    report = Report()
    package = Package(folder)
    try:
        jobs = _plan(content, report)
        _run(jobs, package, report)
        # After an error the set of outputs is not known, so nothing is removed or listed.
        if not report.errors:
            outputs = {name for job in jobs for name in job.outputs}
            report.removed = package.remove_all_but(outputs | {UPDATE_LIST})
            _write_update_list(_version(content), outputs, package, report)
    except ContentError as error:
        report.errors.append(str(error))
    finally:
        package.save_record()
    return report


def _plan(content, report):
    library = Library(content / "shared")
    jobs, makers = [], {}
    for source, mirror in find_sources(content):
        try:
            job = job_for(source, mirror, library)
            for name in job.outputs:
                if makers.setdefault(name, source) != source:
                    raise ContentError(source, f"{name} is also made from {makers[name]}")
            jobs.append(job)
        except ContentError as error:
            report.errors.append(str(error))
    return jobs


def _run(jobs, package, report):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        started = []
        for job in jobs:
            fingerprint = digest([TOOL, *job.inputs])
            if not all(package.is_current(name, fingerprint) for name in job.outputs):
                started.append((job, fingerprint, pool.submit(job.make)))
        for job, fingerprint, future in started:
            try:
                for name, data in zip(job.outputs, future.result()):
                    package.write(name, data, fingerprint)
                    report.written.append(name)
            except ContentError as error:
                report.errors.append(str(error))


def _version(content):
    source = content / "version.txt"
    version = parse_json(source, source.read_bytes()) if source.is_file() else None
    if not isinstance(version, int):
        raise ContentError(source, "expected the version of the updatable files, a whole number")
    return version


def _write_update_list(version, outputs, package, report):
    prefix = f"{UPDATABLE}/"
    entries = [{"path": name.removeprefix(prefix), "md5": package.md5(name)}
               for name in sorted(outputs) if name.startswith(prefix)]
    data = json.dumps({"version": version, "data": entries}, indent=1).encode() + b"\n"
    fingerprint = digest([data])
    if not package.is_current(UPDATE_LIST, fingerprint):
        package.write(UPDATE_LIST, data, fingerprint)
        report.written.append(UPDATE_LIST)
