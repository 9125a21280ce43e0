"""The folder that is built into, with the record of what each of its files was made from."""

import hashlib
import json


class Package:
    def __init__(self, folder):
        self._folder = folder
        # Kept outside, so that the package holds only what ships.
        self._record_file = folder.parent / f"{folder.name}.record.json"
        try:
            self._record = json.loads(self._record_file.read_bytes())
        except (FileNotFoundError, ValueError):
            self._record = {}

    def is_current(self, name, fingerprint):
        path = self._folder / name
        entry = self._record.get(name)
        return (entry is not None and entry["fingerprint"] == fingerprint
                and path.is_file() and path.stat().st_mtime_ns == entry["modified"])

    def md5(self, name):
        return self._record[name]["md5"]

    def write(self, name, data, fingerprint):
        path = self._folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        self._record[name] = {"fingerprint": fingerprint, "modified": path.stat().st_mtime_ns,
                              "md5": hashlib.md5(data).hexdigest()}

    def remove_all_but(self, names):
        """Removes only files that a build wrote, and returns their names."""
        stale = sorted(self._record.keys() - names)
        for name in stale:
            del self._record[name]
            path = self._folder / name
            path.unlink(missing_ok=True)
            folder = path.parent
            while folder != self._folder and folder.is_dir() and not any(folder.iterdir()):
                folder.rmdir()
                folder = folder.parent
        return stale

    def save_record(self):
        self._record_file.parent.mkdir(parents=True, exist_ok=True)
        self._record_file.write_text(json.dumps(self._record, indent=1, sort_keys=True))
