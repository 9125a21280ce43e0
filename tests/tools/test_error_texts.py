"""Every code that the practice server refuses with has a text that the game shows for it."""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]


class ErrorTextsTest(unittest.TestCase):
    def test_every_refusal_of_the_server_has_its_text(self):
        codes = re.findall(r"^\s*\w+ = (\d+),", (ROOT / "server" / "Errors.h").read_text(), re.MULTILINE)
        self.assertGreater(len(codes), 10)
        table = json.loads((ROOT / "content" / "fixed" / "json" / "stringlist.json").read_text())
        texts = {row["ID"]: row["string_sc"] for row in table["StringList"]["String"]}
        for code in codes:
            with self.subTest(code=code):
                self.assertTrue(texts.get("sys_error" + code, "").strip())


if __name__ == "__main__":
    unittest.main()
