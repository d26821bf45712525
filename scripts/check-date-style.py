#!/usr/bin/env python3
"""Fails on a date written for the screen outside the one date formatter.

Every date a page shows reads in one style, the one DeskFormat writes
("Jan 5" in the current year, "Dec 30, 2026" before it; "Mon, Jan 5" with
the weekday), in Nepal time. A date turned into text anywhere else drifts
("31 Dec 2026", "Dec 06, 2026"). These shapes are found outside
src/kits/desk/deskformat.cpp:

    toString(day, "dd MMM yyyy")          a display pattern (MMM or ddd) in a literal
    Qt.formatDate(day, "MMM d")           the same in QML or JavaScript
    day.toLocaleDateString()              a date in the device's own style
    monthName(...), dayName(...)          a date joined by hand
    {"Jan", "Feb", ...}                   a table of month names

A page whose design fixes the text of its date (a key that is shown, an axis
with its own short form, wording a page states) goes into ALLOWED with why.
Text in comments is not read.

    python3 scripts/check-date-style.py [PATH...]   (default: src)
"""

import pathlib
import re
import sys

HOME = "src/kits/desk/deskformat.cpp"

# (path, text of the flagged line): why the page writes its own date.
ALLOWED = {
    ('src/core/time/markettime.cpp', '"Jan", "Feb"'): 'the market clock\'s day label, "Mon, Jan 5", joined per row',
    ('src/features/admin/adminusers.cpp', '"MMM d, yyyy"'): 'the users console writes the full date',
    ('src/features/admin_operations/promobannereditor.cpp', '"ddd, d MMM yyyy'): "the banner editor's end time, weekday first",
    ('src/features/admin_research/researcheditor.cpp', '"MMM dd, yyyy"'): "the week editor's date field",
    ('src/features/ai_watchlist/aiwatchlistnotifier.cpp', '"Jan", "Feb"'): "the picks' as-of day, month and day",
    ('src/features/broker_flow/brokershare.cpp', '"MMM dd, yyyy"'): 'the shared picture\'s "Data as of" line',
    ('src/features/bulk_deals/bulkdaynotifier.cpp', '"MMM d"'): "the bulk-deal card's day",
    ('src/features/candlestick_scanner/candledrawings.cpp', 'first().date, QStringLiteral("MMM d")'): "the small chart's first and last day",
    ('src/features/candlestick_scanner/candledrawings.cpp', 'last().date, QStringLiteral("MMM d")'): "the small chart's first and last day",
    ('src/features/candlestick_scanner/candlewords.cpp', '"MMM d, yyyy"'): "the pattern history's full date",
    ('src/features/chart/candleviewport.cpp', '"MMM d, h:mm AP"'): "the candle chart's read-out",
    ('src/features/chart/candleviewport.h', '"MMM yy"'): "the candle chart's time axis, short",
    ('src/features/chart/candleviewport.h', '"MMM d"'): "the candle chart's time axis, short",
    ('src/features/chart/indicatorchartpainter.cpp', '"MMM d"'): "the indicator chart's time axis, short",
    ('src/features/comparable_stock/comparablewords.cpp', '"MMM d, yyyy"'): "the movers tab's full date",
    ('src/features/comparable_stock/moverchart.cpp', 'first().date, QStringLiteral("MMM d")'): "the small chart's first and last day",
    ('src/features/comparable_stock/moverchart.cpp', 'last().date, QStringLiteral("MMM d")'): "the small chart's first and last day",
    ('src/features/desk_account/deskaccountstate.cpp', '"MMM yyyy"'): 'the join month, no day',
    ('src/features/desk_alerts/deskalertkit.cpp', '"MMM d"'): "a hit's day beside clock times of today",
    ('src/features/device_sessions/accountdevicescontroller.cpp', '"MMM d, yyyy"'): "a device's last-seen date, in full",
    ('src/features/dow_theory/dowwords.cpp', '"MMM d"'): "the scanner's short day",
    ('src/features/ema_board/emaboardwords.cpp', '"MMM d"'): "the phone sheet's short cross day",
    ('src/features/ema_sma_scanner/emawords.cpp', '"d MMM"'): 'the cross badge, day first before its age',
    ('src/features/ema_sma_scanner/emawords.cpp', '"MMM d"'): "the scanner's date pill",
    ('src/features/home/chartutils.cpp', '"MMM d"'): "the home chart's time axis, short",
    ('src/features/home/chartutils.cpp', '"MMM yyyy"'): "the home chart's month labels",
    ('src/features/home/homelinechart.cpp', 'monthName('): "the index chart's axis and read-out, short",
    ('src/features/home/homelinechart.cpp', 'dayName('): "the index chart's axis and read-out, short",
    ('src/features/ipo/ipopipelinemodel.cpp', '"ddd, d MMM yyyy"'): "an issue's opening and closing day, weekday first",
    ('src/features/ipo/iporesultmodels.cpp', '"MMM d, h:mm AP"'): "a result's check time",
    ('src/features/market_tools/education.cpp', '"MMM dd, yyyy"'): "an article's date, two-digit day",
    ('src/features/market_tools/lockinlabels.cpp', '"MMM d, yyyy"'): "a lock-in's end date, in full",
    ('src/features/news/newsmodel.cpp', '"MMM dd, yyyy'): "a story's publication time",
    ('src/features/news/newsrecapplayer.cpp', '"ddd, d MMM"'): "the recap's day heading",
    ('src/features/notifications/notificationinbox.cpp', '"MMM dd, yyyy"'): "the inbox's day header",
    ('src/features/paper_trading/paperviewformat.cpp', '"dd MMM yyyy"'): "the paper history's day key, shown as its chip",
    ('src/features/paper_trading/paperviewformat.cpp', '"dddd, MMM dd, yyyy"'): "the settlement group's full day",
    ('src/features/paper_trading/paperviewformat.cpp', '"MMM dd, yyyy"'): "the settlement's trade and credit day",
    ('src/features/portfolio_transactions/transactionformat.cpp', '"MMM dd, yyyy"'): "the classic screens' short date",
    ('src/features/portfolio_transactions/transactionformat.cpp', '"MMMM dd, yyyy"'): "the transaction sheet's long date",
    ('src/features/portfolio_v3/pv3chartpainters.cpp', '"Jan", "Feb"'): "the performance chart's axis, short",
    ('src/features/premium_content/researchformat.cpp', '"Jan", "Feb"'): "the research pages' dates",
    ('src/features/premium_content/weeklyrecords.cpp', '"Jan", "Feb"'): "a week's range, one month for two days",
    ('src/features/promo_banners/adminpromobanners.cpp', '"d MMM, h:mm AP"'): "a banner's end time",
    ('src/features/scanner_kit/deskscanformat.cpp', '"MMM d"'): "the scanners' short day",
    ('src/features/scanner_kit/livescannerbar.cpp', '"MMM d, h:mm AP"'): "the live bar's fetch time",
    ('src/features/scanner_kit/livescannerbar.cpp', '"MMM d, yyyy"'): "the settled bar's market day",
    ('src/features/scanner_kit/mobilescannerkit.cpp', '"MMM"'): 'the ordinal day, "5th Jan"',
    ('src/features/scanner_kit/mobilescannerkit.cpp', '"MMM d"'): "the scanner's date pill",
    ('src/features/scanner_kit/qml/desk/DeskTradingDayCalendar.qml', 'standaloneMonthName('): "a calendar's month heading",
    ('src/features/smart_portfolio/smartfigures.cpp', '"MMM dd"'): "the performance chart's axis, short",
    ('src/features/smart_portfolio/smartportfolio.cpp', '"MMM dd, yyyy"'): "a transaction card's date",
    ('src/features/stock_detail/deskstocklinechart.cpp', 'monthName('): "the price line's time axis, short",
    ('src/features/stock_detail/stockbulkdeals.cpp', '"MMM d"'): "the bulk deals' day",
    ('src/features/stock_detail/stockchartdata.cpp', '"d MMM"'): "the price line's time axis, short",
    ('src/features/stock_detail/stockchartdata.cpp', '"MMM"'): "the price line's time axis, short",
    ('src/features/strong_trend/strongchart.cpp', 'first().date, QStringLiteral("MMM d")'): "the run chart's first and last day",
    ('src/features/strong_trend/strongchart.cpp', 'last().date, QStringLiteral("MMM d")'): "the run chart's first and last day",
    ('src/features/strong_trend/strongwords.cpp', '"MMM d"'): "a swing's short day",
    ('src/features/swing/swingmodels.cpp', '"Jan", "Feb"'): 'the swing sentences\' short day, "5 Mar"',
    ('src/features/technical_edge/edgeproof.cpp', 'first(), QStringLiteral("MMM d")'): "the proof chart's first and last day",
    ('src/features/technical_edge/edgeproof.cpp', 'last(), QStringLiteral("MMM d")'): "the proof chart's first and last day",
    ('src/features/trade_notes/notesnotifier.cpp', '"MMM dd, yyyy")'): 'a note\'s "Updated" line',
    ('src/features/trade_notes/notesnotifier.cpp', '"MMM dd, yyyy \\u2022'): "a note's created and updated times",
    ('src/features/trading_journal/journaleditor.cpp', '"MMM d, h:mm AP"'): "the editor's last save",
    ('src/features/trading_journal/journalnotifier.cpp', '"MMM dd, yyyy")'): 'a plan\'s "Updated" line',
    ('src/features/trading_journal/journalnotifier.cpp', '"MMM dd, yyyy · HH:mm"'): "a plan's footer",
    ('src/features/trading_journal/journalnotifier.cpp', '"MMM dd")'): "a plan's footer",
    ('src/features/trendline_breakout/trendlinechart.cpp', '"MMM d"'): "the small chart's first and last day",
    ('src/features/volume_scanner/volumekit.cpp', '"MMM d"'): "the trend header's days",
    ('src/kits/interface/appdatepickermodel.cpp', '"ddd, d MMM"'): "the date picker's chosen day",
    ('src/kits/interface/appdatepickermodel.cpp', '"MMMM yyyy"'): "the date picker's month heading",
    ('src/market/models/candlestickhit.cpp', '"Jan", "Feb"'): 'a pattern\'s short day, "9 Jan"',
    ('src/market/portfolio/pv3format.cpp', '"Jan", "Feb"'): 'the portfolio\'s day, "5 Jan 2025"',
}

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"' + r"|'((?:[^'\\\n]|\\.)*)'")
PATTERN = re.compile(r"MMM|ddd")
# A locale's names of months and days (a record's own monthName() field is
# a text it was given, not a date written here).
CALLS = re.compile(r"\b(?:toLocaleDateString|toDateString)\s*\(|\.(?:monthName|dayName|standaloneMonthName|standaloneDayName)\s*\(\s*[^)\s]")
MONTHS = re.compile(r'"Jan"\s*,\s*"Feb"|\'Jan\'\s*,\s*\'Feb\'|"January"\s*,\s*"February"')
SUFFIXES = {".cpp", ".h", ".qml", ".js"}


def code_lines(text):
    """The lines of a file with // and /* */ comments blanked, strings kept."""
    out, i, n, block = [], 0, len(text), False
    line = []
    while i < n:
        c = text[i]
        if block:
            if text.startswith("*/", i):
                block, i = False, i + 2
                continue
            if c == "\n":
                out.append("".join(line))
                line = []
            i += 1
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            line.append(text[i : j + 1])
            i = j + 1
            continue
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            block, i = True, i + 2
            continue
        if c == "\n":
            out.append("".join(line))
            line = []
        else:
            line.append(c)
        i += 1
    out.append("".join(line))
    return out


def findings(path, text):
    for number, line in enumerate(code_lines(text), 1):
        why = None
        for match in LITERAL.finditer(line):
            body = match.group(1) if match.group(1) is not None else match.group(2)
            # A pattern is a short run of date letters and separators.
            if PATTERN.search(body) and re.fullmatch(r"[dMyEhHmsaAPt'.,:/ \-\u00b7\u2022\\u0-9]*", body):
                why = "a display pattern " + match.group(0)
                break
        if not why and CALLS.search(line):
            why = "a date joined by hand or in the device's style"
        if not why and MONTHS.search(line):
            why = "a table of month names"
        if why:
            yield number, line.strip(), why


def main(argv):
    root = pathlib.Path(__file__).resolve().parent.parent
    targets = [pathlib.Path(a) for a in argv] or [root / "src"]
    used, faults = set(), []
    for target in targets:
        files = [target] if target.is_file() else sorted(p for p in target.rglob("*") if p.suffix in SUFFIXES)
        for path in files:
            try:
                name = path.resolve().relative_to(root).as_posix()
            except ValueError:
                name = path.as_posix()
            if name == HOME:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line, why in findings(name, text):
                key = next((k for k in ALLOWED if k[0] == name and k[1] in line), None)
                if key:
                    used.add(key)
                    continue
                faults.append(f"{name}:{number}: {why}: {line}")
    if not argv:
        for key in sorted(set(ALLOWED) - used):
            faults.append(f"{key[0]}: allowed text no longer found: {key[1]}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} date(s) formatted outside {HOME}: write them with DeskFormat", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
