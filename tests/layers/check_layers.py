#!/usr/bin/env python3
"""Holds every `#include "folder/..."` of the program's sources against the layers.

The build already refuses an include that runs upward from a source file of a layer's library;
this catches what the build cannot see: a header that only layers above include, and the order
of the services inside platform/. Prints one line per offending include, naming the file and the
include, and exits 1 when there is any; exits 0 when every include points downward.

Usage: check_layers.py SOURCE_ROOT
"""
import pathlib
import re
import sys

# Layers from the bottom; a folder may include its own headers and those of lower ranks only.
RANKS = {
    "text": 1,
    "platform": 2,
    "resources": 2,
    "automation": 3,
    "web": 4,
    "program": 5,
    "catalogue": 6,
    "details": 6,
    "app": 7,
}

# Inside platform/, each service and the services it may use.
PLATFORM_USES = {
    "codepage": set(),
    "com": {"codepage"},
    "drive": {"codepage"},
    "inet": {"codepage"},
    "toolkit": {"codepage", "inet"},
    "skin": {"toolkit", "codepage"},
}

# Tools stand beside the layers and may use these.
TOOL_USES = {
    "tools/demo-site": {"program", "platform", "text"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]*)"')


def allowed(source: pathlib.PurePosixPath, target_top: str, target_rest: str) -> bool:
    parts = source.parts
    top = parts[0]
    for tool, uses in TOOL_USES.items():
        if str(source).startswith(tool + "/"):
            return target_top in uses
    if target_top not in RANKS:
        return True  # not one of ours (a system or Qt folder)
    if top == target_top:
        if top != "platform":
            return True
        service, target_service = parts[1], target_rest.split("/")[0]
        return service == target_service or target_service in PLATFORM_USES.get(service, set())
    return RANKS[target_top] < RANKS[top]


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    folders = list(RANKS) + list(TOOL_USES)
    offences = []
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            source = pathlib.PurePosixPath(path.relative_to(root).as_posix())
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and not allowed(source, match.group(1), match.group(2)):
                    offences.append(f"{source}:{number}: includes \"{match.group(1)}/{match.group(2)}\","
                                    f" which is not below it")
    for offence in offences:
        print(offence)
    if offences:
        return 1
    print(f"layers: every include points downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
