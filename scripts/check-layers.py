#!/usr/bin/env python3
"""Prints every import that runs from a lower layer of src/ to a higher one.

Layers, lowest first: core -> kits -> market (data) -> features -> desktop
(shell) -> app (the application module, its start-up and the host program).
A folder may use its own layer and those below it, never one above.

Usage: check-layers.py [CHECKOUT] [--tests] [--links]
  CHECKOUT  the repository's root (default: the current folder)
  --tests   also check tests/<layer>/..., each against the layer it mirrors
            (tests/support, tests/qml, tests/integration, ... are left out)
  --links   also check the libraries each CMake target of src/ links

Read: C++ #include "..." and Q_MOC_INCLUDE("...") (resolved beside the file,
then under src/), QML `import Tessaron.X` (in .qml files and in QML held in
C++ strings) and resource addresses "qrc:/qt/qml/Tessaron/X/...". A URI is
mapped to the folder whose CMakeLists.txt declares `URI Tessaron.X`.
Prints one line per upward import; exit status 1 if there is any.
"""

import argparse
import os
import re
import sys

LAYERS = ["core", "kits", "market", "features", "desktop", "app"]

# Folder -> layer, the longest matching prefix wins. The second group names the
# folders as they were before the layer move, so an older checkout reads alike.
FOLDER_LAYERS = {
    "src/core": "core",
    "src/kits": "kits",
    "src/market": "market",
    "src/features": "features",
    "src/desktop": "desktop",
    "src/app": "app",
    "src/host": "app",
    # before the move
    "src/core/kit": "kits",
    "src/desktop/kit": "kits",
    "src/desktop/frame": "kits",
    "src/snackbar": "kits",
    "src/features/models": "market",
    "src/features/notifiers": "market",
    "src/features/repositories": "market",
    "src/features/utils": "market",
    "src/core/startup": "app",
}

# Test folders that belong to no single layer.
TEST_FOLDERS_WITHOUT_LAYER = ("tests/support", "tests/qml", "tests/integration", "tests/standin",
                              "tests/shape")

CPP_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".mm", ".in")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"|Q_MOC_INCLUDE\(\s*"([^"]+)"\s*\)')
QML_IMPORT_RE = re.compile(r"\bimport\s+(Tessaron(?:\.\w+)+)")
RESOURCE_RE = re.compile(r"(?:qrc:)?/qt/qml/(Tessaron(?:/\w+)+)")
URI_RE = re.compile(r"\bURI\s+(Tessaron(?:\.\w+)+)")


def layer_of(rel_path):
    """The layer of a repository-relative path, or None."""
    path = rel_path.replace(os.sep, "/")
    if path.startswith("tests/"):
        if path.startswith(TEST_FOLDERS_WITHOUT_LAYER):
            return None
        path = "src/" + path[len("tests/"):]
    best = None
    for folder, layer in FOLDER_LAYERS.items():
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best[0])):
            best = (folder, layer)
    return best[1] if best else None


def walk(root, top):
    for base, dirs, files in os.walk(os.path.join(root, top)):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def module_folders(root):
    """QML module URI -> the folder that declares it."""
    uris = {}
    for top in ("src", "tests"):
        for rel in walk(root, top):
            if os.path.basename(rel) != "CMakeLists.txt":
                continue
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                for uri in URI_RE.findall(f.read()):
                    uris.setdefault(uri, os.path.dirname(rel))
    return uris


def resolve_include(root, rel_file, name):
    """The repository-relative file an #include names, or None (a system or generated header)."""
    beside = os.path.normpath(os.path.join(os.path.dirname(rel_file), name))
    if os.path.isfile(os.path.join(root, beside)):
        return beside.replace(os.sep, "/")
    under_src = os.path.normpath(os.path.join("src", name))
    if os.path.isfile(os.path.join(root, under_src)):
        return under_src.replace(os.sep, "/")
    return None


def upward_imports(root, with_tests):
    uris = module_folders(root)
    unknown = set()
    found = []
    tops = ["src"] + (["tests"] if with_tests else [])
    for top in tops:
        for rel in walk(root, top):
            own = layer_of(rel)
            if own is None:
                continue
            is_cpp = rel.endswith(CPP_SUFFIXES)
            is_qml = rel.endswith((".qml", ".js"))
            if not (is_cpp or is_qml):
                continue
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
            for number, line in enumerate(lines, 1):
                targets = []  # (kind, what, folder)
                if is_cpp:
                    m = INCLUDE_RE.search(line)
                    if m:
                        name = m.group(1) or m.group(2)
                        target = resolve_include(root, rel, name)
                        if target:
                            targets.append(("include", name, target))
                for uri in QML_IMPORT_RE.findall(line):
                    if uri in uris:
                        targets.append(("import", uri, uris[uri]))
                    elif top == "src":  # tests register modules of fakes from C++
                        unknown.add(uri)
                for path in RESOURCE_RE.findall(line):
                    uri = path.replace("/", ".")
                    # The longest declared URI that the address starts with.
                    while uri not in uris and "." in uri[len("Tessaron."):]:
                        uri = uri.rsplit(".", 1)[0]
                    if uri in uris:
                        targets.append(("resource", uri, uris[uri]))
                for kind, what, folder in targets:
                    theirs = layer_of(folder)
                    if theirs and LAYERS.index(theirs) > LAYERS.index(own):
                        found.append((rel, number, own, theirs, kind, what, folder))
    return found, unknown


CMAKE_CALL_RE = re.compile(r"\b(add_library|qt_add_library|tessaron_collected_library|tessaron_add_feature|"
                           r"target_link_libraries)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)", re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def upward_links(root):
    """CMake targets of src/ that link a library of a higher layer."""
    defined, links = {}, []
    for rel in walk(root, "src"):
        if os.path.basename(rel) != "CMakeLists.txt":
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        folder = os.path.dirname(rel)
        for call, args in CMAKE_CALL_RE.findall(text):
            words = args.split()
            if not words:
                continue
            target = "features_" + words[0] if call == "tessaron_add_feature" else words[0]
            if call != "target_link_libraries":
                defined.setdefault(target, folder)
            if call == "target_link_libraries":
                libs = [w for w in words[1:] if w not in LINK_KEYWORDS]
            elif "LIBS" in words:
                libs = []
                for w in words[words.index("LIBS") + 1:]:
                    if w.isupper() and w not in LINK_KEYWORDS:
                        break  # the next keyword
                    libs.append(w)
            else:
                libs = []
            links.extend((rel, target, lib) for lib in libs)
    found = []
    for rel, target, lib in links:
        if target not in defined or lib not in defined:
            continue
        own, theirs = layer_of(defined[target]), layer_of(defined[lib])
        if own and theirs and LAYERS.index(theirs) > LAYERS.index(own):
            found.append((rel, target, own, theirs, lib, defined[lib]))
    return sorted(set(found))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("checkout", nargs="?", default=".")
    parser.add_argument("--tests", action="store_true", help="also check the tests' folders")
    parser.add_argument("--links", action="store_true", help="also check the CMake targets' links")
    args = parser.parse_args()
    root = os.path.abspath(args.checkout)
    if not os.path.isdir(os.path.join(root, "src")):
        sys.exit(f"{root}: no src/ folder")
    found, unknown = upward_imports(root, args.tests)
    for uri in sorted(unknown):
        print(f"warning: no folder declares the QML module {uri}", file=sys.stderr)
    for rel, number, own, theirs, kind, what, folder in found:
        shown = f'#include "{what}"' if kind == "include" else (f"import {what}" if kind == "import" else f"qrc {what}")
        print(f"{rel}:{number}: {own} -> {theirs}: {shown} ({folder})")
    links = upward_links(root) if args.links else []
    for rel, target, own, theirs, lib, folder in links:
        print(f"{rel}: {own} -> {theirs}: {target} links {lib} ({folder})")
    if found or links:
        files = len({f[0] for f in found})
        print(f"{len(found)} upward imports in {files} files" + (f", {len(links)} upward links" if args.links else ""),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
