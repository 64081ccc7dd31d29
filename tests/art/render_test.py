"""Runs the art build on a copy of it that has only two pictures."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"

BERRIES = """\
from kit import Picture, circle, solid

from .sizes import RADIUS

def assets():
    yield Picture("plum.png", (20, 20), solid(circle(0, 0, RADIUS), "#8a4fc8"))
    yield Picture("cherry.png", (20, 20), solid(circle(0, 0, 5), "#d42246"), "")
"""


class RenderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = self.root / "art", self.root / "assets"
        shutil.copytree(ART / "kit", self.art / "kit")
        shutil.copy(ART / "render.py", self.art)
        (self.art / "pictures").mkdir()
        self.write_sources()

    def write_sources(self, berries=BERRIES, sizes="RADIUS = 8"):
        (self.art / "pictures/berries.py").write_text(berries)
        (self.art / "pictures/sizes.py").write_text(sizes)

    def run_build(self, **environment):
        command = [sys.executable, "-B", self.art / "render.py", self.out]
        return subprocess.run(command, env=os.environ | environment, capture_output=True, text=True)

    def rendered(self):
        """Builds, and returns the names of the files that were written."""
        for path in self.out.glob("*"):
            os.utime(path, (0, 0))
        result = self.run_build()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.name for path in self.out.iterdir() if path.stat().st_mtime}

    def assert_fails_naming(self, culprit, **environment):
        result = self.run_build(**environment)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(culprit, result.stderr)
        self.assertNotIn("Traceback", result.stderr)

    def test_renders_only_what_changed_or_is_missing(self):
        self.assertEqual(self.rendered(), {"plum.png", "cherry.png"})
        self.assertEqual(self.rendered(), set())
        self.write_sources(sizes="RADIUS = 6")
        self.assertEqual(self.rendered(), {"plum.png"})
        (self.out / "cherry.png").unlink()
        self.assertEqual(self.rendered(), {"cherry.png"})

    def test_a_broken_source_is_named(self):
        cases = (
            ("art/pictures/berries.py", {"berries": BERRIES + "def ("}),
            ("art/pictures/berries.py", {"berries": BERRIES.replace("#8a4fc8", "purple")}),
            ("art/pictures/sizes.py", {"sizes": "RADIUS = unknown"}),
        )
        for culprit, sources in cases:
            with self.subTest(sources):
                self.write_sources(**sources)
                self.assert_fails_naming(culprit)

    def test_a_missing_tool_is_named(self):
        self.assert_fails_naming("rsvg-convert is not installed", PATH=str(self.root))

    def test_undoing_a_change_that_failed_midway_restores_the_pictures(self):
        self.rendered()
        plum = (self.out / "plum.png").read_bytes()
        self.write_sources(BERRIES.replace('"")', '"<unclosed")'), "RADIUS = 6")
        self.assert_fails_naming("cherry.png")
        self.write_sources()
        self.rendered()
        self.assertEqual((self.out / "plum.png").read_bytes(), plum)


if __name__ == "__main__":
    unittest.main()
