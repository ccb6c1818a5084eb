#!/usr/bin/env python3
"""Every picture, sound, layout, script and text key that the code or the data names must have been baked, and no frame
may be in two sheets. A line of code that names a file which is no asset says so in a comment: `// not an asset`."""

import argparse
import json
import re
import sys
from pathlib import Path, PurePosixPath
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]

ASSET_NAME = re.compile(r"[^\n:]+\.(png|jpg|plist|ccz|fnt|tmx|mp3|wav|m4a|j|ExportJson)")
PLACEHOLDER = re.compile(r"%\d*l*[sdui]|\{[^{}]*\}")
# Comments and character literals are matched only so that the quotes in them begin no string.
TOKEN = re.compile(
    r"""//[^\n]*|/\*.*?\*/|'(?:\\.|[^'\\])'|R"(\w*)\((?P<raw>.*?)\)\1"|"(?P<plain>(?:\\.|[^"\\\n])*)\"""", re.S
)
BEFORE_TEXT_KEY = re.compile(r"\b(localText|getLanguageString|I18nLabel::create)\(\s*$")
COMMENT_OR_LAST_COMMA = re.compile(r'("(?:\\.|[^"\\])*")|//[^\n]*|,(?=(?:\s|//[^\n]*)*[]}])')
WAIVER = "// not an asset"
STRING_TABLE = "i18n/string_CN.plist"

# Members of the data whose value is only the stem of what the game loads. "parent/member" goes before "member".
TROOP_SHEET = ["soldiers/{}.plist", "soldiers/{}.pvr.ccz"]
STEMS = {
    "texture": TROOP_SHEET,
    "textures": TROOP_SHEET,
    "textureArray": TROOP_SHEET,
    "pvrName": ["ui/{}.plist", "ui/{}.png"],
    "spbs": ["{} (1).png"],
    "sfn": ["soldiers/{}bp.plist", "soldiers/{}bp.pvr.ccz"],
    "sp/sfn": ["{}%s (0).png"],
    "as": ["{}%s (%d).png"],
}


def entries(dictionary):
    """The keys and values of a property list's <dict>, repeated keys included."""
    return [(key.text, value) for key, value in zip(dictionary[::2], dictionary[1::2])]


class Baked:
    """What a baked folder holds."""

    def __init__(self, folder):
        self.files = {path.relative_to(folder).as_posix() for path in folder.rglob("*") if path.is_file()}
        self.sheets_by_frame = {}
        self.text_keys = set()
        for name in sorted(name for name in self.files if name.endswith(".plist")):
            members = dict(entries(ElementTree.parse(folder / name).find("dict")))
            if name == STRING_TABLE:
                self.text_keys = set(members)
            elif "frames" in members:
                for frame, _ in entries(members["frames"]):
                    self.sheets_by_frame.setdefault(frame, []).append(name)

        # The code may put a folder before a name, or the language after it.
        self.names = set(self.sheets_by_frame)
        for parts in (PurePosixPath(name).parts for name in self.files):
            self.names.update("/".join(parts[start:]) for start in range(len(parts)))
        self.names |= {name.replace("_CN.png", ".png") for name in self.names}

    def has(self, name):
        """A name with placeholders needs at least one match."""
        if not PLACEHOLDER.search(name):
            return name in self.names
        pattern = re.compile(".*".join(map(re.escape, PLACEHOLDER.split(name))))
        return any(map(pattern.fullmatch, self.names))


def names_in_data(value, member=None, parent=None):
    """The asset names in a JSON value, and in any JSON that its texts hold."""
    if isinstance(value, tuple):
        yield from names_in_data(value[1], value[0], member)
    elif isinstance(value, list):
        for element in value:
            yield from names_in_data(element, member, parent)
    elif isinstance(value, str) and value:
        if ASSET_NAME.fullmatch(value):
            yield value
        elif forms := STEMS.get(f"{parent}/{member}", STEMS.get(member)):
            yield from (form.format(value) for form in forms)
        elif value[0] in "[{":
            try:
                yield from names_in_data(parse(value))
            except ValueError:
                pass  # an ordinary text that begins with a bracket


def parse(text):
    """Objects become lists of pairs, since scripts repeat keys. Layouts may have comments and trailing commas."""
    plain = COMMENT_OR_LAST_COMMA.sub(lambda match: match[1] or "", text)
    return json.loads(plain, object_pairs_hook=list, strict=False)


def check_data(text, baked):
    try:
        names = sorted(set(names_in_data(parse(text))))
    except json.JSONDecodeError as error:
        return [(error.lineno, error.msg)]
    missing = (name for name in names if not baked.has(name))
    return [(text.count("\n", 0, max(0, text.find(name))) + 1, f'"{name}" is not baked') for name in missing]


def check_code(text, baked):
    lines = text.split("\n")
    for token in TOKEN.finditer(text):
        literal = token["plain"] or token["raw"]
        if not literal:
            continue
        before = text[max(0, token.start() - 60) : token.start()]
        fault = None
        if BEFORE_TEXT_KEY.search(before):
            is_prefix = text[token.end() :].lstrip().startswith("+")
            if not any(key.startswith(literal) if is_prefix else key == literal for key in baked.text_keys):
                fault = f'the text key "{literal}" is in no .strings file'
        elif ASSET_NAME.fullmatch(literal):
            is_suffix = before.rstrip().endswith(("+", "+=")) or literal.startswith(".")
            if not baked.has("%s" + literal if is_suffix else literal):
                fault = f'"{literal}" is not baked'
        if fault:
            index = text.count("\n", 0, token.start())
            if WAIVER not in lines[index]:
                yield index + 1, fault


def faults(root, baked):
    for frame, sheets in baked.sheets_by_frame.items():
        if len(sheets) > 1:
            yield f'the frame "{frame}" is in {" and ".join(sheets)}'
    checks = {".h": check_code, ".cpp": check_code, ".json": check_data, ".j": check_data, ".ExportJson": check_data}
    for path in sorted(path for folder in ("src", "server", "assets") for path in (root / folder).rglob("*")):
        if path.suffix in checks:
            for line, fault in checks[path.suffix](path.read_text(encoding="utf-8"), baked):
                yield f"{path.relative_to(root)}:{line}: {fault}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("baked", type=Path, help="the baked folder, such as build/check/assets")
    parser.add_argument("--root", type=Path, default=ROOT, help="the folder that holds src/, server/ and assets/")
    arguments = parser.parse_args()
    if not arguments.baked.is_dir():
        parser.error(f"{arguments.baked} is not a folder: build the target `assets` first")
    found = list(faults(arguments.root, Baked(arguments.baked)))
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
