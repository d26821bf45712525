#!/usr/bin/env python3
"""Fails on a co_await in the condition of an if, while or switch, and on a
co_await of a braced temporary.

GCC 12 (Debian 12's compiler) destroys the awaited task of such a condition
too early when the task suspends: the coroutine then resumes from freed
memory and the program crashes. Tests rarely see it, since fakes answer
without suspending. Await into a named local first:

    const bool saved = co_await store.put(key, value);
    if (!saved)

It also destroys the members of an awaiter built in place by aggregate
initialisation twice (`co_await Awaiter {state}`): a shared pointer member
then frees its object while others still hold it. Name the awaiter first:

    Awaiter awaiter {state};
    co_await awaiter;

    python3 scripts/check-coawait.py [PATH...]   (default: src standin tests bench)
"""

import pathlib
import re
import sys

HEAD = re.compile(r"\b(if|while|switch)\s*(constexpr\s*)?\(")
BRACED = re.compile(r"\bco_await\s+[A-Za-z_][\w:]*(\s*<[^;{}]*>)?\s*\{")


def strip(text: str) -> str:
    """Comments and string or character literals blanked, line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ")" + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == "'" and i > 0 and text[i - 1].isdigit():
            out.append(c)  # a digit separator: 10'000
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def condition(text: str, start: int) -> str:
    """The parenthesised head that opens at start."""
    depth = 0
    for j in range(start, len(text)):
        if text[j] == "(":
            depth += 1
        elif text[j] == ")":
            depth -= 1
            if depth == 0:
                return text[start : j + 1]
    return text[start:]


def faults(path: pathlib.Path):
    text = strip(path.read_text(encoding="utf-8", errors="replace"))
    for m in HEAD.finditer(text):
        head = condition(text, m.end() - 1)
        if re.search(r"\bco_await\b", head):
            line = text.count("\n", 0, m.start()) + 1
            yield line, f"co_await in the condition of {m.group(1)}: await into a named local first"
    for m in BRACED.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        yield line, "co_await of a braced temporary: name the awaiter first"


def main(argv):
    roots = [pathlib.Path(a) for a in argv] or [pathlib.Path(p) for p in ("src", "standin", "tests", "bench")]
    found = 0
    for root in roots:
        files = [root] if root.is_file() else sorted(root.rglob("*"))
        for path in files:
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for line, fault in faults(path):
                print(f"{path}:{line}: {fault}")
                found += 1
    if found:
        print(f"{found} awaits GCC 12 gets wrong (it frees what they await too early)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
