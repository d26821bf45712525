#!/usr/bin/env python3
"""Fails where QML waits on a C++ task through its then().

A Q_INVOKABLE that returns QCoro::QmlTask gives QML a task whose then()
returns nothing: `return task.then(f)`, `task.then(f).then(g)`,
`task.then(f).catch(g)` or `Promise.all([task.then(f)])` resolve at once with
undefined, before the task ends. Wait through the kit's promise instead:

    return Tasks.promise(notifier.save(row)).then(result => ...)

A then() whose value nobody takes (a statement of its own) is sound and left
alone. A task handed to a promise as a value (returned from a promise's
callback, given to Promise.all or Promise.resolve) is taken for a promise and
waited on, but through then(resolve, reject), which QML warns of: pass it
through Tasks.promise too. The tasks are known by name: every method that a header under src/ or
tests/ declares `Q_INVOKABLE QCoro::QmlTask name(`; a call `x.name(...)` or
`name(...)` in QML is such a task, as is a name bound to one
(`const task = x.name(...)`).

    python3 scripts/check-qmltask-then.py [CHECKOUT] [--list]
      --list  also print the task methods found
Prints one line per fault; exit status 1 if any.
"""

import argparse
import os
import re
import sys

DECL_RE = re.compile(r"Q_INVOKABLE\s+(?:virtual\s+)?QCoro::QmlTask\s+(\w+)\s*\(")
IDENT = re.compile(r"[A-Za-z_$][\w$]*")
SKIPPED = {"build", ".git", "node_modules"}


def strip(text):
    """Comments and string literals blanked (template literals kept as code), line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
        else:
            out.append(c)
            i += 1
            continue
        blank = "".join(ch if ch == "\n" else " " for ch in text[i:j])
        if c in "\"'" and j - i >= 2:
            blank = c + blank[1:-1] + c  # still a value, not nothing
        out.append(blank)
        i = j
    return "".join(out)


def task_methods(root):
    names = set()
    for top in ("src", "tests"):
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d not in SKIPPED]
            for name in files:
                if name.endswith((".h", ".hpp")):
                    with open(os.path.join(base, name), encoding="utf-8", errors="replace") as f:
                        names.update(DECL_RE.findall(f.read()))
    return names


def back_over_group(code, close):
    """The index of the bracket that opens the group closing at code[close]."""
    pair = {")": "(", "]": "[", "}": "{"}[code[close]]
    depth = 0
    for j in range(close, -1, -1):
        if code[j] == code[close]:
            depth += 1
        elif code[j] == pair:
            depth -= 1
            if depth == 0:
                return j
    return -1


def forward_over_group(code, open_):
    pair = {"(": ")", "[": "]", "{": "}"}[code[open_]]
    depth = 0
    for j in range(open_, len(code)):
        if code[j] == code[open_]:
            depth += 1
        elif code[j] == pair:
            depth -= 1
            if depth == 0:
                return j
    return len(code) - 1


def skip_space_back(code, i):
    while i >= 0 and code[i].isspace():
        i -= 1
    return i


def skip_space(code, i):
    while i < len(code) and code[i].isspace():
        i += 1
    return i


def word_before(code, end):
    """The identifier that ends at code[end] (inclusive) and where it starts."""
    j = end
    while j >= 0 and (code[j].isalnum() or code[j] in "_$"):
        j -= 1
    return code[j + 1:end + 1], j + 1


def receiver(code, dot):
    """The receiver of `.then` at code[dot]: (start, called method or None, bare name or None, owner).

    The owner is the name the method is called on (`b` of `a.b.save()`), "" for a bare call."""
    i = skip_space_back(code, dot - 1)
    if i < 0:
        return dot, None, None, None
    if code[i] == ")":
        open_ = back_over_group(code, i)
        method, start = word_before(code, skip_space_back(code, open_ - 1))
        called = method or None
        bare = None
    else:
        word, start = word_before(code, i)
        if not word:
            return dot, None, None, None
        called, bare = None, word
    owner = ""
    j = skip_space_back(code, start - 1)
    if called and j >= 0 and code[j] == "." and code[j - 1:j + 1] != "..":
        owner = word_before(code, skip_space_back(code, j - 1))[0] or None
    # the rest of the member chain: a.b(c).d
    while True:
        j = skip_space_back(code, start - 1)
        if j >= 0 and code[j] == "." and not code[j - 1:j + 1] == "..":
            k = skip_space_back(code, j - 1)
            if k >= 0 and code[k] in ")]":
                k = skip_space_back(code, back_over_group(code, k) - 1)
            word, s = word_before(code, k)
            if not word:
                break
            start = s
            bare = None  # a member, not a local name
            continue
        break
    return start, called, bare, owner


def value_taken(code, start, close):
    """Whether the value of the expression code[start..close] is used."""
    after = skip_space(code, close + 1)
    if code.startswith((".then", ".catch", ".finally"), after) or code[after:after + 1] in (",", "]", "?", ":"):
        return True
    j = skip_space_back(code, start - 1)
    word, _ = word_before(code, j)
    if word in ("return", "await", "yield"):
        return "\n" not in code[j + 1:start]  # a bare return ends at its line
    if j >= 1 and code[j - 1:j + 1] == "=>":
        # an arrow's expression body, but for a promise's executor and a signal handler's
        head = code[:j - 1]
        if re.search(r"new\s+Promise\s*\(\s*(?:\w+|\([\w\s,]*\))\s*$", head):
            return False
        if re.search(r"(?:^|[\n;{])\s*on[A-Z]\w*\s*:\s*(?:\w+|\([\w\s,]*\))\s*$", head):
            return False
        return True
    if j >= 0 and code[j] in "=(,[?:" and code[j - 1:j + 1] not in ("==", "!=", "<=", ">="):
        # an assignment, an argument or an array element
        return code[j] != ":" or not re.search(r"(?:^|[\n;{])\s*[\w.]+\s*$", code[:j])
    return False


def script_function(code, owner, method, qml_files):
    """Whether `owner.method(` calls a function of our QML, not a C++ task: the file's own
    function (a bare call or one on the file's root id), one of an Item property, or one of
    a QML type of ours that the owner is an instance of."""
    declares = re.compile(r"\bfunction\s+" + re.escape(method) + r"\s*\(")
    if owner == "" or owner is None:
        local = re.compile(r"\b(?:const|let|var)\s+" + re.escape(method) + r"\s*=")
        return owner == "" and bool(declares.search(code) or local.search(code))
    root = re.search(r"^[^{]*\{\s*id\s*:\s*(\w+)", code)
    if root and root.group(1) == owner and declares.search(code):
        return True
    typed = re.search(r"\bproperty\s+([\w.]+)\s+" + re.escape(owner) + r"\b", code)
    if typed and typed.group(1) in ("Item", "QtObject"):
        return True
    kind = re.search(r"\b([A-Z]\w*)\s*\{\s*id\s*:\s*" + re.escape(owner) + r"\b", code)
    kind = kind or typed
    if kind:
        name = kind.group(1).split(".")[-1]
        return any(declares.search(text) for text in qml_files.get(name, ()))
    return False


ADOPTERS_RE = re.compile(r"(?:\.\s*(?:then|catch|finally)|\bPromise\s*\.\s*(?:all|allSettled|any|race|resolve))\s*$")


def enclosing_call(code, start):
    """The text before the innermost open parenthesis around code[start], or None."""
    depth = 0
    for j in range(start - 1, -1, -1):
        c = code[j]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                return code[max(0, j - 40):j]
            depth -= 1
    return None


def faults(path, code, methods, qml_files):
    # A name bound to a task: `const task = x.save(...)`, or one of two; the
    # latest binding before a use counts.
    bindings = []
    for m in re.finditer(r"\b(?:const|let|var)\s+([A-Za-z_$][\w$]*)\s*=(?!=)\s*([^\n;]*)", code):
        init = m.group(2)
        if re.match(r"(?:Tasks\s*\.|new\b|Promise\b|\(|function\b)", init) or "=>" in init:
            continue
        for call in re.finditer(r"\b(\w+)\s*\(", init):
            close = forward_over_group(init, call.end() - 1)
            nested = init[:call.start()].count("(") > init[:call.start()].count(")")
            if call.group(1) in methods and not nested and not init[close + 1:].lstrip().startswith("."):
                bindings.append((m.start(), m.group(1), call.group(1)))
                break

    def bound(name, at):
        found = None
        for pos, bound_name, method in bindings:
            if pos < at and bound_name == name:
                found = method
        return found

    for m in re.finditer(r"\.\s*then\s*\(", code):
        dot = m.start()
        start, called, bare, owner = receiver(code, dot)
        method = called if called in methods else bound(bare, dot)
        if not method or (called and script_function(code, owner, called, qml_files)):
            continue
        close = forward_over_group(code, m.end() - 1)
        if value_taken(code, start, close):
            line = code.count("\n", 0, dot) + 1
            yield f"{path}:{line}: waits on {method}()'s task through then(), which returns nothing: " \
                  f"wait through Tasks.promise(...)"
    # A task handed to a promise as a value is taken for a promise: the promise
    # calls its then() with two callbacks, which QML warns of.
    for m in re.finditer(r"\b(\w+)\s*\(", code):
        if m.group(1) not in methods or re.search(r"\bfunction\s*$", code[:m.start()]):
            continue
        close = forward_over_group(code, m.end() - 1)
        if code[skip_space(code, close + 1):skip_space(code, close + 1) + 1] == ".":
            continue
        start, called, _, owner = receiver(code, close + 1)
        if called != m.group(1) or script_function(code, owner, called, qml_files):
            continue
        before = enclosing_call(code, start)
        if before is None or not ADOPTERS_RE.search(before) or not value_taken(code, start, close):
            continue
        statement = max(code.rfind("\n", 0, start), code.rfind(";", 0, start), code.rfind("{", 0, start))
        if re.match(r"\s*(?:const|let|var)\s+[\w$]+\s*=[^=>]", code[statement + 1:start]):
            continue  # bound to a name, which the first rule follows
        line = code.count("\n", 0, m.start()) + 1
        yield f"{path}:{line}: hands {called}()'s task to a promise, which calls its then() with two " \
              f"callbacks: pass Tasks.promise(...)"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default=".")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    methods = task_methods(args.root)
    if args.list:
        print(" ".join(sorted(methods)))
    sources = {}
    for top in ("src", "tests", "bench"):
        for base, dirs, files in os.walk(os.path.join(args.root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
            for name in sorted(files):
                if name.endswith((".qml", ".js", ".mjs")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        sources[path] = strip(f.read())
    qml_files = {}
    for path, code in sources.items():
        if path.endswith(".qml"):
            qml_files.setdefault(os.path.basename(path)[:-4], []).append(code)
    found = 0
    for path, code in sources.items():
        for fault in faults(os.path.relpath(path, args.root), code, methods, qml_files):
            print(fault)
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
