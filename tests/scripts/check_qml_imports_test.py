#!/usr/bin/env python3
"""The QML import check over a small checkout: a module of ours with a C++
singleton, an attached type, a value type and a QML file, a second module that
shares one name with it, and a Qt folder whose QtQuick brings QtQml along."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-qml-imports.py")

ALPHA_TYPES = """
Module {
    Component {
        name: "tessaron::AlphaRoutes"
        exports: ["Tessaron.Alpha/AlphaRoutes 1.0"]
        isSingleton: true
    }
    Component {
        name: "tessaron::AlphaLayout"
        exports: ["Tessaron.Alpha/AlphaLayout 1.0"]
        attachedType: "tessaron::AlphaLayoutAttached"
    }
    Component { name: "tessaron::AlphaLayoutAttached" }
    Component {
        name: "tessaron::AlphaTones"
        exports: [
            "Tessaron.Alpha/alphaTones 1.0"
        ]
    }
    Component {
        name: "tessaron::Ticker"
        exports: ["Tessaron.Alpha/Ticker 1.0", "Tessaron.Alpha/Shared 1.0"]
    }
}
"""

# file name -> (text, the names it must be faulted for)
CASES = {
    "Singleton.qml": ("import QtQuick\nItem { property string at: AlphaRoutes.stock('X') }", ["AlphaRoutes"]),
    "ObjectType.qml": ("import QtQuick\nItem {\n    AlphaPanel { }\n}", ["AlphaPanel"]),
    "PropertyTypes.qml": ("import QtQuick\nItem {\n    property AlphaPanel one\n    property list<AlphaPanel> all\n}",
                          ["AlphaPanel", "AlphaPanel"]),
    "Attached.qml": ("import QtQuick\nItem { AlphaLayout.fill: true }", ["AlphaLayout"]),
    "ValueType.qml": ("import QtQuick\nItem { readonly property alphaTones tones }", ["alphaTones"]),
    "InAFunction.qml": ("import QtQuick\nItem {\n    function open(row) {\n        if (row)\n"
                        "            return AlphaRoutes.stock(row.symbol)\n        return ''\n    }\n}",
                        ["AlphaRoutes"]),
    "OnlyQualified.qml": ("import QtQuick\nimport Tessaron.Alpha as A\nItem { property var at: AlphaRoutes }",
                          ["AlphaRoutes"]),
    "QualifiedMissing.qml": ("import QtQuick\nimport Tessaron.Alpha as A\nItem { A.Nothing { } }", ["A.Nothing:"]),
    "Imported.qml": ("import QtQuick\nimport Tessaron.Alpha\nAlphaPanel { AlphaLayout.fill: AlphaRoutes.wide\n"
                     "    property alphaTones tones\n}", []),
    "Qualified.qml": ("import QtQuick\nimport Tessaron.Alpha as A\nA.AlphaPanel { property var at: A.AlphaRoutes }",
                      []),
    "SharedName.qml": ("import QtQuick\nimport Tessaron.Beta\nItem { Shared { } }", []),
    "QtNameToo.qml": ("import QtQuick\nItem { Ticker { } }", []),
    "NotUses.qml": (textwrap.dedent("""\
        import QtQuick
        // AlphaRoutes.stock() in a comment, /* AlphaPanel { } */ too
        Item {
            enum Kind { AlphaRoutes, AlphaPanel }
            property string text: "AlphaRoutes.stock('X')" + 'AlphaPanel'
            property var pattern: /AlphaRoutes/
            property var keys: ({AlphaRoutes: 1, AlphaPanel: 2})
            property var member: parent.AlphaRoutes
            property var tones: alphaTones
            function f(alphaTones) { const AlphaLayout = 2; return AlphaLayout / 2 / alphaTones }
            /* AlphaRoutes
               AlphaPanel */
            property string template: `AlphaRoutes ${1}`
        }
        """), []),
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckQmlImports(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        root = self.root
        write(os.path.join(root, "src/alpha/CMakeLists.txt"), "tessaron_add_feature(alpha URI Tessaron.Alpha)\n")
        write(os.path.join(root, "src/alpha/qml/AlphaPanel.qml"), "import QtQuick\nItem { }\n")
        write(os.path.join(root, "src/alpha/qml/AlphaRow.qml"), "import QtQuick\nAlphaPanel { }\n")
        write(os.path.join(root, "src/alpha/qml/AlphaList.qml"), "import QtQuick\nItem { AlphaRoutes { } }\n")
        write(os.path.join(root, "src/beta/CMakeLists.txt"), "tessaron_add_feature(beta URI Tessaron.Beta)\n")
        write(os.path.join(root, "src/beta/qml/internal/BetaCard.qml"), "import QtQuick\nItem { }\n")
        write(os.path.join(root, "src/beta/qml/BetaPage.qml"),
              'import QtQuick\nimport "internal"\nimport "../../alpha/qml"\nItem { BetaCard { } AlphaPanel { } }\n')
        write(os.path.join(root, "src/root/CMakeLists.txt"), "qt_add_qml_module(root URI Tessaron.Root)\n")
        write(os.path.join(root, "src/root/RootPage.qml"),
              "import QtQuick\nItem { RootCard { } property var at: RootRoutes }\n")
        write(os.path.join(root, "src/root/parts/RootCard.qml"), "import QtQuick\nItem { }\n")
        build = os.path.join(root, "build")
        write(os.path.join(build, "qml/Tessaron/Alpha/qmldir"),
              "module Tessaron.Alpha\ntypeinfo alpha.qmltypes\nAlphaPanel 1.0 qml/AlphaPanel.qml\n"
              "AlphaRow 1.0 qml/AlphaRow.qml\ninternal AlphaHidden qml/AlphaHidden.qml\n")
        write(os.path.join(build, "qml/Tessaron/Alpha/alpha.qmltypes"), ALPHA_TYPES)
        write(os.path.join(build, "qml/Tessaron/Beta/qmldir"),
              "module Tessaron.Beta\nShared 1.0 qml/Shared.qml\nBetaPage 1.0 qml/BetaPage.qml\n")
        write(os.path.join(build, "src/root/qmldir"),
              "module Tessaron.Root\ntypeinfo root.qmltypes\nRootCard 1.0 parts/RootCard.qml\n")
        write(os.path.join(build, "src/root/root.qmltypes"),
              'Module { Component { name: "R"; exports: ["Tessaron.Root/RootRoutes 1.0"] } }')
        self.qt = os.path.join(root, "qt")
        write(os.path.join(self.qt, "QtQuick/qmldir"), "module QtQuick\ntypeinfo plugins.qmltypes\nimport QtQml auto\n")
        write(os.path.join(self.qt, "QtQuick/plugins.qmltypes"),
              'Module { Component { name: "QQuickItem"; exports: ["QtQuick/Item 2.0", "QtQuick/Item 2.11"] } }')
        write(os.path.join(self.qt, "QtQml/qmldir"), "module QtQml\ntypeinfo plugins.qmltypes\n")
        write(os.path.join(self.qt, "QtQml/plugins.qmltypes"),
              'Module { Component { name: "QQmlTicker"; exports: ["QtQml/Ticker 2.0"] } }')
        for name, (text, _) in CASES.items():
            write(os.path.join(root, "tests/cases", name), text)

    def tearDown(self):
        self.dir.cleanup()

    def run_check(self):
        return subprocess.run([sys.executable, SCRIPT, self.root, "--build", os.path.join(self.root, "build"),
                               "--qt-qml", self.qt], capture_output=True, text=True)

    def faults(self):
        done = self.run_check()
        self.assertIn(done.returncode, (0, 1), done.stderr)
        found = {}
        for line in done.stdout.splitlines():
            path, _, message = line.split(":", 2)
            found.setdefault(path, []).append(message.split()[0])
        return found

    def test_usesWithoutTheirImportAreFaultedAndNothingElse(self):
        found = self.faults()
        for name, (_, expected) in CASES.items():
            with self.subTest(name):
                self.assertEqual(found.get("tests/cases/" + name, []), expected)

    # Beside AlphaPanel.qml, a file sees it; at a module's root, the QML files
    # its qmldir lists; its own module's C++ types, nowhere without the import.
    def test_theImplicitImportIsTheFolderAndAtTheRootTheQmldirsFiles(self):
        found = self.faults()
        self.assertNotIn("src/alpha/qml/AlphaRow.qml", found)
        self.assertEqual(found.get("src/alpha/qml/AlphaList.qml"), ["AlphaRoutes"])
        self.assertNotIn("src/beta/qml/BetaPage.qml", found, "folder imports")
        self.assertEqual(found.get("src/root/RootPage.qml"), ["RootRoutes"])

    def test_anUnbuiltModuleStopsTheCheck(self):
        os.remove(os.path.join(self.root, "build/qml/Tessaron/Alpha/alpha.qmltypes"))
        done = self.run_check()
        self.assertEqual(done.returncode, 2)
        self.assertIn("alpha.qmltypes", done.stderr)
        os.remove(os.path.join(self.root, "build/qml/Tessaron/Alpha/qmldir"))
        done = self.run_check()
        self.assertEqual(done.returncode, 2)
        self.assertIn("Tessaron.Alpha", done.stderr)


if __name__ == "__main__":
    unittest.main()
