#!/usr/bin/env python3
"""Runs clang-tidy over a built tree, in parallel: tidy.py BUILD_FOLDER [SOURCE_PREFIX...]

With TIDY_PROGRESS set to a file's path, it keeps in that file how many sources it has read, for whoever waits on it.

A source that passed is remembered by the content of everything it includes, so it is not read again until one of
those files, the checks or clang-tidy itself changes.
"""

import functools
import hashlib
import json
import os
import shlex
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "bridgehead" / "tidy"
CHECKED = ("src/", "server/", "tools/")
TIDY = "clang-tidy-19"  # older ones cannot read all of C++20


def output_of(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


@functools.cache
def digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def own_files_by_source(build):
    """For each compiled source, itself and the project's headers that it includes, as the build recorded them."""
    resolve = functools.cache(lambda name: (build / name).resolve())
    result = {}
    for record in output_of("ninja", "-C", build, "-t", "deps").split("\n\n"):
        files = [resolve(line.strip()) for line in record.splitlines()[1:]]
        if files:
            result[files[0]] = sorted(file for file in files if ROOT in file.parents and build not in file.parents)
    return result


def flags_of(command):
    """What clang needs of a g++ command line: no precompiled header, no sanitizers, no warnings."""
    words = shlex.split(command)
    flags = [word for word in words if word.startswith(("-D", "-I", "-std="))]
    flags += [f"-isystem{path}" for flag, path in zip(words, words[1:]) if flag == "-isystem"]
    # RapidJSON has a template that cannot compile, and that nothing uses.
    return flags + ["-w", "-fdelayed-template-parsing"]


def main(build, *prefixes):
    build = Path(build).resolve()
    own_files = own_files_by_source(build)
    setup = output_of(TIDY, "--version") + digest(ROOT / ".clang-tidy")
    CACHE.mkdir(parents=True, exist_ok=True)

    def passes(entry):
        source, flags = Path(entry["file"]).resolve(), flags_of(entry["command"])
        contents = [digest(file) for file in own_files.get(source, [])]
        stamp = CACHE / hashlib.sha256(repr((setup, flags, contents)).replace(str(ROOT), "").encode()).hexdigest()
        if contents and stamp.exists():
            return True
        run = subprocess.run([TIDY, "--quiet", source, "--", *flags], capture_output=True, text=True)
        if run.returncode == 0:
            stamp.touch()
        else:
            print(run.stdout or run.stderr, flush=True)
        return run.returncode == 0

    wanted = tuple(f"{ROOT}/{prefix}" for prefix in prefixes or CHECKED)
    entries = json.loads((build / "compile_commands.json").read_text())
    entries = [entry for entry in entries if str(Path(entry["file"]).resolve()).startswith(wanted)]
    progress = os.environ.get("TIDY_PROGRESS")
    read = 0

    def counted(entry):
        nonlocal read
        result = passes(entry)
        with lock:
            read += 1
            if progress:
                # Whoever waits reads it at any moment, so it is replaced whole.
                Path(progress + ".new").write_text(f"{read} of {len(entries)} sources read\n")
                os.replace(progress + ".new", progress)
        return result

    lock = threading.Lock()
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        failures = list(pool.map(counted, entries)).count(False)
    return f"clang-tidy: {failures} of {len(entries)} sources failed" if failures else None


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 1 else __doc__)
