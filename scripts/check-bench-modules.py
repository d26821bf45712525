#!/usr/bin/env python3
"""Prints every QML module a benchmark draws without linking it.

A bench links our QML modules as static plugins, named in its
tessaron_bench_qml_modules(<bench> <module>...) call; a module it does not name
loads as "plugin not found" and the bench aborts. This reads, without building,
the Tessaron imports of the bench's sources (QML held in C++ strings) and of
every QML file of the modules it names, and follows them: each one reached
must be named. Prints one line per missing module; exit status 1 if any.

Usage: check-bench-modules.py [CHECKOUT]
"""

import os
import re
import sys

IMPORT_RE = re.compile(r"(?:\b|(?<=\\n))import\s+(Tessaron(?:\.\w+)+)")
URI_RE = re.compile(r"\bURI\s+(Tessaron(?:\.\w+)+)")
FEATURE_RE = re.compile(r"tessaron_add_feature\(\s*(\w+)")
MODULE_RE = re.compile(r"(?:tessaron|qt_add)_qml_module\(\s*(\w+)")
BENCH_RE = re.compile(r"tessaron_bench_qml_modules\(([^)]*)\)")
SOURCE_SUFFIXES = (".cpp", ".h")
ADD_BENCH_RE = re.compile(r"tessaron_add_bench\(\s*(\w+)\s+SOURCES\s+([^)]*?)(?:\bLIBS\b[^)]*)?\)")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
TYPE_RE = re.compile(r"(?:\b|(?<=\\n))([A-Z]\w*)")
RESOURCE_RE = re.compile(r"qrc:/qt/qml/(Tessaron(?:/\w+)+?)/((?:\w+/)*\w+\.qml)")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def qml_files(folder):
    """Type name -> file, the QML files of a module's folder."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            if name.endswith(".qml"):
                files.setdefault(name[:-4], os.path.join(root, name))
    return files


def bench_sources(folder, cmake_text):
    """Bench -> the text of its sources and the headers they include from bench/."""
    sources = {}
    for bench, listed in ADD_BENCH_RE.findall(cmake_text):
        pending = [os.path.join(folder, name) for name in listed.split() if not name.startswith("$")]
        seen, texts = set(), []
        while pending:
            path = os.path.normpath(pending.pop())
            if path in seen or not os.path.isfile(path):
                continue
            seen.add(path)
            text = read(path)
            texts.append(text)
            for include in INCLUDE_RE.findall(text):
                pending += [os.path.join(os.path.dirname(path), include), os.path.join(folder, "..", include)]
        sources[bench] = "\n".join(texts)
    return sources


def modules(checkout):
    """Target -> (URI, folder) and URI -> target, from the CMakeLists under src/."""
    by_target, by_uri = {}, {}
    for root, dirs, files in os.walk(os.path.join(checkout, "src")):
        if "CMakeLists.txt" not in files:
            continue
        text = read(os.path.join(root, "CMakeLists.txt"))
        uri = URI_RE.search(text)
        if not uri:
            continue
        feature, module = FEATURE_RE.search(text), MODULE_RE.search(text)
        target = "features_" + feature.group(1) if feature else module.group(1) if module else None
        if target:
            by_target[target] = (uri.group(1), root)
            by_uri[uri.group(1)] = target
    return by_target, by_uri


def main():
    checkout = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    by_target, by_uri = modules(checkout)
    files_of = {}  # URI -> type name -> file

    def module_files(uri):
        if uri not in files_of:
            target = by_uri.get(uri)
            files_of[uri] = qml_files(by_target[target][1]) if target else {}
        return files_of[uri]

    faults = set()
    for root, _, files in os.walk(os.path.join(checkout, "bench")):
        if "CMakeLists.txt" not in files:
            continue
        rel = os.path.relpath(root, checkout)
        cmake_text = read(os.path.join(root, "CMakeLists.txt"))
        sources = bench_sources(root, cmake_text)
        for call in BENCH_RE.findall(cmake_text):
            bench, *named = call.split()
            start_text = sources.get(bench, "")
            # What the bench loads: its own QML text, the files it names by
            # address, and every type those use, followed through the modules
            # each file imports (a file's imports load with it).
            needed = set()
            texts = [(None, start_text)]
            for address in RESOURCE_RE.findall(start_text):
                path = os.path.join(by_target.get(by_uri.get(address[0].replace("/", ".")), ("", ""))[1],
                                    address[1])
                if os.path.isfile(path):
                    texts.append((address[0].replace("/", "."), read(path)))
                    needed.add(address[0].replace("/", "."))
            seen = set()
            while texts:
                own_uri, text = texts.pop()
                imports = set(IMPORT_RE.findall(text))
                needed |= imports
                scopes = imports | ({own_uri} if own_uri else set())
                for token in set(TYPE_RE.findall(text)):
                    for uri in scopes:
                        path = module_files(uri).get(token)
                        if path and path not in seen:
                            seen.add(path)
                            texts.append((uri, read(path)))
            for uri in sorted(needed):
                target = by_uri.get(uri)
                if not target:
                    faults.add(f"{rel}: {bench} draws {uri}, a module no CMakeLists under src/ declares")
                elif target not in named:
                    faults.add(f"{rel}: {bench} draws {uri} but does not link {target}")
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
