#!/usr/bin/env python3
"""Fails on a ListView or GridView whose unseen highlight may animate at rest.

A view with a current item and no highlight of its own still makes one, an
empty item, and moves it after the current item at 400 pixels a second: a
live list that re-ranks its rows (a tick, a sort) moves the current row, and
each step of that invisible move is a frame. A view without `highlight:` says
what its current item does, at its top level:

    highlightMoveDuration: 0            the unseen highlight jumps with the
                                        current item (a ListView adds
                                        highlightResizeDuration: 0); the
                                        current item is kept, so a new list
                                        still shows from its first row
    currentIndex: -1                    no current item at all
    highlightFollowsCurrentItem: false  the highlight stays where it is
    highlightRangeMode: ...             the view scrolls with its current
                                        item, a move that is seen

    python3 scripts/check-list-highlight.py [CHECKOUT]
Prints one line per fault (file:line); exit status 1 if any.
"""

import os
import re
import sys

from qmlsource import blank_comments_and_strings, qml_files

VIEW = re.compile(r"(?<![\w.])(ListView|GridView)\s*\{")
SAYS = (
    re.compile(r"^\s*highlight\s*:", re.M),
    re.compile(r"^\s*currentIndex\s*:\s*-1\s*$", re.M),
    re.compile(r"^\s*highlightMoveDuration\s*:\s*0\s*$", re.M),
    re.compile(r"^\s*highlightFollowsCurrentItem\s*:\s*false\s*$", re.M),
    re.compile(r"^\s*highlightRangeMode\s*:", re.M),
)


def top_level(body):
    """The lines of a block's own bindings: nested blocks left out."""
    depth, kept = 0, []
    for c in body:
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif depth == 0:
            kept.append(c)
    return "".join(kept)


def faults_in(text):
    code = blank_comments_and_strings(text)
    for match in VIEW.finditer(code):
        depth, end = 1, match.end()
        while end < len(code) and depth:
            depth += {"{": 1, "}": -1}.get(code[end], 0)
            end += 1
        own = top_level(code[match.end():end - 1])
        if not any(rule.search(own) for rule in SAYS):
            yield code.count("\n", 0, match.start()) + 1, match.group(1)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = 0
    for path in qml_files(root):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for line, kind in faults_in(text):
            faults += 1
            print(f"{os.path.relpath(path, root)}:{line}: a {kind} without a highlight of its own "
                  "says what its current item does (highlightMoveDuration: 0, or currentIndex: -1)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
