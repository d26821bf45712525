#!/usr/bin/env python3
"""The task-then check over a small checkout: a header declaring two C++ tasks
and QML that waits on them, soundly or not."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-qmltask-then.py")

HEADER = """
class Notes : public QObject {
    Q_INVOKABLE QCoro::QmlTask save(const QString &text);
    Q_INVOKABLE QCoro::QmlTask refresh();
    Q_INVOKABLE QString title() const;
};
"""

# file name -> (script in an Item, faulted?)
CASES = {
    "Returned": ("function f() { return notes.save('x').then(r => r.ok) }", True),
    "Chained": ("function f() { notes.refresh().then(() => 1).then(() => 2) }", True),
    "Caught": ("function f() { notes.refresh().then(() => 1).catch(e => e) }", True),
    "InAPromise": ("function f() { return done.then(() => { return notes.save('x').then(r => r) }) }", True),
    "ArrowBody": ("property var action: () => notes.refresh().then(() => 1)", True),
    "Bound": ("function f() {\n    const task = notes.refresh()\n    return task.then(() => 1)\n}", True),
    "InAnArray": ("function f() { return Promise.all([notes.refresh().then(() => 1)]) }", True),
    "Assigned": ("function f() { const p = notes.save('x').then(r => r) }", True),
    "BoundOneOfTwo": ("function f() {\n    const t = a ? notes.save('x') : notes.refresh()\n    return t.then(r => r)\n}",
                      True),
    "HandedOn": ("function f() { return done.then(() => a ? notes.refresh() : undefined) }", True),
    "HandedToAll": ("function f() { return Promise.all([notes.refresh(), done]) }", True),
    "HandedWrapped": ("function f() { return done.then(() => Tasks.promise(notes.refresh())) }", False),
    "ReturnedBare": ("function f() { return notes.refresh() }", False),
    "Statement": ("function f() {\n    if (!notes)\n        return\n    notes.save('x').then(r => console.log(r))\n}",
                  False),
    "AfterAString": ("function f() {\n    const s = 'saving'\n    notes.save(s).then(r => r)\n}", False),
    "Executor": ("function f() { return new Promise(resolve => notes.refresh().then(resolve)) }", False),
    "Handler": ("signal chosen(int m)\nonChosen: (m) => notes.save(m).then(() => 1)", False),
    "Wrapped": ("function f() { return Tasks.promise(notes.save('x')).then(r => r.ok).then(ok => !ok) }", False),
    "NoTask": ("function f() { return DeskDialogs.showDeskConfirm(a, 'b').then(y => y).then(z => z) }", False),
    "OwnFunction": ("id: page\nfunction save(t) { return Promise.resolve(t) }\n"
                    "function f() { return page.save('x').then(r => r) }", False),
    "Commented": ("function f() {\n    // return notes.save('x').then(r => r)\n}", False),
}


class CheckQmlTaskThen(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "notes", "qml"))
            with open(os.path.join(root, "src", "notes", "notes.h"), "w") as f:
                f.write(HEADER)
            for name, (script, _) in CASES.items():
                with open(os.path.join(root, "src", "notes", "qml", name + ".qml"), "w") as f:
                    f.write("import QtQuick\nItem {\n" + textwrap.indent(script, "    ") + "\n}\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            faulted = {os.path.basename(line.split(":")[0])[:-4] for line in run.stdout.splitlines()}
            for name, (_, expected) in CASES.items():
                with self.subTest(name):
                    self.assertEqual(name in faulted, expected, run.stdout)
            self.assertEqual(run.returncode, 1)

    def test_clean_checkout_passes(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            with open(os.path.join(root, "src", "notes.h"), "w") as f:
                f.write(HEADER)
            with open(os.path.join(root, "src", "Page.qml"), "w") as f:
                f.write("import QtQuick\nItem { function f() { return Tasks.promise(notes.refresh()) } }\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
