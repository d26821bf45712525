#!/usr/bin/env python3
"""The unseen-highlight check over a small checkout: views that say what their
current item does, views that do not, and text that only looks like a view."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-list-highlight.py")

# file name -> (QML inside an Item, faulted?)
CASES = {
    "Bare": ("ListView { model: rows; delegate: Row {} }", True),
    "BareGrid": ("GridView {\n    model: rows\n}", True),
    "NoCurrent": ("ListView {\n    currentIndex: -1\n    model: rows\n}", False),
    "JumpsWithItsCurrent": ("ListView {\n    highlightMoveDuration: 0\n    model: rows\n}", False),
    "StaysPut": ("ListView {\n    highlightFollowsCurrentItem: false\n}", False),
    "OwnHighlight": ("ListView {\n    highlight: Rectangle { color: \"red\" }\n}", False),
    "ScrollsWithItsCurrent": ("ListView {\n    highlightRangeMode: ListView.StrictlyEnforceRange\n}", False),
    "ABoundCurrentStillGlides": ("ListView {\n    currentIndex: page.chosen\n}", True),
    "AnAnimatedMove": ("ListView {\n    highlightMoveDuration: 300\n}", True),
    # Only the view's own bindings count, not a delegate's.
    "ADelegatesBinding": ("ListView {\n    delegate: Item { property int currentIndex: -1 }\n}", True),
    "InAComment": ("// ListView { }\nItem {}", False),
    "InAString": ("property string word: \"ListView { }\"", False),
    "AnAttachedProperty": ("Item { width: ListView.view.width }", False),
}


class CheckListHighlight(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "src", "feature", "qml")
            os.makedirs(folder)
            for name, (body, _) in CASES.items():
                with open(os.path.join(folder, name + ".qml"), "w", encoding="utf-8") as f:
                    f.write("import QtQuick\nItem {\n" + textwrap.indent(body, "    ") + "\n}\n")
            result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            faulted = {line.split(":")[0].rsplit("/", 1)[-1][:-4] for line in result.stdout.splitlines()}
            for name, (_, expected) in CASES.items():
                with self.subTest(name):
                    self.assertEqual(name in faulted, expected, result.stdout)
            self.assertEqual(result.returncode, 1)

    def test_a_clean_checkout_passes(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            with open(os.path.join(root, "src", "A.qml"), "w", encoding="utf-8") as f:
                f.write("import QtQuick\nListView {\n    currentIndex: -1\n}\n")
            result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
