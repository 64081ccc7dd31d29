"""The kinds of file the build makes.

An asset has a `name`, a `fingerprint()` that changes whenever its content would, and
`write(path)`.
"""

import shutil
import subprocess
from dataclasses import dataclass

from .paint import group

PIXELS_PER_UNIT = 1.5


def run_tool(*command, stdin=b""):
    """Runs an outside program and returns what it printed; a failure names the program."""
    if not shutil.which(command[0]):
        raise RuntimeError(f"the tool {command[0]} is not installed")
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode().strip()}")
    return result.stdout


class Picture:
    """A PNG file of `size` layout units, showing drawings made around its centre."""

    def __init__(self, name, size, *drawings):
        self.name = name
        self.size = size
        self.drawing = group(*drawings)

    def fingerprint(self):
        return self.svg()

    def svg(self):
        w, h = self.size
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * PIXELS_PER_UNIT)}" '
            f'height="{round(h * PIXELS_PER_UNIT)}" viewBox="{-w / 2} {-h / 2} {w} {h}">'
            f"{self.drawing}</svg>"
        )

    def write(self, path):
        path.write_bytes(run_tool("rsvg-convert", stdin=self.svg().encode()))


@dataclass(frozen=True)
class TextFile:
    name: str
    content: str

    def fingerprint(self):
        return self.content

    def write(self, path):
        path.write_text(self.content)
