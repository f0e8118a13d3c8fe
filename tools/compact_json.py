#!/usr/bin/env python3
"""Writes scene and prefab files in the content's compact layout: anything that fits on one line of
110 columns stays on one line (vectors, references, short components), the rest is indented by two.

    tools/compact_json.py [PATH...]              rewrite the files in place
    tools/compact_json.py --check [PATH...]      list the files not in that layout; exit 1 if any

A PATH that is a folder stands for every .json file below it. Without paths: the scenes and prefabs
of content/, less the menu scenes and previews laid out by hand (MENU_FILES). `./dev format` runs it.
"""
import json
import os
import sys

WIDTH = 110
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
DEFAULT_PATHS = [os.path.join(CONTENT, "scenes"), os.path.join(CONTENT, "prefabs")]
MENU_FILES = {"Splash.json", "MainMenu.json", "Menu.json"} | {
    f"aircraft_preview_{n}.json" for n in range(1, 8)}


def one_line(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def layout(value, indent, prefix_len):
    flat = one_line(value)
    if indent + prefix_len + len(flat) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    inner = " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for key, item in value.items():
            head = one_line(key) + ": "
            items.append(inner + head + layout(item, indent + 2, len(head)))
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [inner + layout(item, indent + 2, 0) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def formatted(path):
    with open(path, encoding="utf-8") as f:
        return layout(json.load(f), 0, 0) + "\n"


def json_files(paths, skipped):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in sorted(os.walk(path)):
                for name in sorted(names):
                    if name.endswith(".json") and name not in skipped:
                        yield os.path.join(folder, name)
        elif os.path.basename(path) not in skipped:
            yield path


def main(args):
    check = bool(args) and args[0] == "--check"
    paths = args[1:] if check else args
    skipped = set() if paths else MENU_FILES
    files = list(json_files(paths or DEFAULT_PATHS, skipped))
    stale = []
    for path in files:
        text = formatted(path)
        with open(path, encoding="utf-8") as f:
            current = f.read()
        if text == current:
            continue
        if check:
            stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in stale:
        print(f"{path}: not in the compact layout (run tools/compact_json.py {path})")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
