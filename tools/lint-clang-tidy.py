"""clang-tidy over the project's own sources, for tools/lint (not a command of
its own).

A source the build compiles more than once (a test helper linked into
several test programs, the layer's sources in the shipped and the probed
build) has an entry in the compile database for each compilation, and
clang-tidy checks the file once for every entry. Entries whose preprocessed
text is the same are one and the same check: only the first of them is
kept. Entries that differ (the probed layer's ZEF_PARTICLES_OPERATION_PROBE)
are all kept, so every file is still checked in every form the build gives
it.

The files run on JOBS processes, the longest first, as the last run timed
them (TIMES, one "seconds file" line each; a file it does not know comes
first): the run then ends with short files on every process rather than
with one long file on one. Each file's output goes to LOG in the order of
the files; the exit status is 1 if any clang-tidy run failed.

Usage: python3 lint-clang-tidy.py CLANG_TIDY DATABASE_DIR OWN_FILES EXCLUDED JOBS TIMES LOG
  DATABASE_DIR  holds compile_commands.json; the kept entries are written to
                DATABASE_DIR/tidy/compile_commands.json, which clang-tidy reads
  OWN_FILES     a regular expression the project's own sources match
  EXCLUDED      one that excludes some of them (the generated ones)
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time


def arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def preprocessed(entry):
    """The hash of what the entry's compilation preprocesses its file to."""
    command = []
    skip = False
    for argument in arguments(entry):
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument != "-c":
            command.append(argument)
    command += ["-E", "-o", "-"]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, check=False)
    if result.returncode != 0:
        # Unreadable as it stands: kept, for clang-tidy to report.
        return None
    return hashlib.sha256(result.stdout).hexdigest()


def main():
    clang_tidy, database_dir, own, excluded, jobs, times_path, log_path = sys.argv[1:]
    own, excluded, jobs = re.compile(own), re.compile(excluded), int(jobs)
    with open(os.path.join(database_dir, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)

    kept, by_file = [], {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        by_file.setdefault(path, []).append(entry)
    dropped = 0
    for path, group in by_file.items():
        if len(group) == 1:
            kept.append(group[0])
            continue
        seen = set()
        for entry in group:
            key = preprocessed(entry)
            if key is not None and key in seen:
                dropped += 1
                continue
            seen.add(key)
            kept.append(entry)
    tidy_dir = os.path.join(database_dir, "tidy")
    os.makedirs(tidy_dir, exist_ok=True)
    with open(os.path.join(tidy_dir, "compile_commands.json"), "w", encoding="utf-8") as file:
        json.dump(kept, file, indent=2)

    files = sorted(path for path in by_file if own.search(path) and not excluded.search(path))
    known = {}
    if os.path.exists(times_path):
        with open(times_path, encoding="utf-8") as file:
            for line in file:
                seconds, _, path = line.rstrip("\n").partition(" ")
                known[path] = float(seconds)
    files.sort(key=lambda path: -known.get(path, float("inf")))

    def check(path):
        started = time.monotonic()
        result = subprocess.run([clang_tidy, "-p", tidy_dir, "--quiet", path],
                                capture_output=True, text=True, check=False)
        return path, result.returncode, result.stdout + result.stderr, time.monotonic() - started

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(check, files))
    failed = 0
    with open(log_path, "w", encoding="utf-8") as log, \
            open(times_path, "w", encoding="utf-8") as times:
        for path, status, output, seconds in results:
            log.write(output)
            if status != 0:
                log.write(f"clang-tidy exited {status} on {path}\n")
                failed = 1
            times.write(f"{seconds:.2f} {path}\n")
    print(f"{len(files)} files, {len(kept)} compilations of them and theirs "
          f"({dropped} left out as the same text as another)")
    return failed


if __name__ == "__main__":
    sys.exit(main())
