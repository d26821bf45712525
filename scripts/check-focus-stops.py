#!/usr/bin/env python3
"""Fails where a QML item may drop its Tab stop while it holds the focus.

Qt refuses to clear activeFocusOnTab (a control's focusPolicy sets it) on the
item that has the active focus: it prints "QQuickItem: Cannot set
activeFocusOnTab to false once item is the active focus item." and the item
stays a Tab stop. So a binding of either that can turn false while the item is
focused keeps it while focused:

    activeFocusOnTab: activeFocus || rows.count > 0
    focusPolicy: interactive || activeFocus ? Qt.TabFocus : Qt.NoFocus

A constant binding, and one to `enabled` alone, are sound: Qt takes the focus
from an item as it is disabled, before the binding runs (not as it is hidden).
Any other binding that does not name activeFocus is a fault, as is an
assignment in script of anything but a Tab stop kept.

    python3 scripts/check-focus-stops.py [CHECKOUT]
Prints one line per fault; exit status 1 if any.
"""

import os
import re
import sys

from qmlsource import qml_files

BINDING = re.compile(r"^\s*(?:[\w.]+\.)?(activeFocusOnTab|focusPolicy)\s*:\s*(.*)$")
ASSIGNMENT = re.compile(r"\b(activeFocusOnTab|focusPolicy)\s*=(?!=)\s*(.*)$")
CONSTANT = re.compile(r"^(true|false|Qt\.\w+)$")
ENABLED = re.compile(r"^(enabled|enabled \? Qt\.\w+ : Qt\.\w+)$")
# What script may set at any time: a Tab stop kept.
KEPT = re.compile(r"^(true|Qt\.(TabFocus|StrongFocus|WheelFocus))$")
TRAILING_COMMENT = re.compile(r"\s*//.*$")


def expression(lines, at, first):
    """The bound expression from `first` on, over the lines a block spans."""
    text = first
    depth = text.count("{") - text.count("}") + text.count("(") - text.count(")")
    while depth > 0 and at + 1 < len(lines):
        at += 1
        more = TRAILING_COMMENT.sub("", lines[at])
        text += " " + more.strip()
        depth += more.count("{") - more.count("}") + more.count("(") - more.count(")")
    return text.strip()


def guarded(value):
    return bool(ENABLED.match(value) or "activeFocus" in value.replace("activeFocusOnTab", ""))


def sound(value, constant):
    value = TRAILING_COMMENT.sub("", value).strip().rstrip(";")
    return bool(constant.match(value)) or guarded(value)


def faults(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for at, line in enumerate(lines):
        if line.lstrip().startswith("//"):
            continue
        bound = BINDING.match(line)
        if bound:
            value = expression(lines, at, TRAILING_COMMENT.sub("", bound.group(2)))
            if not sound(value, CONSTANT):
                yield at + 1, bound.group(1), value
            continue
        assigned = ASSIGNMENT.search(TRAILING_COMMENT.sub("", line))
        if assigned and not sound(assigned.group(2), KEPT):
            yield at + 1, assigned.group(1), assigned.group(2).strip()


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = 0
    for path in qml_files(root):
        for line, what, value in faults(path):
            found += 1
            print(f"{os.path.relpath(path, root)}:{line}: {what}: {value} can drop the Tab stop of the "
                  "focused item (Qt refuses and warns): keep it while focused (activeFocus || ...)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
