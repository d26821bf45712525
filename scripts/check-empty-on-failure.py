#!/usr/bin/env python3
"""Fails on a reader that turns a failed read into an empty answer.

A repository or reader never answers a failure (a network error, a reply
other than 200, an unreadable reply, a refused database read) with an empty
list, no record or a zero: the page would show "nothing here" for a read that
failed, and some pages cache, count or save that answer. It throws, and the
notifier shows the error. Two shapes are found:

    catch (...) { ...; co_return {}; }            a caught failure answered empty
    if (response.statusCode != 200) return {};    a refused reply answered empty

(also `return std::nullopt`, `0`, `Type {}`, `Type()`, `Type::empty(...)`, a
list cleared in the handler, and a refused reply answered with a local; a
handler that only logs is judged by the return that follows it). A `false`
is an outcome ("it did not happen"), not an answer, and is not flagged. A case
that is an answer and not a failure (a 404 that means "none", a decoration
whose absence is no error, a built-in fallback) goes into ALLOWED with why.

    python3 scripts/check-empty-on-failure.py [PATH...]   (default: src/market src/features)
"""

import pathlib
import re
import sys

# (path, text of the flagged block that names the case): why it is an answer.
ALLOWED = {
    ("src/market/repositories/marketrecordsfetch.h", "return std::nullopt"): "objectBody is the optional reader; requireObjectBody throws",
    ("src/features/news/newsrepository.cpp", "return result"): "getNews refuses a reply that is no object before it parses",
    ("src/features/admin_education/educationarticles.cpp", "written by nobody"): "no authentication client: nobody is signed in",
    ("src/features/market_tools/tradeablestocks.cpp", "names nobody"): "no authentication client: nobody is signed in",
    ("src/features/desk_account/deskaccountstate.cpp", "Sign-in methods unavailable"): "a label left blank, no read",
    ("src/features/ai_watchlist/aiwatchlistrepository.cpp", "keeps the row it has"): "a row refreshed alone keeps what it showed",
    ("src/features/bollinger_scanner/bollingerrepository.cpp", "LiveSummary::fromJson"): "the counts only decorate the filters",
    ("src/features/chart/indicatorchartrepositories.cpp", "LiveSummary::fromJson"): "the counts only decorate the filters",
    ("src/features/chart/chartstyle.cpp", "could not read the chart style"): "a preference that cannot be read is the default",
    ("src/features/portfolio_switch/portfoliostyle.cpp", "unavailable"): "a preference that cannot be read is the default",
    ("src/features/feedback/feedbackshake.cpp", "screen capture failed"): "feedback is sent without the picture",
    ("src/features/volume_scanner/volumealert.cpp", "co_return QString()"): "no sentence: the command succeeded",
    ("src/features/workspace/workspacestore.cpp", "unreadable = true"): "the layout is marked unreadable and the file kept",
    ("src/market/repositories/stockdetailservice.cpp", "names no stock"): "a text that names no stock asks nothing",
    ("src/market/repositories/stockrepositoryv2.cpp", "names no security"): "a text that names no security asks nothing",
    ("src/features/stock_detail/fundamentals.cpp", "names no company"): "a text that names no company asks nothing",
    ("src/features/volume_scanner/volumerepository.cpp", "return std::nullopt"): "a text that names no stock asks nothing",
    ("src/market/repositories/boxcacheservice.cpp", "getCachedAsOf failed"): "the disk cache is a shortcut; the network read follows",
    ("src/market/repositories/boxcacheservice.cpp", "failed to read cached stocks"): "the disk cache is a shortcut; the network read follows",
    ("src/features/home/chartdataservice.cpp", "Chart cache read error"): "the disk cache is a shortcut; the network read follows",
    ("src/features/home/chartdataservice.cpp", "return std::nullopt"): "an unreadable cached chart is read again from the network",
    ("src/features/ema_board/emaboardrepository.cpp", "co_return sectors"): "the sector chips only narrow a scan that reports its own failure",
    ("src/features/trending_stocks/trendingrepository.cpp", "failed = true"): "the built-in list stands in for the server's",
    ("src/market/utils/ondemandjson.cpp", "return {}"): "a scan that did not match: the caller reports the refusal",
    ("src/features/market_scanner/marketscannermodels.cpp", "return std::nullopt"): "a value that does not scan is absent, not a failed read",
    ("src/features/candlestick_scanner/candlehittext.cpp", "return std::nullopt"): "a reading left to the parsed reading, which fails on its own",
    ("src/market/portfolio/calculationsettings.cpp", "return {}"): "stored settings that do not read fall back to the defaults",
    ("src/market/paper/papertradingrepository.cpp", "overflow_error"): "a figure past the exact range has no value",
    ("src/features/paper_trading/paperviewchecks.cpp", "beyond the exact range"): "a figure past the exact range has no value",
    ("src/features/portfolio_import_page/importstocks.cpp", "!*alive"): "the page has gone: nothing is shown",
    ("src/features/admin_education/educationarticles.cpp", "if (!self)"): "the page has gone: nothing is shown",
    ("src/features/desk_notifications/desknotificationsproviders.cpp", "return std::nullopt"): "no platform tray on this run",
    ("src/features/feedback/feedbackhomecompanions.cpp", "return std::nullopt"): "no signed-in user on this run",
    ("src/features/feedback/feedbackservices.cpp", "return std::nullopt"): "no signed-in user on this run",
    ("src/market/vault/credentialsrepository.cpp", "nobody is signed in"): "no authentication client: nobody is signed in",
    ("src/features/device_sessions/deviceidentityservice.cpp", "co_return std::nullopt"): "a device without a readable identity makes a new one",
    ("src/market/paper/papertradingrepository.cpp", "Error processing matured settlements"): "a settling write: the pending list is read again after it",
    ("src/market/portfolio/portfoliov3state.cpp", "closes.insert(*day"): "decodeCloses is the optional reader; fetchCloses throws on none",
}

# Faults that another change mends; each entry goes once its fix is in.
PENDING = {
}

CATCH = re.compile(r"\bcatch\s*\(([^)]*)\)\s*\{")
STATUS = re.compile(
    r"\bif\s*\(([^;{}]*(?:statusCode\s*!=\s*20[04]|!\s*objectBody\b|!\s*[\w.>-]*\b(?:data|body)\s*\.\s*isObject\s*\(\s*\))[^;{}]*)\)\s*"
)
# The optional of objectBody() tested as `!body`, in a file that reads replies with it.
OPTIONAL_BODY = re.compile(r"\bif\s*\(\s*!\s*body\s*\)\s*")
EMPTY = re.compile(
    r"\b(?:co_)?return\s+(?:\{\s*\}|std::nullopt|0|"
    r"[A-Za-z_][\w:]*(?:<[^;]*>)?\s*(?:\{\s*\}|\(\s*\))|[\w:]+::empty\s*\([^;]*\))\s*;"
)
LOCAL = re.compile(r"\b(?:co_)?return\s+\w+\s*;")
ANY_RETURN = re.compile(r"\b(?:co_)?return\b[^;]*;")
CLEARED = re.compile(r"\b\w+\s*\.\s*clear\s*\(\s*\)\s*;")


def strip(text: str) -> str:
    """Comments blanked, line breaks kept (string literals stay: they name cases)."""
    out = []
    i, n = 0, len(text)
    while i < n:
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
        elif text[i] == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i : j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def block(text: str, start: int) -> tuple[str, int]:
    """The text of the braced block whose `{` is at start, and its end."""
    depth, i = 0, start
    while i < len(text):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[start + 1 : i], i + 1
        i += 1
    return text[start + 1 :], len(text)


GONE = re.compile(r"\bif\s*\(\s*!\s*\*?\s*(?:self|alive|guard|weak|\w*[Aa]live\w*)\b[^;]*$")


def gone_guard(text: str, at: int) -> bool:
    """Whether the return at `at` is taken only when the caller has gone."""
    start = max(text.rfind(";", 0, at), text.rfind("{", 0, at), text.rfind("}", 0, at)) + 1
    return bool(GONE.search(text[start:at]))


def enclosing_end(rest: str) -> int:
    """Where the block around a position ends, in the text after it."""
    depth = 0
    for i, c in enumerate(rest):
        if c == "{":
            depth += 1
        elif c == "}":
            if depth == 0:
                return i
            depth -= 1
    return len(rest)


def findings(path: pathlib.Path, raw: str):
    text = strip(raw)
    for m in CATCH.finditer(text):
        body, end = block(text, m.end() - 1)
        if re.search(r"\bthrow\b", body):
            continue
        # What runs after the handler, to the end of its block: the answer
        # of a handler that only logs.
        after = text[end : end + enclosing_end(text[end:])]
        answer = next((r for r in ANY_RETURN.finditer(after) if not gone_guard(after, r.start())), None)
        after = answer.group(0) if answer else ""
        handled = body if re.search(r"\b(?:co_)?return\b", body) else body + after
        if re.search(r"\bthrow\b", handled):
            continue
        if EMPTY.search(handled) or CLEARED.search(body):
            yield text.count("\n", 0, m.start()) + 1, "a caught failure answered empty", raw_of(raw, m.start(), handled)
    status = list(STATUS.finditer(text))
    if "objectBody(" in text:
        status += list(OPTIONAL_BODY.finditer(text))
    for m in status:
        rest = text[m.end() :]
        if rest.startswith("{"):
            body, _ = block(text, m.end())
        else:
            body = rest[: rest.find(";") + 1]
        if re.search(r"\bthrow\b", body) or not (EMPTY.search(body) or LOCAL.search(body)):
            continue
        yield text.count("\n", 0, m.start()) + 1, "a refused reply answered empty", raw_of(raw, m.start(), body)


def raw_of(raw: str, start: int, body: str) -> str:
    """The source around a finding, comments included, for the allow list."""
    return raw[max(0, start - 300) : start + len(body) + 200]


def main(argv: list[str]) -> int:
    roots = [pathlib.Path(a) for a in argv] or [pathlib.Path("src/market"), pathlib.Path("src/features")]
    files = []
    for root in roots:
        files += [root] if root.is_file() else sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".h"))
    used = set()
    failures = []
    for path in files:
        raw = path.read_text(encoding="utf-8", errors="replace")
        for line, shape, around in findings(path, raw):
            key = next((k for k in {**ALLOWED, **PENDING} if k[0] == path.as_posix() and k[1] in around), None)
            if key:
                used.add(key)
                continue
            failures.append(f"{path}:{line}: {shape}; throw instead (or allow it with why)")
    for line in failures:
        print(line)
    if not argv:
        for key in sorted((set(ALLOWED) | set(PENDING)) - used):
            print(f"warning: allowed case no longer found: {key[0]} ({key[1]})", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
