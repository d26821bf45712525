#!/usr/bin/env python3
"""The popup-pages check over a small checkout: what a popup shows (a body
that takes its dialog, a component handed to a sheet, a type written in one)
opening a page soundly or not."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-popup-pages.py")

# A page that hands its sheet a component of a type of ours.
HOST = """import QtQuick
Item {
    id: page
    function openStock(symbol) { return router.pushLocation("/stock-detail?symbol=" + symbol) }
    function show() { sheetHost.createObject(page).presentWith(body) }
    Component { id: body; %s }
}
"""

# file name -> (the body's QML, faulted?)
CASES = {
    "TapPushes": ("Item {\n    property var dialog\n    TapHandler { onTapped: router.pushLocation(\"/a\") }\n}", True),
    "TapThroughKit": ("Item {\n    property var dialog\n"
                      "    TapHandler { onTapped: PopupPages.open(parent, () => router.pushLocation(\"/a\")) }\n}", False),
    "ClosesFirst": ("Item {\n    property var dialog\n"
                    "    TapHandler { onTapped: { dialog.close(); router.pushLocation(\"/a\") } }\n}", False),
    "ClosesAroundABranch": ("Item {\n    property var dialog\n    TapHandler {\n        onTapped: {\n"
                            "            dialog.closeWith(undefined)\n            if (x)\n"
                            "                page.openStock(\"A\")\n        }\n    }\n}", False),
    "CallsItsCallback": ("Item {\n    property var dialog\n    property var openAction: null\n"
                         "    TapHandler { onTapped: openAction(\"A\") }\n}", True),
    "SoundFunction": ("Item {\n    property var dialog\n"
                      "    function go() { dialog.close(); router.pushLocation(\"/a\") }\n"
                      "    TapHandler { onTapped: go() }\n}", False),
    "ControlAction": ("Item {\n    property var dialog\n"
                      "    DeskButton { pressAction: () => page.openStock(\"A\") }\n}", True),
    "NotInAPopup": ("Item {\n    TapHandler { onTapped: router.pushLocation(\"/a\") }\n}", False),
    "CommentOnly": ("Item {\n    property var dialog\n    // router.pushLocation(\"/a\")\n}", False),
}


class PopupPagesCheck(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = os.path.join(root, "src", name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_bodies(self):
        for name, (body, faulted) in CASES.items():
            with self.subTest(name):
                code, out = self.run_on({name + ".qml": "import QtQuick\n" + body + "\n"})
                self.assertEqual(code, 1 if faulted else 0, out)
                if faulted:
                    self.assertIn(name + ".qml:", out)

    def test_a_type_written_in_a_handed_component_is_in_the_popup(self):
        button = "import QtQuick\nItem {\n    TapHandler { onTapped: page.openStock(\"A\") }\n}\n"
        code, out = self.run_on({"Host.qml": HOST % "Item { OpenButton {} }", "OpenButton.qml": button})
        self.assertEqual(code, 1, out)
        self.assertIn("OpenButton.qml:3:", out)
        # Not handed to a popup: the same button is no fault.
        code, out = self.run_on({"Host.qml": (HOST % "Item {}") + "\n", "Other.qml": "import QtQuick\nItem { OpenButton {} }\n",
                                 "OpenButton.qml": button})
        self.assertEqual(code, 0, out)

    def test_a_callback_handed_to_the_body_is_the_bodys_to_call(self):
        code, out = self.run_on({"Host.qml": HOST % "Sheet {\n        openAction: symbol => {\n"
                                                     "            page.openStock(symbol)\n        }\n    }"})
        self.assertEqual(code, 0, out)

    def test_a_base_types_sound_function(self):
        base = ("import QtQuick\nColumn {\n    property var dialog\n"
                "    function openStock() { PopupPages.open(this, () => action(row)) }\n}\n")
        sheet = "import QtQuick\nStockSheet {\n    TapHandler { onTapped: sheet.openStock() }\n}\n"
        host = HOST % "ChannelSheet {}"
        code, out = self.run_on({"Host.qml": host, "StockSheet.qml": base, "ChannelSheet.qml": sheet})
        self.assertEqual(code, 0, out)
        unsound = base.replace("PopupPages.open(this, () => action(row))", "action(row)")
        code, out = self.run_on({"Host.qml": host, "StockSheet.qml": unsound, "ChannelSheet.qml": sheet})
        self.assertEqual(code, 1, out)
        self.assertIn("ChannelSheet.qml:3:", out)


if __name__ == "__main__":
    unittest.main()
