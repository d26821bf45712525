#!/usr/bin/env python3
"""The task-then check over a small checkout: a header declaring two C++ tasks
and QML that waits on them, soundly or not, straight or through a function,
a property or a parameter of ours."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-qmltask-then.py")
KIT = os.path.join(os.path.dirname(__file__), "..", "..", "src", "core", "ui", "qml", "Tasks.qml")

HEADER = """
class Notes : public QObject {
    Q_INVOKABLE QCoro::QmlTask save(const QString &text);
    Q_INVOKABLE QCoro::QmlTask refresh();
    Q_INVOKABLE QString title() const;
};
"""

# A type of ours whose reload() hands back a task and later() a promise.
RELOADER = """import QtQuick
Item {
    function reload() { return notes.refresh() }
    function later() { return Promise.resolve(1) }
}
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
    "Executor": ("function f() { return new Promise(resolve => notes.refresh().then(resolve)) }", True),
    "ExecutorRejecting": ("function f() {\n    return new Promise((resolve, reject) => {\n"
                          "        notes.save('x').then(e => e === '' ? resolve() : reject(e))\n    })\n}", True),
    "DuckTyped": ("function f(t) {\n    if (t && typeof t.then === 'function')\n        t.then(done)\n}", True),
    "OwnPromise": ("function f() { return new Promise(resolve => timer.done = resolve).then(() => 1) }", False),
    "ResolvedTask": ("function f() { return Promise.resolve(notes.refresh()).then(() => 1) }", True),
    "ThroughOwnFunction": ("id: page\nfunction reload() { return a ? notes.refresh() : null }\n"
                           "function f() {\n    const done = page.reload()\n    return done.then(() => 1)\n}", True),
    "ThroughOtherType": ("Reloader { id: reloader }\nfunction f() { return reloader.reload().then(() => 1) }", True),
    "OtherTypePromise": ("Reloader { id: reloader }\nfunction f() { return reloader.later().then(() => 1) }", False),
    "PropertyResolved": ("property var saveAction: null\n"
                         "function f() { Promise.resolve(saveAction('x')).then(e => e === '' && close()) }", True),
    "PropertyThen": ("property var saveAction: null\nfunction f() { return saveAction('x').then(e => e) }", True),
    "ParameterResolved": ("function settle(task) { return Promise.resolve(task) }\n"
                          "function f() { return settle(notes.refresh()) }", True),
    "ParameterThen": ("function after(task) { return task.then(r => r) }\nfunction f() { return after(notes.save('x')) }",
                      True),
    "ParameterNoTask": ("function settle(p) { return Promise.resolve(p) }\nfunction f() { return settle(done) }", False),
    "ReturnedFromBlock": ("function f() { return done.then(() => {\n    return a ? notes.refresh() : undefined\n}) }",
                          True),
    "BlockStatement": ("id: page\nfunction reload() { return notes.refresh() }\n"
                       "function f() { return done.then(() => {\n    holder.task = page.reload()\n}) }", False),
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
            with open(os.path.join(root, "src", "notes", "qml", "Reloader.qml"), "w") as f:
                f.write(RELOADER)
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            faulted = {os.path.basename(line.split(":")[0])[:-4] for line in run.stdout.splitlines()}
            self.assertNotIn("Reloader", faulted, run.stdout)
            for name, (_, expected) in CASES.items():
                with self.subTest(name):
                    self.assertEqual(name in faulted, expected, run.stdout)
            self.assertEqual(run.returncode, 1)

    def test_clean_checkout_passes(self):
        """The kit itself wraps tasks by hand; its users go through it."""
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "core", "ui", "qml"))
            shutil.copy(KIT, os.path.join(root, "src", "core", "ui", "qml", "Tasks.qml"))
            with open(os.path.join(root, "src", "notes.h"), "w") as f:
                f.write(HEADER)
            with open(os.path.join(root, "src", "Page.qml"), "w") as f:
                f.write("import QtQuick\nItem {\n    property var saveAction: null\n"
                        "    function f() { return Tasks.promise(notes.refresh()) }\n"
                        "    function g() { return Tasks.rejectOnError(saveAction('x')).then(close, show) }\n}\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
