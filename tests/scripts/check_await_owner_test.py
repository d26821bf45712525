#!/usr/bin/env python3
"""The await-owner check over a small checkout: page-owned objects whose
coroutines use them after an await, checked or not, beside objects that live
as long as the program."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-await-owner.py")

HEADER = """
class Repo {
public:
    virtual QCoro::Task<int> read();
    static int parse(int value);
private:
    Store *m_store = nullptr;
};
class Notes : public QObject {
    Q_OBJECT
public:
    QCoro::Task<> f();
    void publish();
private:
    Repo &m_repo;
    LatestCall m_call;
    int m_value = 0;
    std::shared_ptr<bool> m_alive;
};
class Sheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    QCoro::Task<> f();
private:
    Repo &m_repo;
};
class Lasting : public QObject {
    Q_OBJECT
public:
    QCoro::Task<> f();
private:
    Repo &m_repo;
};
inline const auto repoProvider = construct<Repo>("repoProvider", ProviderLifetime::AutoDispose, storeProvider);
inline const auto notesProvider = construct<Notes>("notesProvider", ProviderLifetime::AutoDispose, repoProvider);
inline const auto lastingProvider = construct<Lasting>("lastingProvider", ProviderLifetime::KeepAlive, otherProvider);
"""

# name -> (class, body, faulted?)
CASES = {
    "Plain": ("Notes", "const int v = co_await m_repo.read();\n    m_value = v;", True),
    "MemberCall": ("Notes", "co_await m_repo.read();\n    publish();", True),
    "SecondRead": ("Repo", "co_await m_store->get();\n    co_return co_await m_store->get();", True),
    "QmlCreated": ("Sheet", "co_await m_repo.read();\n    m_repo.read();", True),
    "InACatch": ("Notes", "try {\n        co_await m_repo.read();\n    } catch (...) {\n        m_value = 1;\n    }", True),
    "CheckedLate": ("Notes", "QPointer<Notes> self(this);\n    co_await m_repo.read();\n    m_value = 1;\n"
                    "    if (!self)\n        co_return;", True),
    "AfterTheIf": ("Notes", "if (m_value)\n        co_await m_repo.read();\n    else\n        m_value = 2;\n"
                   "    m_value = 3;", True),
    "Assigned": ("Notes", "m_value = co_await m_repo.read();", True),
    "NextRound": ("Repo", "for (int i = 0; i < 2; ++i) {\n        co_await m_store->get();\n    }\n    co_return 1;",
                  True),
    "NextRoundChecked": ("Notes", "QPointer<Notes> self(this);\n    for (int i = 0; i < 2; ++i) {\n"
                         "        co_await m_repo.read();\n        if (!self)\n            co_return;\n    }", False),
    "Condition": ("Notes", "if (m_value)\n        co_await m_repo.read();", False),
    "Latest": ("Notes", "auto r = co_await m_call.run(this, m_repo.read());\n    if (!r)\n        co_return;\n"
               "    m_value = r->value();", False),
    "Owned": ("Notes", "auto r = co_await whileOwned(this, m_repo.read());\n    if (!r)\n        co_return;\n"
              "    m_value = *r;", False),
    "OwnedOrEmpty": ("Notes", "auto r = co_await whileOwned(this, m_repo.read());\n    if (!r || *r == 0)\n"
                     "        co_return;\n    m_value = *r;", False),
    "Watched": ("Notes", "QPointer<Notes> self(this);\n    co_await m_repo.read();\n    if (!self)\n"
                "        co_return;\n    m_value = 1;", False),
    "Flagged": ("Notes", "const std::shared_ptr<bool> alive = m_alive;\n    co_await m_repo.read();\n"
                "    if (*alive)\n        publish();", False),
    "Locals": ("Repo", "Store *store = m_store;\n    co_await store->get();\n    co_await store->get();\n"
               "    co_return parse(1);", False),
    "Last": ("Notes", "m_value = 1;\n    co_await m_repo.read();", False),
    "ElseBranch": ("Notes", "if (m_value) {\n        co_await m_repo.read();\n    } else {\n        m_value = 2;\n"
                   "    }", False),
    "ReturnedAwait": ("Notes", "if (m_value)\n        co_return co_await f();\n    m_value = 2;", False),
    "LivesOn": ("Lasting", "co_await m_repo.read();\n    m_repo.read();", False),
}


def source(cls, body):
    task = "QCoro::Task<int>" if cls == "Repo" else "QCoro::Task<>"
    fn = "read" if cls == "Repo" else "f"
    return f'#include "page.h"\n\n{task} {cls}::{fn}()\n{{\n    {body}\n}}\n'


class CheckAwaitOwner(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "page"))
            with open(os.path.join(root, "src", "page", "page.h"), "w") as f:
                f.write(HEADER)
            for name, (cls, body, _) in CASES.items():
                with open(os.path.join(root, "src", "page", name + ".cpp"), "w") as f:
                    f.write(source(cls, body))
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            faulted = {os.path.basename(line.split(":")[0])[:-4] for line in run.stdout.splitlines()}
            for name, (_, _, expected) in CASES.items():
                with self.subTest(name):
                    self.assertEqual(name in faulted, expected, run.stdout)
            self.assertEqual(run.returncode, 1)

    def test_a_lambda_handed_the_object(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            with open(os.path.join(root, "src", "page.h"), "w") as f:
                f.write(HEADER)
            with open(os.path.join(root, "src", "page.cpp"), "w") as f:
                f.write("QCoro::Task<int> Repo::read()\n{\n"
                        "    auto work = [](Repo *self) -> QCoro::Task<int> {\n"
                        "        co_await self->m_store->get();\n"
                        "        co_return self->m_store->size();\n"
                        "    };\n"
                        "    co_return co_await work(this);\n}\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertIn("page.cpp:5: a lambda of Repo::read uses `self`", run.stdout)

    def test_clean_checkout_passes(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            with open(os.path.join(root, "src", "page.h"), "w") as f:
                f.write(HEADER)
            with open(os.path.join(root, "src", "page.cpp"), "w") as f:
                f.write(source("Notes", CASES["Latest"][1]))
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
