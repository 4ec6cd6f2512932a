#!/usr/bin/env python3
"""Checks the include graph of the source tree against the layer order.

Every #include "folder/file.h" under the source root is an edge from the
including file's folder to the included file's folder. A folder may include
only itself and the folders below it in LAYERS; a source and its header
(a.cpp, a.h) count as one unit, and no units may include each other in a
circle. Prints every fault and exits 1 when there is one.

Usage: check_layers.py [source root, default: src/ beside this script's folder]
"""
import os
import re
import sys

# Each folder and the folders it may include besides itself. The order is
# shell -> journal -> exercise -> results -> app -> menu -> toolkit -> platform,
# help -> toolkit and help -> help/file -> platform (the help file, which the
# help compiler uses without the viewer); only the program's entry points see
# the terminal and the web console.
BELOW = {
    "platform": [],
    "platform/terminal": ["platform"],
    "platform/web": ["platform"],
    "toolkit": ["platform"],
    "menu": ["toolkit", "platform"],
    "help/file": ["platform"],
    "help": ["help/file", "toolkit", "platform"],
    "app": ["menu", "toolkit", "platform"],
    "results": ["app", "menu", "toolkit", "platform"],
    "exercise": ["results", "app", "menu", "toolkit", "platform"],
    "journal": ["exercise", "results", "app", "menu", "toolkit", "platform"],
    "shell": ["journal", "exercise", "results", "app", "help", "help/file", "menu", "toolkit", "platform"],
    "": ["shell", "journal", "exercise", "results", "app", "help", "help/file", "menu", "toolkit", "platform",
         "platform/terminal", "platform/web"],  # main.cpp, web_main.cpp
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp")


def unit_of(path):
    return os.path.splitext(path)[0]


def folder_of(path):
    return os.path.dirname(path)


def read_includes(root):
    """{file: [(line number, included path)]} for every source under root."""
    includes = {}
    for directory, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(directory, name)
            path = os.path.relpath(full, root).replace(os.sep, "/")
            found = []
            with open(full, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match:
                        found.append((number, match.group(1)))
            includes[path] = found
    return includes


def resolve(including, included, files):
    """The included file as a path under the root, or None when it is not there."""
    if included in files:
        return included
    beside = os.path.normpath(os.path.join(folder_of(including), included)).replace(os.sep, "/")
    return beside if beside in files else None


def layer_faults(includes):
    faults = []
    for path, found in sorted(includes.items()):
        folder = folder_of(path)
        if folder not in BELOW:
            faults.append(f"{path}: folder '{folder}' has no place in the layer order "
                          f"(add it to BELOW in tools/check_layers.py)")
            continue
        for number, included in found:
            target = resolve(path, included, includes)
            if target is None:
                faults.append(f"{path}:{number}: \"{included}\" is not a file under the source root")
                continue
            target_folder = folder_of(target)
            if target_folder != folder and target_folder not in BELOW[folder]:
                faults.append(f"{path}:{number}: '{folder or 'src'}' may not include "
                              f"\"{included}\" ('{target_folder}' is not below it)")
    return faults


def circles(includes):
    """Every set of units that include each other in a circle (Tarjan)."""
    graph = {}
    for path, found in includes.items():
        edges = graph.setdefault(unit_of(path), set())
        for _, included in found:
            target = resolve(path, included, includes)
            if target is not None and unit_of(target) != unit_of(path):
                edges.add(unit_of(target))
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(graph.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return [f"include circle: {' <-> '.join(component)}" for component in sorted(result)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    if not os.path.isdir(root):
        print(f"check_layers: no source root {root}", file=sys.stderr)
        return 2
    includes = read_includes(root)
    faults = layer_faults(includes) + circles(includes)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} fault(s); the order is "
              "shell -> journal -> exercise -> results -> app -> menu -> toolkit -> platform, "
              "help -> toolkit, help -> help/file -> platform, "
              "platform/terminal -> platform, platform/web -> platform")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
