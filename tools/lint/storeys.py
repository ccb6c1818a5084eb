#!/usr/bin/env python3
"""Holds the storeys of docs/architecture.md: includes point down only."""

import re
import sys
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]

WIRE, RULES, PLATFORM, KIT, MODEL, SCREENS, HOST = range(7)
NAMES = ["wire", "rules", "platform", "kit", "model", "screens", "host"]

# The longest folder that matches a file gives its storey.
STOREYS = {
    "net/wire/": WIRE,
    "data/rules/": RULES,
    "engine/": PLATFORM,
    "framework/": KIT,
    "shell/i18n/": KIT,
    "shell/resources/": KIT,
    "shell/TQBaseScene.": KIT,
    "data/": MODEL,
    "net/connection/": MODEL,
    "net/chat/": MODEL,
    "shell/bridge/": MODEL,
    "framework/dialogs/": SCREENS,
    "shell/": SCREENS,
    "net/": SCREENS,
    "base/": SCREENS,
    "home/": SCREENS,
    "battle/": SCREENS,
    "alliance/": SCREENS,
    "progression/": SCREENS,
    "desktop/": HOST,
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
DEVICE_HEADER = re.compile(r"SDL|GL(ES\d?)?/|EGL/")


class Place(NamedTuple):
    folder: str
    storey: int


def place_of(path):
    folder = max((folder for folder in STOREYS if path.startswith(folder)), key=len, default=None)
    return Place(folder, STOREYS[folder]) if folder else None


def complaint(source, header):
    """Why `source` may not include `header`, or None. Both are named as an #include names them."""
    here, there = place_of(source), place_of(header)
    if DEVICE_HEADER.match(header):
        return None if source.startswith(("engine/", "desktop/")) else "only engine/ and desktop/ use SDL or OpenGL"
    if header.startswith("server/"):
        return None if source.startswith(("server/", "desktop/")) else "the game knows the server by its sockets only"
    if there is None:
        return None
    if source.startswith("server/"):
        return None if there.storey <= RULES else "the server takes only net/wire and data/rules from the game"
    if here.storey == PLATFORM and there.storey != PLATFORM:
        return "the engine knows nothing of the game"
    if there.storey > here.storey:
        return f"{NAMES[here.storey]} may not reach up to {NAMES[there.storey]}"
    if there.storey == SCREENS and there.folder != here.folder and "/" in header[len(there.folder):]:
        return f"the subfolders of {there.folder} are private; its top-level headers are its public face"
    return None


def complaints():
    for base, folder in ((ROOT / "src", ROOT / "src"), (ROOT, ROOT / "server")):
        for file in sorted(path for path in folder.rglob("*") if path.suffix in (".h", ".cpp")):
            source, shown = file.relative_to(base).as_posix(), file.relative_to(ROOT)
            if not source.startswith("server/") and place_of(source) is None:
                yield f"{shown}: lies on no storey"
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                if not (match := INCLUDE.match(line)):
                    continue
                header = match[2]
                if why := "includes start at the root" if ".." in header else complaint(source, header):
                    yield f"{shown}:{number}: {header}: {why}"


if __name__ == "__main__":
    sys.exit("\n".join(complaints()) or None)
