"""Renders the game's assets into a folder: in parallel, and only what changed."""

import argparse
import hashlib
import importlib
import json
import sys
import traceback
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent


def modules(prefixes=()):
    """The dotted names of the source modules that list assets."""
    paths = (p for p in sorted(ART.glob("*/**/*.py")) if "\ndef assets(" in p.read_text())
    names = (".".join(p.relative_to(ART).with_suffix("").parts) for p in paths)
    return [name for name in names if not prefixes or name.startswith(tuple(prefixes))]


def culprit(error):
    """The file and line to mend: the last in a source, since the kit only passes faults on."""
    places = [(frame.filename, frame.lineno) for frame in traceback.extract_tb(error.__traceback__)]
    if isinstance(error, SyntaxError):
        places.append((error.filename, error.lineno))
    ours = [(Path(name), line) for name, line in places if Path(name).is_relative_to(ART)]
    path, line = [place for place in ours if place[0].parent != ART / "kit"][-1]
    return f"{path.relative_to(ART.parent)}:{line}"


def assets_of(module):
    try:
        return list(importlib.import_module(module).assets())
    except Exception as error:
        raise RuntimeError(f"{culprit(error)} is broken: {error!r}") from error


def digest(asset):
    return hashlib.sha256(asset.fingerprint().encode()).hexdigest()


def write(asset, folder):
    try:
        asset.write(folder / asset.name)
    except Exception as error:
        (folder / asset.name).unlink(missing_ok=True)
        raise RuntimeError(f"cannot make {asset.name}: {error}") from error


def render(folder, prefixes):
    folder.mkdir(parents=True, exist_ok=True)
    record = folder.with_name(folder.name + ".json")
    made = json.loads(record.read_text()) if record.exists() else {}
    with ProcessPoolExecutor() as pool:
        assets = [asset for found in pool.map(assets_of, modules(prefixes)) for asset in found]
        if twice := [name for name, n in Counter(a.name for a in assets).items() if n > 1]:
            raise RuntimeError(f"listed twice: {', '.join(twice)}")
        wanted = {asset.name: digest(asset) for asset in assets}
        stale = [
            asset
            for asset in assets
            if made.get(asset.name) != wanted[asset.name] or not (folder / asset.name).exists()
        ]
        # Should this run fail midway, no half-done file may pass for what it used to be.
        record.write_text(json.dumps(made | {asset.name: None for asset in stale}, indent=0))
        list(pool.map(write, stale, [folder] * len(stale)))
    if not prefixes:
        for name in made.keys() - wanted.keys():
            (folder / name).unlink(missing_ok=True)
        made = {}
    record.write_text(json.dumps(made | wanted, indent=0))
    print(f"art: rendered {len(stale)} of {len(assets)} files")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("modules", nargs="*", help="only these, such as pictures.foods")
    options = parser.parse_args()
    try:
        render(options.folder.resolve(), options.modules)
    except RuntimeError as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
