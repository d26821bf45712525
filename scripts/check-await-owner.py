#!/usr/bin/env python3
"""Fails where a member coroutine touches its object after an await that did
not check the object is still there.

A notifier, action object or repository lives as long as the page that holds
it. A coroutine of one suspends at each co_await; if the page goes meanwhile,
the object is freed and the coroutine, resumed later, reads freed memory
(members, `this`, the object's own functions). After an await, a coroutine
touches its object only when that await told it the object is still there:

    auto result = co_await m_call.run(this, m_repository.load());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone

`run` of a LatestCall, or `whileOwned(this, task)` (core/base/ownedcall.h)
for steps that must all be taken (or the scanner kit's callDiscovery,
callScan and callQuietScan, which run for `this`), each followed at once by
its check: `if (!result) co_return;`, or `if (result)` over what uses it. A
coroutine of a class that is no QObject copies what it uses after an await
into locals before the first one. Awaiting another coroutine of the object
counts as a plain await: that coroutine is checked on its own, and what
follows it needs a check of its own too.

Older code checks a QPointer to the object (`if (!self) co_return;`) or the
object's alive flag (`if (!*alive) co_return;`) right after the await; that
is taken too. A coroutine lambda or a coroutine that is no member, handed a
pointer or reference to such an object (or `this`), is held to the same rule
for it; the latter may guard with `whileOwned(owner, ...)` for an owner it
is handed. Objects that live as long as the
program (a KeepAlive provider's, and what it is built from) are left out.

    python3 scripts/check-await-owner.py [CHECKOUT]   (default: the current folder)
"""

import importlib.util
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("check_coawait", HERE / "check-coawait.py")
_coawait = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_coawait)
strip = _coawait.strip

IDENT = re.compile(r"[A-Za-z_]\w*")
CLASS_HEAD = re.compile(r"\b(class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?([A-Za-z_]\w*)\s*(final\s*)?(:[^;{]*)?\{")
# A provider's declaration: construct<T>(...), constructFamily<T, Arg>(...),
# Provider<T> name {...} or ProviderFamily<T, Arg> name {...}. A provider
# whose lifetime is not KeepAlive is AutoDispose (the default).
PROVIDER = re.compile(
    r"\b(?:construct|constructFamily)\s*<\s*([\w:]+)[^;()]*?>\s*(\()"
    r"|\b(?:Provider|ProviderFamily)\s*<\s*([\w:]+)[^;(){}]*?>\s*(\w+)\s*([{(])"
)
PROVIDER_NAME = re.compile(r"\b(\w+)\s*=\s*$")
QML_CREATABLE = re.compile(r"\bQML_ELEMENT\b")
QML_NOT_CREATED = re.compile(r"\bQML_(UNCREATABLE|SINGLETON|ANONYMOUS|INTERFACE)\b")
# An await whose answer says whether the owner is still there.
GUARDED = re.compile(
    r"^(?:const\s+)?auto\s*&{0,2}\s*(\w+)\s*=\s*co_await\s+(?:\w+\s*\.\s*run|whileOwned)\s*\(\s*this\s*,", re.S
)
CHECK = re.compile(r"^if\s*\(\s*!\s*\*?\s*(\w+)\s*(?:\|\|[^;]*)?\)\s*co_return\b[^;]*;", re.S)
# A pointer that goes null with its object: QPointer<T> self(this).
# Or a flag the object clears as it goes: std::shared_ptr<bool> alive = m_alive.
WATCHER = re.compile(r"\bQPointer\s*(?:<[^;>]*>)?\s*(\w+)\s*(?:\(\s*this\s*\)|\{\s*this\s*\}|=\s*this\b)"
                     r"|\b(?:auto|std::shared_ptr\s*<\s*bool\s*>)\s+(\w+)\s*=\s*m_alive\b")
# The scanner kit's own guards: a LatestCall's run for `this`, empty when the
# answer is dropped.
KIT_GUARDS = ("callDiscovery", "callScan", "callQuietScan")
# Names a member coroutine may use that are not its object's.
NOT_MEMBERS = {"co_await", "co_return", "co_yield", "if", "while", "for", "switch", "return", "sizeof",
               "static_cast", "dynamic_cast", "const_cast", "reinterpret_cast", "decltype", "catch", "throw",
               "connect", "disconnect", "tr", "qobject_cast", "emit", "Q_EMIT"}
QOBJECT_MEMBERS = {"deleteLater", "parent", "setParent", "sender", "objectName", "setObjectName", "children",
                   "property", "setProperty", "thread", "startTimer", "killTimer", "installEventFilter",
                   "blockSignals", "signalsBlocked", "findChild", "findChildren", "destroyed"}


def watching(text: str) -> set:
    return {a or b for a, b in WATCHER.findall(text)}


def matching(text: str, start: int, open_: str, close: str) -> int:
    """The index just past the bracket that closes the one at start."""
    depth = 0
    for j in range(start, len(text)):
        if text[j] == open_:
            depth += 1
        elif text[j] == close:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(text)


def skip_angles(text: str, i: int) -> int:
    """Past a balanced <...> starting at i (or i itself when none)."""
    if i < len(text) and text[i] == "<":
        depth = 0
        for j in range(i, len(text)):
            if text[j] == "<":
                depth += 1
            elif text[j] == ">":
                depth -= 1
                if depth == 0:
                    return j + 1
    return i


class Classes:
    """What each class of the tree declares: its member function names, its
    bases, whether it is a QObject, whether it lives as long as the program."""

    def __init__(self):
        self.members = {}
        self.bases = {}
        self.qobject = set()
        self.page_owned = set()
        self.static = {}
        # provider -> (class, kept alive by its own lifetime, providers it uses)
        self.providers = {}

    def read(self, text: str):
        for m in PROVIDER.finditer(text):
            name = (m.group(1) or m.group(3)).split("::")[-1]
            if m.group(2):
                opening = m.start(2)
                before = PROVIDER_NAME.search(text[max(0, m.start() - 200) : m.start()])
                provider = before.group(1) if before else None
            else:
                opening = m.start(5)
                provider = m.group(4)
            closing = "(" if text[opening] == "(" else "{"
            content = text[opening : matching(text, opening, closing, ")" if closing == "(" else "}")]
            if m.group(2):  # construct: the providers it is built from
                uses = set(re.findall(r"\b(\w+Provider)\b", content))
            else:  # a function: the providers it watches or reads
                uses = set(re.findall(r"\.\s*(?:watch|read)\s*\(\s*\*?\s*(\w+Provider)\b", content))
            self.providers[provider or f"<{name}@{m.start()}>"] = (name, "ProviderLifetime::KeepAlive" in content,
                                                                   uses)
        for m in CLASS_HEAD.finditer(text):
            name = m.group(2)
            end = matching(text, m.end() - 1, "{", "}")
            body = text[m.end() : end - 1]
            bases = []
            if m.group(4):
                for base in re.split(r",(?![^<]*>)", m.group(4)[1:]):
                    words = [w for w in IDENT.findall(base.split("<")[0]) if w not in ("public", "protected",
                                                                                        "private", "virtual")]
                    if words:
                        bases.append(words[-1])
            self.bases.setdefault(name, []).extend(bases)
            names = self.members.setdefault(name, set())
            top = self.top_level(body)
            names.update(n for n in re.findall(r"\b(~?\w+)\s*\(", top) if n not in NOT_MEMBERS)
            names.update(re.findall(r"\b(m_\w+)\b", top))
            for decl in re.split(r"[;}]", top):
                if re.match(r"\s*(?:\w+:\s*)*(?:inline\s+|constexpr\s+)*static\b", decl):
                    self.static.setdefault(name, set()).update(re.findall(r"\b(\w+)\s*\(", decl))
            if re.search(r"\bQ_OBJECT\b", top):
                self.qobject.add(name)
            if QML_CREATABLE.search(top) and not QML_NOT_CREATED.search(top):
                self.page_owned.add(name)

    @staticmethod
    def top_level(body: str) -> str:
        """The class body without the bodies of its inline functions."""
        out, depth = [], 0
        for c in body:
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            elif depth == 0:
                out.append(c)
        return "".join(out)

    def all_members(self, name: str, seen=None) -> set:
        seen = seen or set()
        if name in seen:
            return set()
        seen.add(name)
        names = set(self.members.get(name, ())) - self.static.get(name, set())
        for base in self.bases.get(name, ()):
            names |= self.all_members(base, seen)
        if self.is_qobject(name):
            names |= QOBJECT_MEMBERS
        return names

    def settle(self):
        """Providers used by one that lives as long as the program live as
        long too; the classes of the others are made for a page."""
        alive = {p for p, (_, keep, _) in self.providers.items() if keep}
        todo = list(alive)
        while todo:
            for used in self.providers.get(todo.pop(), (None, None, ()))[2]:
                if used in self.providers and used not in alive:
                    alive.add(used)
                    todo.append(used)
        kept = set()
        for provider, (name, _, _) in self.providers.items():
            if provider not in alive:
                self.page_owned.add(name)
            else:
                kept.add(name)
        # A notifier without a provider that keeps it (one made by a macro, a
        # template's instance) is taken for a page's.
        for name in list(self.bases):
            if name not in kept and self.derives(name, "StateNotifier"):
                self.page_owned.add(name)

    def derives(self, name: str, base: str, seen=None) -> bool:
        seen = seen or set()
        if name in seen:
            return False
        seen.add(name)
        return any(b == base or self.derives(b, base, seen) for b in self.bases.get(name, ()))

    def owned_by_page(self, name: str, seen=None) -> bool:
        """Made for a page: an AutoDispose provider's, a QML-created
        object, or a class derived from one."""
        seen = seen or set()
        if name in seen:
            return False
        seen.add(name)
        if name in self.page_owned:
            return True
        return any(self.owned_by_page(b, seen) for b in self.bases.get(name, ()))

    def is_qobject(self, name: str, seen=None) -> bool:
        seen = seen or set()
        if name in seen:
            return False
        seen.add(name)
        if name in self.qobject or name == "QObject":
            return True
        return any(self.is_qobject(b, seen) for b in self.bases.get(name, ()))


def definitions(text: str):
    """(class, function, body start, body end) of each member coroutine
    defined out of its class: QCoro::Task<...> or QCoro::QmlTask Class::name(...) {...}."""
    for m in re.finditer(r"\bQCoro::(?:Task\b|QmlTask\b)", text):
        i = skip_angles(text, m.end())
        head = re.match(r"\s+((?:\w+::)*)(\w+)::(~?\w+)\s*\(", text[i:])
        if not head:
            continue
        cls, fn = head.group(2), head.group(3)
        params_end = matching(text, i + head.end() - 1, "(", ")")
        rest = re.match(r"[^;{]*\{", text[params_end:])
        if not rest:
            continue
        start = params_end + rest.end() - 1
        end = matching(text, start, "{", "}")
        yield cls, fn, start, end


def statements(body: str, base: int):
    """The statements of a function body as (start, end, text): cut at ; and
    at braces, so a block's head is a statement of its own."""
    start, depth = 0, 0
    for j, c in enumerate(body):
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif depth == 0 and c in ";{}":
            part = body[start : j + 1]
            if part.strip(" \n\t;{}"):
                lead = len(part) - len(part.lstrip())
                yield base + start + lead, base + j + 1, part.strip()
            start = j + 1
    part = body[start:]
    if part.strip():
        yield base + start, base + len(body), part.strip()


def touches(stmt: str, members: set, qobject: bool):
    """The first use of the object in a statement, or None."""
    guard = re.sub(r"\b(run|whileOwned)\s*\(\s*this\s*,", r"\1(", stmt)
    m = re.search(r"\bthis\b", guard)
    if m:
        return "this"
    for m in re.finditer(r"(?<![\w.>:])(~?[A-Za-z_]\w*)\b(\s*\()?", guard):
        name = m.group(1)
        if re.match(r"Q[A-Z]|[A-Z0-9_]+$", name):
            continue  # a Qt type or a macro
        if name.startswith("m_") or (m.group(2) and name in members):
            before = guard[: m.start()].rstrip()
            if before.endswith((".", "->", "::")):
                continue
            return name
    return None


def free_functions(text: str):
    """(parameters, body start, body end) of each coroutine that is no
    member: QCoro::Task<...> name(parameters) {...}."""
    for m in re.finditer(r"\bQCoro::Task\b", text):
        i = skip_angles(text, m.end())
        head = re.match(r"\s+(\w+)\s*\(", text[i:])
        if not head:
            continue
        open_ = i + head.end() - 1
        close = matching(text, open_, "(", ")")
        rest = re.match(r"[^;{}]*\{", text[close:])
        if not rest:
            continue
        body = close + rest.end() - 1
        yield head.group(1), text[open_ + 1 : close - 1], body, matching(text, body, "{", "}")


def handles_of(params: str, classes) -> dict:
    """The parameters that are a page's object, by pointer or reference."""
    handles = {}
    for m in re.finditer(r"\b(\w+)\s*(?:<[^<>]*>)?\s*[*&]\s*(\w+)\s*(?:,|$|=)", params):
        if classes.owned_by_page(m.group(1)):
            handles[m.group(2)] = m.group(1)
    return handles


def lambdas(text: str, start: int, end: int):
    """(capture, parameters, body start, body end) of each coroutine lambda,
    [capture](parameters) -> QCoro::Task<...> {...}, between start and end."""
    for m in re.finditer(r"\)\s*(?:mutable\s*)?->\s*QCoro::Task\b", text[start:end]):
        close = start + m.start()
        depth, j = 0, close
        while j >= start:
            depth += {")": 1, "(": -1}.get(text[j], 0)
            if depth == 0:
                break
            j -= 1
        k = j - 1
        while k >= start and text[k].isspace():
            k -= 1
        if k < start or text[k] != "]":
            continue
        lb = text.rfind("[", start, k)
        if lb < 0:
            continue
        i = skip_angles(text, start + m.end())
        brace = re.match(r"[^;{]*\{", text[i:end])
        if not brace:
            continue
        body = i + brace.end() - 1
        yield text[lb + 1 : k], text[j + 1 : close], body, matching(text, body, "{", "}")


def blank(text: str, start: int, end: int) -> str:
    return text[:start] + "".join(c if c == "\n" else " " for c in text[start:end]) + text[end:]


def innermost(text: str, at: int, floor: int) -> int:
    """Where the innermost block that holds position at opens."""
    depth, j = 0, at
    while j > floor:
        j -= 1
        if text[j] == "}":
            depth += 1
        elif text[j] == "{":
            if depth == 0:
                return j
            depth -= 1
    return floor


def other_branches(text: str, at: int, floor: int):
    """Where the else branches of the if block that holds position at lie
    (they do not run after it), or an empty range."""
    j = innermost(text, at, floor)
    if j <= floor:
        return (0, 0)
    end = matching(text, j, "{", "}")
    lo = hi = end
    while True:
        m = re.match(r"\s*else\b[^;{]*\{", text[hi:])
        if not m:
            break
        hi = matching(text, hi + m.end() - 1, "{", "}")
    return (lo, hi)


def scan(text: str, start: int, end: int, label: str, touch, handles: set, watchers: set):
    """The uses of an object after an await that did not check it, in the
    body text[start:end] (its braces included)."""
    body = text[start + 1 : end - 1]
    stmts = list(statements(body, start + 1))
    open_await = None  # the line of an await not yet checked
    exempt = (0, 0)  # the other branches of the if that holds it
    await_block = None
    pending = None  # a loop whose next round follows an unchecked await
    guarded = re.compile(r"^(?:const\s+)?auto\s*&{0,2}\s*(\w+)\s*=\s*co_await\s+(?:(?:[^;]*?(?:\.|->)\s*run|whileOwned)"
                         r"\s*\(\s*(?:" + "|".join(sorted(handles)) + r")\s*,|(?:" + "|".join(KIT_GUARDS) + r")\s*\()", re.S)
    k = 0
    while k < len(stmts):
        s_start, s_end, stmt = stmts[k]
        line = text.count("\n", 0, s_start) + 1
        c = CHECK.match(stmt + ("" if stmt.endswith(";") else ";"))
        if c and c.group(1) in watchers:
            open_await = None
            k += 1
            continue
        gone = re.match(r"^if\s*\(\s*!\s*\*?\s*(\w+)\s*\)\s*\{$", stmt)
        if gone and gone.group(1) in watchers:
            # the object has gone: a block that ends the coroutine
            block_end = matching(text, s_end - 1, "{", "}")
            if re.search(r"\bco_return\b[^;]*;\s*$", text[s_end : block_end - 1]):
                open_await = None
                while k < len(stmts) and stmts[k][0] < block_end:
                    k += 1
                continue
        w = re.match(r"^if\s*(\(.*)", stmt, re.S)
        head = w and _coawait.condition(stmt, stmt.index("("))
        terms = [t.strip(" ()*") for t in head[1:-1].split("&&")] if head and "||" not in head else []
        if any(t in watchers for t in terms):
            # a statement or block taken only while the object is there
            if "co_await" in stmt and not stmt.endswith("{"):
                open_await = line
                exempt = (0, 0)
                await_block = innermost(text, s_start, start)
                k += 1
                continue
            if stmt.endswith("{"):
                block_end = matching(text, s_end - 1, "{", "}")
                while k < len(stmts) and stmts[k][0] < block_end:
                    k += 1
            else:
                k += 1
            continue
        if open_await is not None and not (exempt[0] <= s_start < exempt[1]):
            use = touch(stmt)
            if use:
                yield line, (f"{label} uses `{use}` after the await on line {open_await}, "
                             "which did not check that its object is still there")
                open_await = None  # one report per await
        if open_await is not None and re.match(r"(co_return|throw)\b", stmt) \
                and innermost(text, s_start, start) == await_block:
            open_await = None  # the path that awaited ends here
        if "co_await" in stmt:
            g = guarded.match(stmt)
            if g and k + 1 < len(stmts):
                c = CHECK.match(stmts[k + 1][2] + ("" if stmts[k + 1][2].endswith(";") else ";"))
                if c and c.group(1) == g.group(1):
                    open_await = None
                    k += 2
                    continue
                held = re.match(r"^if\s*\(\s*" + g.group(1) + r"\s*(?:&&[^;{]*)?\)", stmts[k + 1][2])
                if held:
                    # taken only with the answer: the rest goes on as after a plain await
                    k += 1
                    if stmts[k][2].endswith("{"):
                        block_end = matching(text, stmts[k][1] - 1, "{", "}")
                        while k < len(stmts) and stmts[k][0] < block_end:
                            k += 1
                    else:
                        k += 1
                    open_await = line
                    exempt = (0, 0)
                    await_block = innermost(text, s_start, start)
                    continue
            open_await = None if re.search(r"\bco_return\s+co_await\b", stmt) else line
            exempt = other_branches(text, s_start, start)
            if re.match(r"(?:else\s+)?if\b", stmt):
                # an if without braces: the else statements after it
                j = k + 1
                while j < len(stmts) and re.match(r"else\b", stmts[j][2]) and not stmts[j][2].endswith("{"):
                    j += 1
                if j > k + 1:
                    exempt = (stmts[k + 1][0], stmts[j - 1][1])
            await_block = innermost(text, s_start, start)
            if open_await is not None:
                target = re.match(r"^([\w.>\[\]-]+)\s*[-+*/|&]?=\s*$", stmt.split("co_await", 1)[0])
                use = touch(target.group(1)) if target else None
                if use:
                    # `m_rows = co_await ...`: the assignment is made after the await
                    yield line, (f"{label} uses `{use}` after the await on line {line}, "
                                 "which did not check that its object is still there")
                loop = enclosing_loop(text, s_start, start)
                if loop is not None:
                    pending = (loop, matching(text, loop, "{", "}"), s_start, line)
        k += 1
        if pending and (k >= len(stmts) or stmts[k][0] >= pending[1]):
            # The loop's next round runs after an await its round left unchecked.
            if open_await is not None:
                for r_start, _, r_stmt in stmts:
                    if pending[0] < r_start <= pending[2]:
                        use = touch(r_stmt)
                        if use:
                            yield pending[3], (f"{label} uses `{use}` in the next round of the loop after the await "
                                               f"on line {pending[3]}, which did not check that its object is still "
                                               "there")
                            break
            pending = None


def enclosing_loop(text: str, at: int, floor: int):
    """Where the body of the innermost loop that holds position at opens, or
    None."""
    j = at
    while True:
        j = innermost(text, j, floor)
        if j <= floor:
            return None
        head = text[max(floor, j - 400) : j].rstrip()
        if re.search(r"\bdo$", head):
            return j
        if head.endswith(")"):
            depth, i = 0, len(head) - 1
            while i >= 0:
                depth += {")": 1, "(": -1}.get(head[i], 0)
                if depth == 0:
                    break
                i -= 1
            if re.search(r"\b(for|while)\s*$", head[:i]):
                return j


def faults(path: pathlib.Path, classes: Classes, raw: str):
    text = strip(raw)
    members_of = {}
    owned = {}
    for cls, fn, start, end in definitions(text):
        owned[(start, end)] = (cls, fn)
    # Members defined in their class.
    inline = set()
    for m in CLASS_HEAD.finditer(text):
        close = matching(text, m.end() - 1, "{", "}")
        for fn, params, start, end in free_functions(text[:close]):
            if start > m.end() and innermost(text, start, m.end() - 1) == m.end() - 1:
                owned[(start, end)] = (m.group(2), fn)
                inline.add(start)
    # Coroutine lambdas: each is checked on its own, for the objects it was
    # handed (a pointer or reference to a page's object, or `this`).
    outer = text
    for cap, params, start, end in lambdas(text, 0, len(text)):
        outer = blank(outer, start + 1, end - 1)
        enclosing = next(((c, f, a, b) for (a, b), (c, f) in owned.items() if a < start < b), None)
        handles = handles_of(params, classes)
        this = re.search(r"\bthis\b", cap) is not None and enclosing is not None \
            and classes.owned_by_page(enclosing[0])
        if not handles and not this:
            continue
        if "co_await" not in text[start:end]:
            continue
        members = classes.all_members(enclosing[0]) if this else set()

        def touch(stmt, handles=handles, this=this, members=members):
            for name in handles:
                if re.search(r"\b" + name + r"\s*(->|\.)", stmt):
                    return name
            return touches(stmt, members, True) if this else None

        watchers = watching(text[enclosing[2] : enclosing[3]]) if enclosing else set()
        label = f"a lambda of {enclosing[0]}::{enclosing[1]}" if enclosing else "a lambda"
        yield from scan(text, start, end, label, touch, set(handles) | ({"this"} if this else set()), watchers)
    # Coroutines that are no member, handed a page's object.
    for _, params, start, end in free_functions(outer):
        if start in inline:
            continue
        handles = handles_of(params, classes)
        if not handles or "co_await" not in outer[start:end]:
            continue

        def touch(stmt, handles=handles):
            for name in handles:
                if re.search(r"\b" + name + r"\s*(->|\.)", stmt):
                    return name
            return None

        label = "a coroutine handed " + ", ".join(sorted(handles))
        owners = set(re.findall(r"\bQObject\s*\*\s*(\w+)", params))  # whose going takes the objects
        yield from scan(outer, start, end, label, touch, set(handles) | owners, set())
    for (start, end), (cls, fn) in owned.items():
        if not classes.owned_by_page(cls) or "co_await" not in outer[start:end]:
            continue
        members = classes.all_members(cls)
        qobject = classes.is_qobject(cls)
        watchers = watching(text[start:end])
        yield from scan(outer, start, end, f"{cls}::{fn}", lambda stmt: touches(stmt, members, qobject), {"this"},
                        watchers)


def main(argv):
    root = pathlib.Path(argv[0]) if argv else pathlib.Path(".")
    classes = Classes()
    sources = {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".cpp", ".h") and path.is_file():
            raw = path.read_text(encoding="utf-8", errors="replace")
            sources[path] = raw
            classes.read(strip(raw))
    classes.settle()
    found = 0
    for path, raw in sources.items():
        for line, fault in faults(path, classes, raw):
            print(f"{path.relative_to(root)}:{line}: {fault}")
            found += 1
    if found:
        print(f"{found} awaits go on to use an object that may have gone", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
