"""Menus reach the server only through the shared request path; the login alone url-encodes its fields."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
SCENES = ROOT / "Classes" / "Scenes"


class LayersTest(unittest.TestCase):
    def test_menus_do_not_use_the_network_module(self):
        offenders = []
        for path in sorted(SCENES.rglob("*")):
            if path.suffix not in (".h", ".cpp") or path.is_relative_to(SCENES / "Title"):
                continue
            if re.search(r"\bNetModule\b", path.read_text(encoding="utf-8")):
                offenders.append(str(path.relative_to(ROOT)))
        self.assertEqual(offenders, [])

    def test_the_login_uses_it_only_to_url_encode(self):
        for path in sorted((SCENES / "Title").rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            uses = re.findall(r"\bNetModule::(\w+)", path.read_text(encoding="utf-8"))
            with self.subTest(path=path.name):
                self.assertLessEqual(set(uses), {"urlencode"})


if __name__ == "__main__":
    unittest.main()
