"""The battle's tables name art and sounds that the package holds: troops, head icons, effects, their
sounds and battlefields."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools" / "content"))
from documents import read_table

CONTENT = Path(__file__).parents[2] / "content"
UPDATABLE = CONTENT / "updatable"


def rows(name):
    return read_table(UPDATABLE / "json" / name)["base"]["base"]


def animation(path):
    """The source folder of an animation file that a table names, as "anim/NAME.sprites"."""
    stem = Path(path).with_suffix("")
    return UPDATABLE / stem.parent / (stem.name + ".anim")


class BattleTables(unittest.TestCase):
    def setUp(self):
        effects = read_table(UPDATABLE / "json" / "effects.json")["base"]
        self.effects = {row["id"]: row for row in effects["base"]}
        self.fight = effects["fight"]

    def test_every_troop_is_drawn_and_fights_with_its_kind_s_missile(self):
        kinds = set()
        for row in rows("soldier_base.json"):
            with self.subTest(troop=row["ID"]):
                sprites, hanims = row["Sprites"], row["Hanims"]
                self.assertEqual(Path(sprites).with_suffix(""), Path(hanims).with_suffix(""))
                self.assertTrue((animation(sprites) / "motion.txt").is_file(), sprites)
                self.assertIn(self.fight.get(row["MainType"], "0"), self.effects)
                self.assertGreater(float(row["Scale"]), 0)
                kinds.add(row["MainType"])
        self.assertEqual(kinds, {"1", "2", "3", "4"})

    def test_no_two_samurai_share_a_head_icon(self):
        icons = [row["Samurai_Ani2"] for row in rows("samuri_base.json")]
        self.assertEqual(len(icons), len(set(icons)))
        # Heads not drawn by hand are composed with the portraits, which cover every row.
        self.assertTrue((UPDATABLE / "char" / "samurai.portraits").is_file())

    def test_no_two_samurai_look_alike(self):
        from pictures import Library
        from portraits import portraits_job
        job = portraits_job(UPDATABLE / "char" / "samurai.portraits", "download/char/samurai",
                            Library(CONTENT / "shared"))
        table = rows("samuri_base.json")
        for row in table:
            for name in (f"sa{row['ID']}.png", f"isa{row['ID']}.png"):
                self.assertIn(f"download/char/{name}", job.outputs)
        fulls = [svg for name, svg in zip(job.outputs, job.inputs) if "/sa" in name]
        self.assertEqual(len(fulls), len(table))
        self.assertEqual(len(set(fulls)), len(fulls))

    def test_skills_play_effects_of_the_effects_table(self):
        for row in rows("skill_base.json"):
            if row["SkillEffect"] != "0":
                self.assertIn(row["SkillEffect"], self.effects)
                self.assertTrue(animation(self.effects[row["SkillEffect"]]["spr"]).is_dir())

    def test_every_missile_skill_and_the_opening_sound_with_a_recipe(self):
        sounds = read_table(CONTENT / "fixed" / "json" / "sound.json")
        named = sounds["base"]["base"]["effect"]
        skills = {row["SkillEffect"] for row in rows("skill_base.json")} - {"0"}
        for effect in sorted(set(self.fight.values()) | skills | {"fx_start"}):
            with self.subTest(effect=effect):
                sound = self.effects[effect].get("se", "")
                self.assertIn(sound, named)
                recipe = CONTENT / "fixed" / Path(named[sound]).with_suffix(".sound")
                self.assertTrue(recipe.is_file(), recipe)

    def test_battlefields_are_drawn(self):
        for row in rows("battle_bg.json"):
            self.assertTrue((UPDATABLE / "battle" / (row["pic"] + ".svg")).is_file(), row["pic"])


if __name__ == "__main__":
    unittest.main()
