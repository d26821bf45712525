#!/usr/bin/env python3
"""Fails where a sheet or dialog opens a page and stays over it.

Popups are drawn above every page, so a page opened from one opens beneath
it. What a popup shows opens a page through the kit, which closes the popup
as the page opens (and brings a sheet back when asked):

    PopupPages.open(view, () => router.value.pushLocation(location))
    dialog.openPage(() => page.openStock(symbol))

or closes the popup itself first, in the same block:

    openAction: () => { const s = row.symbol; dialog.close(); page.openStock(s) }

What a popup shows is known from the file: the body of a file whose root
takes the popup (`property var dialog`), a `Component` the file hands to a
popup (presentWith, present, showDeskDialog, showDeskSheetDialog), and what
is written inside a popup type of the file (AppBottomSheet, Popup, Dialog,
Drawer). In there, a call that opens a page is one of the router's
(pushLocation, pushPlainPage, pushReplacement, go, goHome) or of a function
named for it (openStock..., openChart..., open...Page, openRoute, open...Action,
chartAction).

    python3 scripts/check-popup-pages.py [CHECKOUT]
Prints one line per fault; exit status 1 if any.
"""

import argparse
import os
import re
import sys

from qmlsource import blank_comments_and_strings, qml_files

OPENS = re.compile(
    r"(?:\.go|\b(?:pushLocation|pushPlainPage|pushReplacement|goHome"
    r"|openStock\w*|openChart\w*|open\w*Page|openRoute|open\w*Action|chartAction))\s*\("
)
DEFINES = re.compile(r"\bfunction\s+\w+\s*\(|\bsignal\s+\w+\s*\(")
THROUGH_KIT = re.compile(r"\bPopupPages\s*\.\s*open\s*\(|\.openPage\s*\(")
CLOSES = re.compile(r"\b(?:close|closeWith)\s*\(")
# A callback handed to the body to open a page (`openAction: symbol =>
# page.openStock(symbol)`) or a handler of the body's own signal with its
# arguments: the body calls it, and that call is what is checked. A control's
# action (pressAction, clickAction) or event is checked where it is written.
CALLBACK = re.compile(r"(?<![\w.])([\w.]+)\s*:\s*(?:\([\w\s,]*\)|\w+)\s*=>\s*(\{)?")
EVENTS = re.compile(r"^(?:Keys\.)?on(?:Clicked|Tapped|Pressed|Released|Activated|Triggered|DoubleClicked|"
                    r"PressAndHold|Accepted|\w+Pressed)$")
FUNCTION = re.compile(r"\bfunction\s+(\w+)\s*\([^)]*\)\s*\{")
POPUP_TYPES = ("AppBottomSheet", "Popup", "Dialog", "Drawer", "T.Popup", "T.Dialog", "T.Drawer")
HANDED = re.compile(
    r"\b(?:presentWith|showDeskSheetDialog|showDeskDialog)\s*\(([^)]*)\)"
)
ROOT_DIALOG = re.compile(r"^\s{4}property\s+var\s+dialog\b", re.M)


def blocks(code):
    """(open, close) offsets of every brace pair."""
    stack, pairs = [], []
    for i, c in enumerate(code):
        if c == "{":
            stack.append(i)
        elif c == "}" and stack:
            pairs.append((stack.pop(), i))
    return pairs


def type_before(code, brace):
    m = re.search(r"([A-Za-z_][\w.]*)$", code[max(0, brace - 200):brace].rstrip())
    return m.group(1) if m else ""


def popup_scopes(code, pairs):
    """Ranges of the file that a popup shows."""
    scopes = []
    if ROOT_DIALOG.search(code):
        scopes.append((0, len(code)))
    handed = set()
    for m in HANDED.finditer(code):
        handed.update(re.findall(r"[A-Za-z_]\w*", m.group(1)))
    handed.update(re.findall(r"\bpresent\w*\s*\(\s*([A-Za-z_]\w*)", code))
    for start, end in pairs:
        kind = type_before(code, start)
        if kind in POPUP_TYPES:
            scopes.append((start, end))
        elif kind == "Component":
            inner = code[start:end]
            m = re.search(r"^\s*id\s*:\s*(\w+)", inner[1:], re.M)
            if m and m.group(1) in handed:
                scopes.append((start, end))
    return scopes


def types_in(code, ranges):
    """The object types written inside the ranges (`Name {`, `component X: Name {`)."""
    names = set()
    for m in re.finditer(r"(?<![\w.])([A-Z]\w*)\s*\{", code):
        if any(a <= m.start() <= b for a, b in ranges):
            names.add(m.group(1))
    return names


def sound_functions(code, pairs):
    """The functions of a file that open pages soundly, by name."""
    sound = set()
    for m in FUNCTION.finditer(code):
        brace = m.end() - 1
        end = next((b for a, b in pairs if a == brace), len(code))
        if THROUGH_KIT.search(code[brace:end]) or CLOSES.search(code[brace:end]):
            sound.add(m.group(1))
    return sound


def root_type(code):
    m = re.search(r"^([A-Z][\w.]*)\s*\{", code, re.M)
    return m.group(1).split(".")[-1] if m else ""


def faults_in(path, code, shown=False, inherited=()):
    """Faults of one file; `shown`: the file's type is itself shown in a popup;
    `inherited`: the functions of its base types that open pages soundly."""
    pairs = blocks(code)
    scopes = [(0, len(code))] if shown else popup_scopes(code, pairs)
    if not scopes:
        return []
    # The file's functions that open pages soundly, by name, and its base type's.
    sound = set(inherited)
    sound |= sound_functions(code, pairs)
    callbacks = []
    for m in CALLBACK.finditer(code):
        name = m.group(1).split(".")[-1]
        if EVENTS.match(name) or not re.match(r"^(?:open\w*Action|on[A-Z]\w*)$", name):
            continue
        if m.group(2):
            brace = m.end() - 1
            end = next((b for a, b in pairs if a == brace), len(code))
        else:
            end = code.find("\n", m.end())
            end = len(code) if end < 0 else end
        callbacks.append((m.start(), end))
    found = []
    for m in OPENS.finditer(code):
        at = m.start()
        if not any(a <= at <= b for a, b in scopes):
            continue
        line_start = code.rfind("\n", 0, at) + 1
        line_end = code.find("\n", at)
        line = code[line_start:line_end if line_end >= 0 else len(code)]
        if DEFINES.search(line):
            continue
        if THROUGH_KIT.search(code[line_start:at]):
            continue
        if any(a <= at <= b for a, b in callbacks):
            continue
        name = re.match(r"\.?(\w+)", m.group(0)).group(1)
        if name in sound:
            continue
        # A script block around the call (not an object's) closes the popup first.
        around = [a for a, b in pairs if a < at < b and not type_before(code, a)[:1].isupper()]
        if any(CLOSES.search(code[a:at]) for a in around):
            continue
        number = code.count("\n", 0, at) + 1
        found.append(f"{path}:{number}: opens a page from a popup that stays over it; "
                     "open it through PopupPages.open or the popup's openPage")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("checkout", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.checkout)
    files = {}
    for path in qml_files(root):
        with open(path, encoding="utf-8") as f:
            files[os.path.relpath(path, root)] = f.read()
    by_type = {}
    for path in files:
        by_type.setdefault(os.path.splitext(os.path.basename(path))[0], []).append(path)
    # A type written inside what a popup shows is shown in a popup, and so is
    # every type written in that one.
    codes = {path: blank_comments_and_strings(text) for path, text in files.items()}
    shown, todo = set(), []
    for path, code in codes.items():
        todo += types_in(code, popup_scopes(code, blocks(code)))
    while todo:
        name = todo.pop()
        for path in by_type.get(name, []):
            if path not in shown:
                shown.add(path)
                todo += types_in(codes[path], [(0, len(codes[path]))])
    def inherited(path, seen=()):
        base = root_type(codes[path])
        found = set()
        for other in by_type.get(base, []):
            if other not in seen and other != path:
                found |= sound_functions(codes[other], blocks(codes[other]))
                found |= inherited(other, seen + (path,))
        return found

    faults = []
    for path, code in codes.items():
        faults += faults_in(path, code, path in shown, inherited(path))
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
