#!/usr/bin/env python3
"""Prints every use in our QML of a module's type or singleton the file does not import.

QML resolves a type name only through the file's imports and its implicit
import, the folder the file lies in: a name of a module the file does not
import loads as "X is not a type" or, inside a script, fails only when it runs
(ReferenceError: X is not defined). This reads what each Tessaron module
exports from the build (the qmldir and .qmltypes files our modules generate:
QML files and C++ QML_ELEMENT, QML_NAMED_ELEMENT, QML_SINGLETON types, value
types) and Qt's own modules from its QML folder, then checks every name of a
Tessaron module that a .qml file under src/, tests/ and bench/ uses: as an
object, a property or list type, a singleton, an enum or an attached object.

A name is seen through any import that exports it (several modules may), a
qualified import (`import Tessaron.Desk as D` covers `D.DeskPanel`, not a bare
`DeskPanel`), a folder import (`import "internal"`) and the implicit import:
the .qml files beside the file and, for a file at its module's root (where its
qmldir lies), the QML files the qmldir lists. A module's C++ types come only
with its import, in its own files too. Strings, comments, regular expressions,
member names (`x.Name`), enum bodies, object keys and the file's own
declarations are not uses.

Prints one line per fault; exit status 1 if any, 2 if the build lacks a module
that a folder under src/ declares, or a module's type description (build
first).

Usage: check-qml-imports.py [CHECKOUT] [--build BUILD_DIR] [--qt-qml QT_QML_DIR]
  BUILD_DIR   a configured and built tree (default: CHECKOUT/build/ci)
  QT_QML_DIR  Qt's QML modules (default: what qtpaths6 gives for QT_INSTALL_QML)
"""

import argparse
import os
import re
import subprocess
import sys

URI_RE = re.compile(r"\bURI\s+(Tessaron(?:\.\w+)+)")
EXPORT_RE = re.compile(r'"([\w.]+)/(\w+) \d+(?:\.\d+)?"')
EXPORTS_RE = re.compile(r"\bexports:\s*\[([^\]]*)\]")
# Where a comment, a string or a regular expression may start; what a
# string or a regular expression's body is. A slash after one of OPERATORS
# or REGEX_AFTER starts a regular expression, elsewhere a division.
NOT_CODE_START_RE = re.compile(r"[/\"'`]")
STRING_RES = {quote: re.compile(quote + r"(?:[^" + quote + r"\\]|\\.)*" + quote) for quote in "\"'`"}
REGEX_BODY_RE = re.compile(r"/(?:[^/\\\[\n]|\\.|\[(?:[^\]\\\n]|\\.)*\])+/[A-Za-z]*")
OPERATORS = set("(,=:[!&|?{};~+-*%<>^")
REGEX_AFTER = ("return", "typeof", "case")
IMPORT_RE = re.compile(
    r"""(?:^|;)[ \t]*import[ \t]+(?:(?P<folder>"[^"\n]*")|(?P<uri>[A-Za-z_]\w*(?:\.\w+)*))
        (?:[ \t]+\d+(?:\.\d+)?)?(?:[ \t]+as[ \t]+(?P<qualifier>\w+))?
      | ^[ \t]*pragma\b[^\n]*""",
    re.M | re.X)
# Each starts with its own letters, which lets the scan skip ahead; the
# character before a word is looked at after its first letter.
ENUM_RE = re.compile(r"enum(?<![\w$.]enum)\s+\w+\s*\{[^}]*\}")
DECLARED_RE = re.compile(r"(?:const|let|var|function|class|component|enum)\s+([A-Za-z_$][\w$]*)")
# A name that may be a type: capitalised, not a member (x.Name).
TYPE_NAME_RE = re.compile(r"[A-Z](?<![\w$.][A-Z])[\w$]*")
# Where a lower-case name is a type: a property's or a list's.
VALUE_TYPE_RE = re.compile(r"(?:p(?<![\w$.]p)roperty\s+|l(?<![\w$.]l)ist\s*<\s*)([a-z_$][\w$]*)")
WORD_OR_MEMBER = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$.")
MEMBER_RE = re.compile(r"\s*\.\s*([A-Za-z_$][\w$]*)")
# Script globals that win over a type of the same name.
SCRIPT_GLOBALS = {"Array", "ArrayBuffer", "Boolean", "DataView", "Date", "Error", "EvalError", "Float32Array",
                  "Float64Array", "Infinity", "Int16Array", "Int32Array", "Int8Array", "Intl", "JSON", "Map",
                  "Math", "NaN", "Number", "Object", "Promise", "Proxy", "RangeError", "ReferenceError", "Reflect",
                  "RegExp", "Set", "String", "Symbol", "SyntaxError", "TypeError", "URIError", "Uint16Array",
                  "Uint32Array", "Uint8Array", "Uint8ClampedArray", "WeakMap", "WeakSet", "Qt", "XMLHttpRequest"}
SKIPPED_FOLDERS = {"CMakeFiles", ".rcc", ".qt", "_deps", "Testing"}


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


class Module:
    def __init__(self, uri):
        self.uri = uri
        self.names = set()  # every exported name, value types included
        self.files = set()  # the names of its QML files, which its qmldir lists
        self.imports = []  # modules a qmldir `import` makes visible with this one
        self.unbuilt = []  # type descriptions its qmldir names that the build has not made


def read_qmldir(path, modules):
    """Reads a qmldir and the .qmltypes it names into modules[uri]; returns the URI."""
    folder = os.path.dirname(path)
    uri, files, imports, typeinfos = None, set(), [], []
    for line in read(path).splitlines():
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "module" and len(words) > 1:
            uri = words[1]
        elif words[0] == "typeinfo" and len(words) > 1:
            typeinfos.append(os.path.join(folder, words[1]))
        elif words[0] == "import" and len(words) > 1:
            imports.append(words[1])
        elif words[0] == "singleton" and len(words) > 2:
            files.add(words[1])
        elif len(words) >= 3 and words[-1].endswith(".qml") and words[0][:1].isupper():
            files.add(words[0])  # "internal" types are the module's own
    if not uri:
        return None
    module = modules.setdefault(uri, Module(uri))
    module.files |= files
    module.names |= files
    module.imports += imports
    for typeinfo in typeinfos:
        if not os.path.isfile(typeinfo):
            module.unbuilt.append(typeinfo)
            continue
        for exports in EXPORTS_RE.findall(read(typeinfo)):
            for owner, name in EXPORT_RE.findall(exports):
                if owner == uri:
                    module.names.add(name)
    return uri


def build_modules(build):
    """The Tessaron modules a build generated: URI -> Module."""
    modules = {}
    for base, dirs, files in os.walk(build):
        dirs[:] = [d for d in dirs if d not in SKIPPED_FOLDERS and not d.endswith("_autogen")]
        if "qmldir" in files:
            path = os.path.join(base, "qmldir")
            with open(path, encoding="utf-8", errors="replace") as f:
                head = f.read(200)
            if re.match(r"\s*module\s+Tessaron\b", head):
                read_qmldir(path, modules)
    return modules


class QtModules:
    """Qt's modules, read as a file imports them."""

    def __init__(self, folder):
        self.folder = folder
        self.modules = {}
        self.missing = set()

    def get(self, uri):
        if uri in self.modules:
            return self.modules[uri]
        if uri in self.missing or not self.folder:
            return None
        path = os.path.join(self.folder, *uri.split("."), "qmldir")
        if not os.path.isfile(path) or read_qmldir(path, self.modules) != uri:
            self.missing.add(uri)
            return None
        return self.modules[uri]


def module_folders(root):
    """URI -> the repository-relative folder whose CMakeLists.txt declares it (the module's root)."""
    folders = {}
    for top in ("src", "tests", "bench"):
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            if "CMakeLists.txt" in files:
                for uri in URI_RE.findall(read(os.path.join(base, "CMakeLists.txt"))):
                    folders.setdefault(uri, os.path.relpath(base, root).replace(os.sep, "/"))
    return folders


def blank(text):
    return " " * len(text) if "\n" not in text else re.sub(r"[^\n]+", lambda m: " " * len(m.group()), text)


def code_of(text):
    """The text with comments, string contents and regular expressions blanked, every offset kept."""
    parts, done, size = [], 0, len(text)
    found = NOT_CODE_START_RE.search(text)
    while found:
        at = found.start()
        char = text[at]
        end, kept = at + 1, 0
        if char == "/" and text.startswith("/", at + 1):
            end = text.find("\n", at)
            end = size if end < 0 else end
        elif char == "/" and text.startswith("*", at + 1):
            end = text.find("*/", at + 2)
            end = size if end < 0 else end + 2
        elif char == "/":
            before = text[max(at - 200, 0):at].rstrip()
            if not before or before[-1] in OPERATORS or before.endswith(REGEX_AFTER):
                regex = REGEX_BODY_RE.match(text, at)
                end = regex.end() if regex else end
        else:
            string = STRING_RES[char].match(text, at)
            end, kept = (string.end(), 1) if string else (size, 0)
        if end > at + 1:
            parts += [text[done:at + kept], blank(text[at + kept:end - kept]), text[end - kept:end]]
            done = end
        found = NOT_CODE_START_RE.search(text, end)
    parts.append(text[done:])
    return "".join(parts)


def split_header(text, code):
    """The imports ([(uri or folder, is_folder, qualifier)]) and the offset where the body starts."""
    header_end = code.find("{")
    header_end = len(code) if header_end < 0 else header_end
    imports, body = [], 0
    for m in IMPORT_RE.finditer(code, 0, header_end):
        body = m.end()
        if m.group("folder"):
            imports.append((text[m.start("folder") + 1:m.end("folder") - 1], True, m.group("qualifier")))
        elif m.group("uri"):
            imports.append((m.group("uri"), False, m.group("qualifier")))
    return imports, body


def neighbour(code, at, step):
    """The first character other than a space from `at` on, in the direction of step."""
    while 0 <= at < len(code) and code[at] in " \t\r\n":
        at += step
    return code[at] if 0 <= at < len(code) else ""


def folder_types(folder):
    try:
        return {name[:-4] for name in os.listdir(folder) if name.endswith(".qml") and name[:1].isupper()}
    except OSError:
        return set()


class Checker:
    def __init__(self, root, ours, qt, folders):
        self.root = root
        self.ours = ours
        self.qt = qt
        self.roots = {folder: uri for uri, folder in folders.items()}
        # Name -> the Tessaron modules that export it; the value types (lower
        # case) are names only where a type is declared.
        self.owners = {}
        for uri, module in ours.items():
            for name in module.names:
                self.owners.setdefault(name, set()).add(uri)
        self.value_types = {name for name in self.owners if name[:1].islower()}
        self.folder_cache, self.exported_cache = {}, {}

    def module(self, uri):
        return self.ours.get(uri) or self.qt.get(uri)

    def exported(self, uri):
        """The names importing uri makes visible (a qmldir's own imports come with it)."""
        if uri not in self.exported_cache:
            names, pending, seen = set(), [uri], set()
            while pending:
                module = self.module(pending.pop())
                if module is not None and module.uri not in seen:
                    seen.add(module.uri)
                    names |= module.names
                    pending += module.imports
            self.exported_cache[uri] = names
        return self.exported_cache[uri]

    def types_in(self, folder):
        if folder not in self.folder_cache:
            self.folder_cache[folder] = folder_types(os.path.join(self.root, folder))
        return self.folder_cache[folder]

    def check(self, rel):
        text = read(os.path.join(self.root, rel))
        code = code_of(text)
        imports, body = split_header(text, code)
        folder = os.path.dirname(rel)
        visible = set(self.types_in(folder))
        # At a module's root the implicit import reads its qmldir: the QML
        # files it lists come with it, not the module's C++ types.
        root_module = self.ours.get(self.roots.get(folder))
        if root_module:
            visible |= root_module.files
        qualified = {}
        for target, is_folder, qualifier in imports:
            if is_folder:
                if qualifier:
                    qualified[qualifier] = None
                elif not target.endswith(".js"):
                    visible |= self.types_in(os.path.normpath(os.path.join(folder, target)).replace(os.sep, "/"))
            elif qualifier:
                qualified[qualifier] = target
            else:
                visible |= self.exported(target)
        code = ENUM_RE.sub(lambda m: blank(m.group()), code)
        declared = {m.group(1) for m in DECLARED_RE.finditer(code, body)
                    if m.start() == 0 or code[m.start() - 1] not in WORD_OR_MEMBER}
        faults = []

        def fault(at, message):
            faults.append((rel, text.count("\n", 0, at) + 1, message))

        for m in TYPE_NAME_RE.finditer(code, body):
            name = m.group()
            owners = self.owners.get(name)
            if (not owners and name not in qualified) or name in declared or name in SCRIPT_GLOBALS:
                continue
            before, after = neighbour(code, m.start() - 1, -1), neighbour(code, m.end(), 1)
            if before == ".":
                continue
            if name in qualified:
                uri = qualified[name]
                member = MEMBER_RE.match(code, m.end())
                if uri in self.ours and member and member.group(1)[:1].isupper() \
                        and member.group(1) not in self.exported(uri):
                    fault(m.start(), f"{name}.{member.group(1)}: {uri} exports no {member.group(1)}")
                continue
            if after == ":" and before in ("{", ","):
                continue  # a key of an object in a script
            if name not in visible:
                fault(m.start(), f"{name} is {self.owned(owners)}'s, which the file does not import")
        for m in VALUE_TYPE_RE.finditer(code, body):
            name = m.group(1)
            if name in self.value_types and name not in visible:
                fault(m.start(1), f"{name} is {self.owned(self.owners[name])}'s, which the file does not import")
        faults.sort(key=lambda found: found[1])
        return faults

    @staticmethod
    def owned(owners):
        return " or ".join(sorted(owners))


def qt_qml_folder():
    try:
        out = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_QML"], capture_output=True, text=True, check=True)
        return out.stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


def qml_files(root):
    for top in ("src", "tests", "bench"):
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(".qml"):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("checkout", nargs="?", default=".")
    parser.add_argument("--build", help="a built tree (default: CHECKOUT/build/ci)")
    parser.add_argument("--qt-qml", help="Qt's QML folder (default: from qtpaths6)")
    args = parser.parse_args()
    root = os.path.abspath(args.checkout)
    build = os.path.abspath(args.build or os.path.join(root, "build", "ci"))
    qt_folder = args.qt_qml if args.qt_qml is not None else qt_qml_folder()
    if not qt_folder or not os.path.isfile(os.path.join(qt_folder, "QtQuick", "qmldir")):
        print(f"no Qt QML folder with QtQuick at '{qt_folder}' (give --qt-qml)", file=sys.stderr)
        return 2
    ours = build_modules(build)
    folders = module_folders(root)
    unbuilt = sorted(uri for uri, folder in folders.items() if folder.startswith("src/") and uri not in ours)
    unbuilt += sorted(path for module in ours.values() for path in module.unbuilt)
    if unbuilt:
        print(f"{build} lacks {', '.join(unbuilt)}: build it first", file=sys.stderr)
        return 2
    checker = Checker(root, ours, QtModules(qt_folder), folders)
    faults = []
    for rel in qml_files(root):
        faults += checker.check(rel)
    for rel, line, message in faults:
        print(f"{rel}:{line}: {message}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
