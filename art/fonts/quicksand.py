"""The game's one typeface, copied from the installed Quicksand package."""

import hashlib
import shutil
from dataclasses import dataclass
from pathlib import Path

from kit.assets import run_tool


@dataclass(frozen=True)
class CopiedFile:
    name: str
    source: Path

    def fingerprint(self):
        return hashlib.sha256(self.source.read_bytes()).hexdigest()

    def write(self, path):
        shutil.copyfile(self.source, path)


def quicksand_bold():
    """Where the font is installed. Fontconfig offers a substitute when it is not."""
    family, file = run_tool("fc-match", "-f", "%{family}\n%{file}", "Quicksand:bold").split(b"\n")
    if b"Quicksand" not in family:
        raise RuntimeError("the font Quicksand Bold is not installed (package fonts-quicksand)")
    return Path(file.decode())


def assets():
    yield CopiedFile("Arial_Rounded_MT_Bold.ttf", quicksand_bold())
