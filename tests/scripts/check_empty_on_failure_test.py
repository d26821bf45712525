#!/usr/bin/env python3
"""The empty-on-failure check over small readers: each answers a failure with
an empty value, or does not."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-empty-on-failure.py")

# file name -> (a function's body, faulted?)
CASES = {
    "CaughtEmptyList": ("try {\n    co_return co_await read();\n} catch (...) {\n    co_return {};\n}", True),
    "CaughtNone": ("try {\n    co_return co_await read();\n} catch (const std::exception &) {\n"
                   "    return std::nullopt;\n}", True),
    "CaughtTypedEmpty": ("try {\n    co_return co_await read();\n} catch (...) {\n    co_return QList<Row> {};\n}",
                         True),
    "CaughtZero": ("try {\n    co_return co_await count();\n} catch (...) {\n    log();\n    co_return 0;\n}", True),
    "CaughtCleared": ("try {\n    rows = co_await read();\n} catch (...) {\n    rows.clear();\n}\nco_return rows;", True),
    "LoggedThenEmpty": ("try {\n    co_return co_await read();\n} catch (...) {\n    print(error);\n}\n"
                        "co_return QList<R>();", True),
    "RefusedEmpty": ("const RestResponse r = co_await call;\nif (r.statusCode != 200 || !r.data.isObject()) {\n"
                     "    warn();\n    co_return {};\n}\nco_return parse(r.data);", True),
    "RefusedLocal": ("Page page;\nconst auto body = objectBody(r);\nif (!body)\n    return page;\nreturn read(*body);",
                     True),
    "Rethrown": ("try {\n    co_return co_await read();\n} catch (...) {\n    print(error);\n    throw;\n}", False),
    "RefusedThrows": ("if (r.statusCode != 200)\n    throw AppException::fromStatusCode(r.statusCode);\n"
                      "co_return parse(r.data);", False),
    "FailureReply": ("const auto body = objectBody(r);\nif (!body)\n    co_return Reply::failure(key, text);\n"
                     "co_return parse(*body);", False),
    "AnOutcome": ("try {\n    co_await write();\n    co_return true;\n} catch (...) {\n    log();\n}\n"
                  "co_return false;", False),
    "PageGone": ("QVariantMap result;\ntry {\n    co_await write();\n} catch (...) {\n    result = failed();\n}\n"
                 "if (!self)\n    co_return QVariantMap();\nco_return result;", False),
    "Commented": ("// catch (...) { return {}; }\nco_return co_await read();", False),
}


class CheckEmptyOnFailure(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            for name, (body, _) in CASES.items():
                with open(os.path.join(root, name + ".cpp"), "w") as f:
                    f.write("QCoro::Task<QList<Row>> Repository::" + name + "()\n{\n"
                            + textwrap.indent(body, "    ") + "\n}\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            flagged = {os.path.basename(line.split(":")[0])[: -len(".cpp")] for line in run.stdout.splitlines()}
            for name, (_, faulted) in CASES.items():
                with self.subTest(name):
                    self.assertEqual(name in flagged, faulted, run.stdout)
            self.assertEqual(run.returncode, 1 if flagged else 0)


if __name__ == "__main__":
    unittest.main()
