#!/usr/bin/env python3
"""The tap check over small QML files: a tap target inside another, a popup
over the page and an exclusive tap on a text, each guarded or not."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-taps.py")

# Components the cases use, as a checkout holds them.
COMPONENTS = {
    "PassiveButton": "Rectangle {\n    signal clicked()\n    TapHandler { onTapped: clicked() }\n}\n",
    "OwnButton": "Rectangle {\n    signal clicked()\n    ExclusiveTap { onTapped: clicked() }\n}\n",
    "ExclusiveTap": "TapHandler {\n    gesturePolicy: TapHandler.ReleaseWithinBounds\n}\n",
    "ModalPressGuard": "TapHandler {\n    gesturePolicy: TapHandler.ReleaseWithinBounds\n}\n",
    "Card": "Rectangle {\n    default property alias content: body.data\n    TapHandler { onTapped: open() }\n"
            "    Item { id: body }\n}\n",
    "AppIcon": "Text {\n    property string name\n}\n",
    "GuardedSheet": "Popup {\n    background: Rectangle { ModalPressGuard {} }\n}\n",
}

# file name -> (QML, faulted?)
CASES = {
    "NestedPassive": ("Rectangle {\n    TapHandler { onTapped: open() }\n    Item {\n"
                      "        TapHandler { onTapped: clear() }\n    }\n}\n", True),
    "NestedExclusive": ("Rectangle {\n    TapHandler { onTapped: open() }\n    Item {\n"
                        "        ExclusiveTap { onTapped: clear() }\n    }\n}\n", False),
    "NestedPolicy": ("Rectangle {\n    TapHandler { onTapped: open() }\n    Item {\n        TapHandler {\n"
                     "            gesturePolicy: TapHandler.WithinBounds\n            onTapped: clear()\n"
                     "        }\n    }\n}\n", False),
    "PassiveButtonInCard": ("Rectangle {\n    TapHandler { onTapped: open() }\n    Column {\n"
                            "        PassiveButton { onClicked: go() }\n    }\n}\n", True),
    "OwnButtonInCard": ("Rectangle {\n    TapHandler { onTapped: open() }\n    OwnButton { onClicked: go() }\n}\n",
                        False),
    "PassiveInMouseArea": ("Item {\n    MouseArea { anchors.fill: parent; onClicked: open() }\n"
                           "    Item { TapHandler { onTapped: clear() } }\n}\n", True),
    "PassiveOverAbsorber": ("Item {\n    MouseArea { anchors.fill: parent }\n"
                            "    Item { TapHandler { onTapped: clear() } }\n}\n", False),
    "PassiveInComponentCard": ("Card {\n    Item { TapHandler { onTapped: clear() } }\n}\n", True),
    "SiblingsApart": ("Row {\n    Item { TapHandler { onTapped: a() } }\n    Item { TapHandler { onTapped: b() } }\n}\n",
                      False),
    "DelegateOfTappedView": ("Rectangle {\n    TapHandler { onTapped: open() }\n    Component {\n        id: later\n"
                             "        Item { TapHandler { onTapped: b() } }\n    }\n}\n", False),
    "InlineComponentInCard": ("Item {\n    component Chip: Rectangle {\n        TapHandler { onTapped: pick() }\n"
                              "    }\n    Rectangle {\n        TapHandler { onTapped: open() }\n        Chip {}\n"
                              "    }\n}\n", True),
    "ScriptBlocksAreNoObjects": ("Rectangle {\n    TapHandler {\n        onTapped: {\n            if (a) {\n"
                                 "                Foo { }\n            }\n        }\n    }\n"
                                 "    function f() { return { Item: 1 } }\n}\n", False),
    "PopupUnguarded": ("Item {\n    Popup {\n        contentItem: Column {\n"
                       "            Item { TapHandler { onTapped: pick() } }\n        }\n    }\n}\n", True),
    "PopupGuarded": ("Item {\n    Popup {\n        background: Rectangle { ModalPressGuard {} }\n"
                     "        contentItem: Column {\n            Item { TapHandler { onTapped: pick() } }\n"
                     "        }\n    }\n}\n", False),
    "PopupOfOwnButtons": ("T.Popup {\n    contentItem: Column {\n        OwnButton { onClicked: pick() }\n"
                          "    }\n}\n", False),
    "PopupOfPassiveButtons": ("T.Popup {\n    contentItem: Column {\n        PassiveButton { onClicked: pick() }\n"
                              "    }\n}\n", True),
    "GuardedSheetInUse": ("Item {\n    GuardedSheet {\n        Item { TapHandler { onTapped: pick() } }\n    }\n}\n",
                          False),
    "PopupInCardIsApart": ("Rectangle {\n    TapHandler { onTapped: open() }\n    Popup {\n"
                           "        background: Rectangle { ModalPressGuard {} }\n"
                           "        Item { TapHandler { onTapped: pick() } }\n    }\n}\n", False),
    "ExclusiveOnText": ("Rectangle {\n    AppIcon {\n        name: \"x\"\n        ExclusiveTap { onTapped: clear() }\n"
                        "    }\n}\n", True),
    "ExclusiveAroundText": ("Rectangle {\n    Item {\n        AppIcon { name: \"x\" }\n"
                            "        ExclusiveTap { onTapped: clear() }\n    }\n}\n", False),
}


class CheckTaps(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            kit = os.path.join(root, "kit")
            os.mkdir(kit)
            for name, text in COMPONENTS.items():
                with open(os.path.join(kit, name + ".qml"), "w") as f:
                    f.write("import QtQuick\n\n" + text)
            for name, (text, _) in CASES.items():
                with open(os.path.join(root, name + ".qml"), "w") as f:
                    f.write("import QtQuick\nimport QtQuick.Controls\n\n" + text)
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            flagged = {os.path.basename(line.split(":")[0])[: -len(".qml")] for line in run.stdout.splitlines()}
            self.assertFalse(flagged & set(COMPONENTS), run.stdout)
            for name, (_, faulted) in CASES.items():
                with self.subTest(name):
                    self.assertEqual(name in flagged, faulted, run.stdout)
            self.assertEqual(run.returncode, 1 if flagged else 0)


if __name__ == "__main__":
    unittest.main()
