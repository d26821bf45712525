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
through Tasks.promise too. The kit (src/core/ui/qml/Tasks.qml) is the one
place that wraps a task: a then() inside a `new Promise(...)` executor and a
`typeof x.then` test elsewhere are refused (take Tasks.promise, or
Tasks.rejectOnError for a command whose answer is its error sentence).

The tasks are known by name: every method that a header under src/ or tests/
declares `Q_INVOKABLE QCoro::QmlTask name(`; a call `x.name(...)` or
`name(...)` in QML is such a task, as is a name bound to one
(`const task = x.name(...)`). So is what may come back through our own QML:
a function of ours (of the file, of its root id, of a type of ours the owner
is) that returns a task on some path; a call of a `property var` function of
the file or of the owner's type, or of a function's parameter (the user chose
it, so it may give a task); and a parameter that some caller hands a task.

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
        head = code[max(0, j - 1 - 200):j - 1]
        if re.search(r"new\s+Promise\s*\(\s*(?:\w+|\([\w\s,]*\))\s*$", head):
            return False
        if re.search(r"(?:^|[\n;{])\s*on[A-Z]\w*\s*:\s*(?:\w+|\([\w\s,]*\))\s*$", head):
            return False
        return True
    if j >= 0 and code[j] in "=(,[?:" and code[j - 1:j + 1] not in ("==", "!=", "<=", ">="):
        # an assignment, an argument or an array element
        return code[j] != ":" or not re.search(r"(?:^|[\n;{])\s*[\w.]+\s*$", code[max(0, j - 200):j])
    return False


# Owners whose calls are never a C++ task: the kit, the language's own objects.
PLAIN_OWNERS = {"Tasks", "Promise", "Qt", "Math", "JSON", "console", "Object", "Array", "String", "Number", "Date"}
KIT = os.path.join("src", "core", "ui", "qml", "Tasks.qml")
FUNCTION_RE = re.compile(r"\bfunction\s+([A-Za-z_$][\w$]*)\s*\(([^()]*)\)\s*(?::\s*[\w.]+\s*)?\{")


class Function:
    """A QML or script function: whether it may hand back a task, and which of
    its parameters are given one by some caller."""

    def __init__(self, source, name, params, open_, close):
        self.source, self.name, self.params = source, name, params
        self.open, self.close = open_, close
        self.returns_task = False
        self.task_params = set()


class Source:
    def __init__(self, path, code):
        self.path, self.code = path, code
        root = re.search(r"^[^{]*\{\s*id\s*:\s*(\w+)", code)
        self.root_id = root.group(1) if root else None
        self.type_name = os.path.basename(path)[:-4] if path.endswith(".qml") else None
        self.functions = []
        for m in FUNCTION_RE.finditer(code):
            params = [re.split(r"[:=]", p)[0].strip() for p in m.group(2).split(",") if p.strip()]
            self.functions.append(Function(self, m.group(1), params, m.end() - 1, forward_over_group(code, m.end() - 1)))
        self.var_properties = set(re.findall(r"\bproperty\s+var\s+(\w+)", code))
        self.locals = set(re.findall(r"\b(?:const|let|var)\s+([A-Za-z_$][\w$]*)\s*=", code))
        # owner -> the type it is declared as: `property T owner`, `T { id: owner }`
        self.typed = {}
        for m in re.finditer(r"\bproperty\s+([\w.]+)\s+([A-Za-z_$][\w$]*)", code):
            self.typed.setdefault(m.group(2), m.group(1))
        self.instances = {m.group(2): m.group(1) for m in re.finditer(r"\b([A-Z]\w*)\s*\{\s*id\s*:\s*(\w+)", code)}
        self.executors = [(m.end(), forward_over_group(code, m.end() - 1))
                          for m in re.finditer(r"\bnew\s+Promise\s*\(", code)]
        self.bindings = []

    def enclosing(self, at):
        """The innermost function around code[at], or None."""
        inside = [f for f in self.functions if f.open < at < f.close]
        return max(inside, key=lambda f: f.open) if inside else None


class Tree:
    def __init__(self, sources, methods):
        self.methods = methods
        self.sources = [Source(path, code) for path, code in sources.items()]
        self.types = {}
        self.functions = {}
        self.var_properties = set()
        for source in self.sources:
            if source.type_name:
                self.types.setdefault(source.type_name, []).append(source)
            for function in source.functions:
                self.functions.setdefault(function.name, []).append(function)
            self.var_properties |= source.var_properties
        for source in self.sources:
            self.bind(source)
        self.settle()

    # -- what a name or a call stands for --------------------------------

    def owner_types(self, source, owner):
        """The QML files that the owner is an instance of, [] when unknown."""
        if owner == "" or owner == source.root_id:
            return [source]
        if owner in self.types and owner[:1].isupper():
            return self.types[owner]  # a singleton of ours
        kind = source.instances.get(owner) or source.typed.get(owner)
        return self.types.get(kind.split(".")[-1], []) if kind else []

    def call_is_task(self, source, at, owner, name):
        """Whether `owner.name(...)` (owner "" for a bare call) at code[at] may hand back a task."""
        if owner is None or owner in PLAIN_OWNERS or name in ("then", "catch", "finally"):
            return False
        if owner == "":
            function = source.enclosing(at)
            if function and name in function.params:
                return True  # a callback the caller chose: it may give a task
            if name in source.locals:
                return False  # a local function
        types = self.owner_types(source, owner)
        declared = [f for t in types for f in t.functions if f.name == name]
        if declared:
            return any(f.returns_task for f in declared)
        everywhere = self.functions.get(name, [])
        if source.typed.get(owner) in ("Item", "QtObject"):
            # one of our items, of a type not named: a function of ours
            return bool(everywhere) and all(f.returns_task for f in everywhere)
        if name in self.methods:
            return True
        if types:
            # a function that the owner's user chose
            return any(name in t.var_properties for t in types)
        return bool(everywhere) and not owner[:1].isupper() and all(f.returns_task for f in everywhere)

    def name_is_task(self, source, at, name):
        """Whether the bare name at code[at] holds a task: bound to one, or a parameter given one."""
        function = source.enclosing(at)
        if function and name in function.params:
            return function.params.index(name) in function.task_params
        return self.bound(source, name, at) is not None

    def bound(self, source, name, at):
        found = None
        for pos, bound_name, what in source.bindings:
            if pos < at and bound_name == name:
                found = what
        return found

    def yields_task(self, source, start, end):
        """What the expression code[start:end] hands back when it may be a task (a name for
        the message), else None. Each branch of a ?: and each side of || and && counts."""
        code = source.code
        while start < end and code[start].isspace():
            start += 1
        while end > start and code[end - 1].isspace():
            end -= 1
        if start >= end:
            return None
        if code[start] == "(" and forward_over_group(code, start) == end - 1:
            return self.yields_task(source, start + 1, end - 1)
        parts = split_top(code, start, end)
        if parts != [(start, end)]:
            for part in parts:
                found = self.yields_task(source, *part)
                if found:
                    return found
            return None
        last = end - 1
        if code[last] == ")":
            open_ = back_over_group(code, last)
            name, name_start = word_before(code, skip_space_back(code, open_ - 1))
            if not name:
                return None
            chain_start, called, _, owner = receiver(code, end)
            if chain_start != start or called != name:
                return None
            if word_before(code, skip_space_back(code, chain_start - 1))[0] == "new":
                return None
            return name if self.call_is_task(source, name_start, owner, name) else None
        name, name_start = word_before(code, last)
        if name_start == start and name and self.name_is_task(source, start, name):
            return name
        return None

    # -- facts found once over the whole tree ----------------------------

    def bind(self, source):
        """Names bound to a task: `const task = x.save(...)` (the latest binding before a use counts)."""
        code = source.code
        source.bindings = []
        for m in re.finditer(r"\b(?:const|let|var)\s+([A-Za-z_$][\w$]*)\s*=(?!=)[ \t]*([^\n;]*)", code):
            init = m.group(2)
            if re.match(r"(?:Tasks\s*\.|new\b|Promise\b|\(|function\b)", init) or "=>" in init:
                continue
            found = self.yields_task(source, m.start(2), m.end(2))
            if found:
                source.bindings.append((m.start(), m.group(1), found))

    def settle(self):
        """Functions that hand back a task, and parameters given one, until nothing changes."""
        calls = []
        for source in self.sources:
            for m in re.finditer(r"\b([A-Za-z_$][\w$]*)\s*\(", source.code):
                if m.group(1) not in self.functions or after_word(source.code, m.start()) == "function":
                    continue
                close = forward_over_group(source.code, m.end() - 1)
                _, called, _, owner = receiver(source.code, close + 1)
                if called != m.group(1) or owner is None:
                    continue
                types = self.owner_types(source, owner)
                targets = [f for t in types for f in t.functions if f.name == called]
                if not targets and not types and len(self.functions[called]) == 1:
                    targets = self.functions[called]
                args = split_args(source.code, m.end() - 1, close)
                if targets and args:
                    calls.append((source, targets, args))
        changed = True
        while changed:
            changed = False
            for functions in self.functions.values():
                for function in functions:
                    if not function.returns_task and any(
                            self.yields_task(function.source, *r) for r in returns(function)):
                        function.returns_task = changed = True
            for source, targets, args in calls:
                for index, arg in enumerate(args):
                    if not self.yields_task(source, *arg):
                        continue
                    for function in targets:
                        if index < len(function.params) and index not in function.task_params:
                            function.task_params.add(index)
                            changed = True
            if changed:
                for source in self.sources:
                    self.bind(source)


def after_word(code, at):
    """The word just before code[at], past any space."""
    return word_before(code, skip_space_back(code, at - 1))[0]


def split_top(code, start, end):
    """The spans whose value the expression code[start:end] may take: the branches of its
    outermost ?:, the sides of its || , && or ?? (itself when it has none)."""
    depth = 0
    i = start
    while i < end:
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0:
            two = code[i:i + 2]
            if two in ("||", "&&", "??"):
                return [(start, i)] + split_top(code, i + 2, end)
            if c == "?" and code[i + 1:i + 2] != ".":
                colon = matching_colon(code, i + 1, end)
                if colon is not None:
                    return [(i + 1, colon), (colon + 1, end)]
            if two == "=>":
                return [(start, end)]  # an arrow function: no value of ours
        i += 1
    return [(start, end)]


def matching_colon(code, i, end):
    depth = 0
    nested = 0
    while i < end:
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and c == "?" and code[i + 1:i + 2] not in (".", "?") and code[i - 1] != "?":
            nested += 1
        elif depth == 0 and c == ":":
            if nested == 0:
                return i
            nested -= 1
        i += 1
    return None


def split_args(code, open_, close):
    """The spans of the top-level arguments of the call whose brackets are code[open_], code[close]."""
    args, depth, begin = [], 0, open_ + 1
    for i in range(open_ + 1, close):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append((begin, i))
            begin = i + 1
    if code[begin:close].strip():
        args.append((begin, close))
    return args


def returns(function):
    """The spans of the expressions the function's own return statements give back."""
    code = function.source.code
    nested = []
    for m in re.finditer(r"=>\s*\{|\bfunction\b[^{;]*\{", code[function.open + 1:function.close]):
        open_ = function.open + 1 + m.end() - 1
        nested.append((open_, forward_over_group(code, open_)))
    for m in re.finditer(r"\breturn\b", code[function.open + 1:function.close]):
        at = function.open + 1 + m.start()
        if any(a < at < b for a, b in nested):
            continue
        start = at + len("return")
        end = statement_end(code, start, function.close)
        if code[start:end].strip():
            yield (start, end)


def statement_end(code, i, limit):
    """Where the expression starting at code[i] ends: a ; or an unmatched bracket, or a line
    break that does not continue it."""
    depth = 0
    while i < limit:
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and c == ";":
            return i
        elif depth == 0 and c == "\n":
            before = code[max(0, i - 200):i].rstrip()[-1:]
            after = code[i:limit].lstrip()[:1]
            if before not in "?:|&+-*/,=(" and after not in "?:.|&+-*/,":
                return i
            if not before:
                return i
        i += 1
    return limit


ADOPTERS_RE = re.compile(r"(?:\.\s*(?:then|catch|finally)|\bPromise\s*\.\s*(?:all|allSettled|any|race|resolve))\s*$")


def enclosing_call(code, start):
    """The text before the innermost open parenthesis whose call takes the value at
    code[start] (returned from a block counts), or None."""
    depth = 0
    statement = max(code.rfind(c, 0, start) for c in "\n;{}")
    returned = re.match(r"\s*return\b", code[statement + 1:start]) is not None
    for j in range(start - 1, -1, -1):
        c = code[j]
        if c in ")]}":
            depth += 1
        elif c in "([{" and depth > 0:
            depth -= 1
        elif c == "(":
            return code[max(0, j - 40):j]
        elif c == "{":
            if not returned or code[skip_space_back(code, j - 1) - 1:skip_space_back(code, j - 1) + 1] != "=>":
                return None  # a statement of a block: its value goes nowhere
            returned = False  # the arrow's return value: look on at its call
    return None


def in_executor(source, at):
    """Whether code[at] lies in the executor of a `new Promise(...)`."""
    return any(a < at < b for a, b in source.executors)


def faults(tree, source):
    path, code = source.path, source.code
    if path == KIT:
        return
    for m in re.finditer(r"\.\s*then\s*\(", code):
        dot = m.start()
        line = code.count("\n", 0, dot) + 1
        start, called, bare, owner = receiver(code, dot)
        if in_executor(source, dot):
            yield f"{path}:{line}: wraps a then() in a promise by hand: take Tasks.promise(...) " \
                  f"or Tasks.rejectOnError(...)"
            continue
        if called:
            task = called if tree.call_is_task(source, dot, owner, called) else None
        else:
            task = bare if bare and tree.name_is_task(source, start, bare) else None
            task = tree.bound(source, bare, dot) or task
        if not task:
            continue
        close = forward_over_group(code, m.end() - 1)
        if value_taken(code, start, close):
            yield f"{path}:{line}: waits on {task}()'s task through then(), which returns nothing: " \
                  f"wait through Tasks.promise(...)"
    for m in re.finditer(r"\btypeof\s+[\w.$]+\s*\.\s*then\b", code):
        line = code.count("\n", 0, m.start()) + 1
        yield f"{path}:{line}: tells a task by its then() by hand: take Tasks.promise(...)"
    # A task handed to a promise as a value is taken for a promise: the promise
    # calls its then() with two callbacks, which QML warns of.
    for m in re.finditer(r"\b([A-Za-z_$][\w$]*)\b(\s*\()?", code):
        name = m.group(1)
        if m.group(2):
            if after_word(code, m.start()) == "function":
                continue
            close = forward_over_group(code, m.end() - 1)
            after = skip_space(code, close + 1)
            if code[after:after + 1] == ".":
                continue
            start, called, _, owner = receiver(code, close + 1)
            if called != name or not tree.call_is_task(source, m.start(), owner, name):
                continue
        else:
            after = skip_space(code, m.end())
            before = skip_space_back(code, m.start() - 1)
            if code[after:after + 1] in (".", ":", "=") or code[before:before + 1] == "." or \
                    not tree.name_is_task(source, m.start(), name):
                continue
            start, close = m.start(), m.end() - 1
        before = enclosing_call(code, start)
        if before is None or not ADOPTERS_RE.search(before) or not value_taken(code, start, close):
            continue
        statement = max(code.rfind("\n", 0, start), code.rfind(";", 0, start), code.rfind("{", 0, start))
        if re.match(r"\s*(?:const|let|var)\s+[\w$]+\s*=[^=>]", code[statement + 1:start]):
            continue  # bound to a name, which the first rule follows
        line = code.count("\n", 0, m.start()) + 1
        yield f"{path}:{line}: hands {name}()'s task to a promise, which calls its then() with two " \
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
                        sources[os.path.relpath(path, args.root)] = strip(f.read())
    tree = Tree(sources, methods)
    found = 0
    for source in tree.sources:
        for fault in faults(tree, source):
            print(fault)
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
