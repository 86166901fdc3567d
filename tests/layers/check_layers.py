#!/usr/bin/env python3
"""Checks that the program's folders are layers: each folder includes only the folders below it
in the table (README.md, "Layout"), so that no two folders include each other, and the folders
below the widgets include no Qt Widgets header.

    check_layers.py SOURCE_ROOT QT_WIDGETS_INCLUDE_DIR

Prints the include graph between the folders, then every include that breaks the table."""
import os
import re
import sys

# A folder and the folders it may include, lowest first.
LAYERS = {
    "files": set(),
    "settings": {"files"},
    "boardart": {"settings"},
    "board": {"boardart", "settings", "files"},
    "engine": {"board", "settings", "files"},
    "render": {"engine", "board"},
    "sound": {"settings", "files"},
    "history": {"engine", "board", "files"},
    "remote": {"engine", "board", "settings"},
    "services": {"engine", "board", "sound", "history", "remote", "settings", "files"},
    "widgets": {"render", "settings", "files"},
    "views": {"widgets", "services", "render", "engine", "board", "boardart", "sound", "history",
              "remote", "settings", "files"},
    "editor": {"widgets", "board", "boardart", "settings", "files"},
    "app": {"views", "widgets", "services", "render", "engine", "board", "boardart", "sound",
            "history", "remote", "settings", "files"},
}
# Below the windows: no widget may be included, only what Qt Core and Gui give.
NO_WIDGETS = {"files", "settings", "boardart", "board", "engine", "render", "sound", "history",
              "remote", "services"}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def sources(folder):
    for name in sorted(os.listdir(folder)):
        if name.endswith((".cpp", ".h")):
            yield os.path.join(folder, name)


def main():
    root, widgets_dir = sys.argv[1], sys.argv[2]
    widget_headers = set(os.listdir(widgets_dir)) if os.path.isdir(widgets_dir) else set()
    if not widget_headers:
        print(f"no Qt Widgets headers in {widgets_dir}")
        return 2
    on_disk = {name for name in os.listdir(root)
               if os.path.isfile(os.path.join(root, name, "CMakeLists.txt"))
               and any(sources(os.path.join(root, name)))}
    unknown = on_disk - set(LAYERS) - {"tests", "tools", "bench", "packaging", "resources",
                                       "translations"}
    faults = [f"{name}/: a folder of sources the layer table does not name" for name in unknown]
    graph = {}
    for folder, allowed in LAYERS.items():
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            faults.append(f"{folder}/: named in the layer table, not in the tree")
            continue
        graph[folder] = set()
        for source in sources(path):
            text = open(source, encoding="utf-8").read()
            for included in INCLUDE.findall(text):
                top = included.split("/")[0]
                if "/" in included and top in LAYERS and top != folder:
                    graph[folder].add(top)
                    if top not in allowed:
                        faults.append(f"{os.path.relpath(source, root)} includes {included}: "
                                      f"{folder}/ may include only {sorted(allowed) or 'nothing'}")
                if folder in NO_WIDGETS and "/" not in included and (
                        included in widget_headers or included.startswith("QtWidgets")):
                    faults.append(f"{os.path.relpath(source, root)} includes <{included}>: "
                                  f"{folder}/ is below the windows and takes no widget")
    for folder, targets in graph.items():
        print(f"{folder} -> {' '.join(sorted(targets)) or '(nothing)'}")
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
