#!/usr/bin/env python3
"""The Tab stop check over small QML files: each keeps the Tab stop of a
focused item, or may drop it."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-focus-stops.py")

# file name -> (a line of an item, faulted?)
CASES = {
    "Constant": ("activeFocusOnTab: true", False),
    "ConstantPolicy": ("focusPolicy: Qt.NoFocus // never", False),
    "Enabled": ("activeFocusOnTab: enabled", False),
    "EnabledPolicy": ("focusPolicy: enabled ? Qt.StrongFocus : Qt.NoFocus", False),
    "Guarded": ("activeFocusOnTab: activeFocus || rows.count > 0", False),
    "GuardedPolicy": ("focusPolicy: interactive || activeFocus ? Qt.TabFocus : Qt.NoFocus", False),
    "GuardedBlock": ("activeFocusOnTab: {\n        if (activeFocus)\n            return true\n"
                     "        return rows.count > 0\n    }", False),
    "Visible": ("activeFocusOnTab: visible", True),
    "ACondition": ("activeFocusOnTab: rows.count > 0", True),
    "AConditionPolicy": ("focusPolicy: interactive ? Qt.TabFocus : Qt.NoFocus", True),
    "ReadOnly": ("activeFocusOnTab: !readOnly", True),
    "Block": ("activeFocusOnTab: {\n        return rows.count > 0\n    }", True),
    "Assigned": ("Component.onCompleted: activeFocusOnTab = false", True),
    "AssignedPolicy": ("onReadyChanged: field.focusPolicy = ready ? Qt.StrongFocus : Qt.NoFocus", True),
    "Compared": ("visible: activeFocusOnTab === false", False),
    "Commented": ("// activeFocusOnTab: rows.count > 0", False),
}


class CheckFocusStops(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            for name, (line, _) in CASES.items():
                with open(os.path.join(root, "src", name + ".qml"), "w") as f:
                    f.write("import QtQuick\n\nItem {\n    id: item\n    " + line + "\n}\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            flagged = {os.path.basename(line.split(":")[0])[: -len(".qml")] for line in run.stdout.splitlines()}
            for name, (_, faulted) in CASES.items():
                self.assertEqual(name in flagged, faulted, name + "\n" + run.stdout)
            self.assertEqual(run.returncode, 1)

    def test_aCleanCheckoutPasses(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            with open(os.path.join(root, "src", "Clean.qml"), "w") as f:
                f.write("import QtQuick\n\nItem {\n    activeFocusOnTab: activeFocus || visible\n}\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
