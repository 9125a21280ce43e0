"""Every code that the practice server refuses with has a text that the game shows for it."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))
from documents import read_table


class ErrorTextsTest(unittest.TestCase):
    def test_every_refusal_of_the_server_has_its_text(self):
        codes = re.findall(r"^\s*\w+ = (\d+),", (ROOT / "server" / "Errors.h").read_text(), re.MULTILINE)
        self.assertGreater(len(codes), 10)
        table = read_table(ROOT / "content" / "fixed" / "json" / "stringlist.json")
        texts = {row["ID"]: row["string_sc"] for row in table["StringList"]["String"]}
        for code in codes:
            with self.subTest(code=code):
                self.assertTrue(texts.get("sys_error" + code, "").strip())


if __name__ == "__main__":
    unittest.main()
