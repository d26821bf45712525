/*
 * Gives short JSON texts to the readers and checks what they make of missing, blank or wrongly
 * typed fields, then checks how a row becomes the words, figures and levels of a card. Parsing
 * comes first in both halves: the spec tests build their rows through StrategyRow::fromJson, so a
 * change in the reader can show up there too. The readers raise no error for odd input but fall
 * back to a default, an empty optional or a shorter list, and the tests pin down which one.
 */
#include "features/strategy_lab/strategylabmodels.h"
#include "features/strategy_lab/strategyrowspec.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QJsonObject json(const char *text)
{
    // A text that does not parse becomes an empty object, so a typing slip in a case looks like a
    // reply without fields.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(StrategyKind, FromKey_TrimsAndFoldsCase_AndFallsBackToAlpha)
{
    // Folding the case turns "lowVol" into "lowvol", which still lacks the hyphen of "low-vol". A
    // space in place of the hyphen does not match either.
    const struct {
        const char *text;
        StrategyKind kind;
    } cases[] = {
        {"  LOW-Vol ", StrategyKind::lowVol},
        {"BOOK-CLOSURE", StrategyKind::bookClosure},
        {"support-bounce", StrategyKind::supportBounce},
        {"lowVol", StrategyKind::alpha}, // the enumeration's name is no key
        {"", StrategyKind::alpha},
        {"trend pullback", StrategyKind::alpha},
    };
    for (const auto &c : cases)
        EXPECT_EQ(strategyKindFromKey(QLatin1String(c.text)), c.kind) << c.text;
    // Each kind's key must lead back to that kind. A key the reader does not know would come back
    // as alpha.
    for (StrategyKind kind : strategyKinds())
        EXPECT_EQ(strategyKindFromKey(strategyKindInfo(kind).key), kind);
    EXPECT_EQ(strategyKindInfo(StrategyKind::bookClosure).path, u"/api/strategies/book-closure");
}

TEST(StrategyKind, LongestDescription_IsTheLongestOfTheSix)
{
    for (StrategyKind kind : strategyKinds())
        EXPECT_LE(strategyKindInfo(kind).description.size(), strategyLongestDescription().size());
    // Names the kind that is longest at present; if another description grows past it, this line
    // has to change with the text.
    EXPECT_EQ(strategyLongestDescription(), strategyKindInfo(StrategyKind::trendPullback).description);
}

TEST(AlphaSlot, Readers_AreTolerant)
{
    // The reply carries no slot, so the reader derives one from the date. The symbol is trimmed
    // and put in capitals on the way.
    const AlphaSlot dated = AlphaSlot::fromJson(json(R"({"symbol": " nabil ", "bookClosureDate": "2081-05-01"})"));
    EXPECT_EQ(dated.symbol, u"NABIL");
    EXPECT_EQ(dated.slot, u"event") << "a book-closure date makes an event slot";
    EXPECT_TRUE(dated.isEvent());
    // A null date counts as no date, so the slot falls to "core". Numbers may come as text.
    const AlphaSlot plain = AlphaSlot::fromJson(json(R"({"symbol": "X", "bookClosureDate": null, "ltp": "512.5"})"));
    EXPECT_EQ(plain.slot, u"core");
    EXPECT_FALSE(plain.isEvent());
    EXPECT_EQ(plain.ltp, 512.5);
    EXPECT_EQ(plain.bookClosureDate, std::nullopt);

    // The dividend field steps in for a missing or null cashPct. A 0 is a real value and must win,
    // which a plain test for zero would get wrong.
    EXPECT_EQ(AlphaSlot::fromJson(json(R"({"cashPct": null, "cashDividendPct": 4.5})")).cashPct, 4.5);
    EXPECT_EQ(AlphaSlot::fromJson(json(R"({"cashPct": 0, "cashDividendPct": 4.5})")).cashPct, 0.0);
    // Days are whole numbers, rounded and not cut off, so 3.6 gives 4. Text that is no number
    // leaves the field empty rather than 0, which would read as a deadline today.
    EXPECT_EQ(AlphaSlot::fromJson(json(R"({"daysToBookClose": "3.6"})")).daysToBookClose, 4);
    EXPECT_EQ(AlphaSlot::fromJson(json(R"({"daysToBookClose": "abc"})")).daysToBookClose, std::nullopt);
    // A given slot is kept in lower case, but isEvent looks at the dividend as well, so the two
    // may disagree.
    const AlphaSlot labelled = AlphaSlot::fromJson(json(R"({"slot": "CORE", "totalDividendPct": 12})"));
    EXPECT_EQ(labelled.slot, u"core");
    EXPECT_TRUE(labelled.isEvent()) << "a dividend percentage makes a dividend position";
}

TEST(AlphaResponse, EmptyLists_FallBackToTheBook_EachOnItsOwn)
{
    // The event list is present but empty and the core list is absent; both are then filled from
    // the book by slot. The blank symbol and the bare 7 are dropped, which leaves A for event and
    // B and C for core.
    const AlphaResponse fromBook = AlphaResponse::fromJson(json(R"({"event": [], "cashPct": 40,
        "book": [{"slot": "event", "symbol": "A"}, {"slot": "core", "symbol": "B"}, {"slot": "core", "symbol": ""},
                 7, {"slot": "core", "symbol": "C"}],
        "exitNow": [{"symbol": "D"}, {"symbol": ""}]})"));
    ASSERT_EQ(fromBook.event.size(), 1);
    EXPECT_EQ(fromBook.event[0].symbol, u"A");
    ASSERT_EQ(fromBook.core.size(), 2);
    EXPECT_EQ(fromBook.core[1].symbol, u"C");
    EXPECT_EQ(fromBook.exitNow.size(), 1);
    EXPECT_EQ(fromBook.cashPct, 40);
    // One event slot and two core slots. The exit slot D is not counted.
    EXPECT_EQ(fromBook.holdings().size(), 3);
    EXPECT_FALSE(fromBook.isAllCash());

    // The fallback is decided list by list: event has a row of its own and ignores A, while core
    // has none and still takes B from the book.
    const AlphaResponse own = AlphaResponse::fromJson(json(R"({"event": [{"symbol": "E"}],
        "book": [{"slot": "event", "symbol": "A"}, {"slot": "core", "symbol": "B"}]})"));
    ASSERT_EQ(own.event.size(), 1);
    EXPECT_EQ(own.event[0].symbol, u"E") << "an own list ignores the book";
    ASSERT_EQ(own.core.size(), 1);
    EXPECT_EQ(own.core[0].symbol, u"B");

    const AlphaResponse onlyExits = AlphaResponse::fromJson(json(R"({"exitNow": [{"symbol": "D"}]})"));
    EXPECT_TRUE(onlyExits.isAllCash()) << "exit slots are not held";
    EXPECT_EQ(AlphaResponse::empty().cashPct, 100);
}

TEST(BreadthResponse, StateDefaultsToRiskOff_AndReadsInAnyCase)
{
    // Of the four series entries, the text "x" is skipped because it is no object. The two objects
    // without a readable number keep their places as 0, so three points remain.
    const BreadthResponse blank = BreadthResponse::fromJson(json(R"({"state": "", "pctAbove": "61.5",
        "series": [{"pctAbove": 50}, "x", {"pctAbove": "bad"}, {"date": "2025-01-01"}]})"));
    EXPECT_EQ(blank.state, u"risk-off");
    EXPECT_FALSE(blank.isRiskOn());
    EXPECT_EQ(blank.pctAbove, 61.5);
    EXPECT_EQ(blank.series, (QList<double> {50, 0, 0}));
    EXPECT_TRUE(BreadthResponse::fromJson(json(R"({"state": "RISK-ON"})")).isRiskOn());
    // The defaults of the struct and those of the reader must agree; a new field needs the same
    // default in both places.
    EXPECT_EQ(BreadthResponse {}, BreadthResponse::fromJson({}));
}

TEST(StrategyRow, Readers_AreTolerant)
{
    // Ranks are rounded to whole numbers whether they come as numbers or text: 3.6 gives 4 and
    // "7.5" gives 8. A phase of blanks counts as absent.
    const StrategyRow row = StrategyRow::fromJson(json(R"({"symbol": " abc ", "ltp": "512.5", "volRank": 3.6,
        "momRank": "7", "yieldRank": "7.5", "touches": true, "phase": "   ", "cashPct": null,
        "cashDividendPct": 10})"));
    EXPECT_EQ(row.symbol, u"ABC");
    EXPECT_EQ(row.ltp, 512.5);
    EXPECT_EQ(row.volRank, 4);
    EXPECT_EQ(row.momRank, 7);
    EXPECT_EQ(row.yieldRank, 8);
    EXPECT_EQ(row.touches, std::nullopt) << "a boolean is no number";
    EXPECT_EQ(row.phase, std::nullopt);
    EXPECT_EQ(row.cashPct, 10);
    EXPECT_EQ(row.momPct, std::nullopt);
    // The price is a plain number and not an optional one, so an unreadable value becomes 0 here
    // where other fields become empty.
    EXPECT_EQ(StrategyRow::fromJson(json(R"({"ltp": "many"})")).ltp, 0);
    EXPECT_EQ(StrategyRow::fromJson(json(R"({"cashPct": 5, "cashDividendPct": 10})")).cashPct, 5);
}

TEST(StrategyResult, RowsByKind_AndResting)
{
    // Holdings is there but empty, so the reader moves on to setups and takes S before it gets to
    // rows. The candidate without a symbol is dropped, the warning is trimmed, and the signal is
    // read in any case.
    const char *setups = R"({"holdings": [], "setups": [{"symbol": "S"}], "rows": [{"symbol": "R"}],
        "candidates": [{"symbol": "C"}, {"symbol": ""}], "warning": " w ", "signal": "CASH"})";
    const StrategyResult lowVol = StrategyResult::fromJson(json(setups), StrategyKind::lowVol);
    ASSERT_EQ(lowVol.rows.size(), 1);
    EXPECT_EQ(lowVol.rows[0].symbol, u"S");
    EXPECT_EQ(lowVol.candidates.size(), 1);
    EXPECT_EQ(lowVol.warning, u"w");
    EXPECT_TRUE(lowVol.isCash());

    // For this kind three lists are joined as exit, entry, upcoming, whatever their order in the
    // reply, so the most urgent rows lead. Holdings is not used.
    const StrategyResult book = StrategyResult::fromJson(json(R"({"upcoming": [{"symbol": "U"}],
        "exitNow": [{"symbol": "X"}], "entryWindow": [{"symbol": "E"}], "holdings": [{"symbol": "H"}]})"),
        StrategyKind::bookClosure);
    ASSERT_EQ(book.rows.size(), 3);
    EXPECT_EQ(book.rows[0].symbol + book.rows[1].symbol + book.rows[2].symbol, u"XEU");

    // Resting takes three things: a kind that works with setups, no rows, and a note. The checks
    // below take away the kind and then the note.
    const QJsonObject resting = json(R"({"setups": [], "note": "The market is weak."})");
    EXPECT_TRUE(StrategyResult::fromJson(resting, StrategyKind::trendPullback).resting);
    EXPECT_TRUE(StrategyResult::fromJson(resting, StrategyKind::supportBounce).resting);
    EXPECT_FALSE(StrategyResult::fromJson(resting, StrategyKind::lowVol).resting);
    EXPECT_FALSE(StrategyResult::fromJson(json(R"({"setups": []})"), StrategyKind::trendPullback).resting)
        << "without a note an empty list is only empty";
}

TEST(StrategyState, CopyWith_KeepsWhatIsNotGiven)
{
    StrategyState state;
    StrategyResult result;
    result.signal = QStringLiteral("x");
    // The arguments are isLoading, isRefreshing, the result and the error, followed by a flag that
    // clears the error.
    const StrategyState loaded = state.copyWith(false, false, result, QStringLiteral("old"));
    EXPECT_EQ(loaded.result, result);
    // This is the step at the start of a refresh: the flags change and the result stays on show.
    const StrategyState again = loaded.copyWith(false, true);
    EXPECT_EQ(again.result, result) << "an absent result keeps the old one";
    EXPECT_EQ(again.error, QStringLiteral("old"));
    EXPECT_TRUE(again.isRefreshing);
    // The flag wins even over an error given in the same call. It is needed because an absent
    // error means "keep the old one".
    EXPECT_EQ(loaded.copyWith(false, false, std::nullopt, QStringLiteral("new"), true).error, std::nullopt);
}

StrategyRow row(const char *text)
{
    return StrategyRow::fromJson(json(text));
}

QStringList statTexts(const StrategyRowSpec &spec)
{
    QStringList texts;
    for (const RowStat &stat : spec.stats)
        texts << stat.value + QLatin1Char('/') + stat.label;
    return texts;
}

TEST(StrategyRowSpec, SupportBounce_WordsItsLevels)
{
    // The levels fit together: (120 - 100) / (100 - 90) is the ratio of 2 that the card shows as
    // "2.0x".
    const StrategyRowSpec full = StrategyRowSpec::of(StrategyKind::supportBounce,
        row(R"({"symbol": "A", "ltp": 100, "support": 95, "touches": 4, "rewardRisk": 2, "stop": 90, "target": 120})"));
    EXPECT_EQ(full.action.label, u"Buy the bounce");
    EXPECT_EQ(statTexts(full), (QStringList {"Rs 95.00/Floor", "4x/Held", "2.0x/Reward:Risk"}));
    EXPECT_EQ(full.visual, u"ladder");
    EXPECT_EQ(full.note,
        u"This stock is bouncing up off a price floor it has held 4 times. Buy now near Rs 100.00, aim for Rs 120.00, "
        u"and sell if it drops below Rs 90.00 to keep your loss small.");
    // Floor, stop and target are all given, so each makes a line on the chart.
    EXPECT_EQ(full.levels.size(), 3);
    EXPECT_EQ(full.chartKind, u"supportResistance");

    // Without a price and a target the ladder has no scale and is left out, and the note uses
    // general words. The levels that are known still make their lines.
    const StrategyRowSpec partial
        = StrategyRowSpec::of(StrategyKind::supportBounce, row(R"({"symbol": "A", "support": 95, "stop": 90})"));
    EXPECT_TRUE(partial.visual.isEmpty());
    EXPECT_TRUE(partial.note.startsWith(u"A stock bouncing off a well-tested price floor."));
    ASSERT_EQ(partial.levels.size(), 2);
    EXPECT_EQ(partial.levels[0].label + partial.levels[1].label, u"FloorStop");
    EXPECT_EQ(
        StrategyRowSpec::of(StrategyKind::supportBounce, row(R"({"symbol": "A"})")).chartKind, u"supportResistance")
        << "the chart shows without levels";
}

TEST(StrategyRowSpec, TrendPullback_ShowsTheDistanceUnsigned)
{
    // The distance loses its sign and is rounded to one decimal, so -2.34 shows as "2.3%". A slope
    // of 0 is written "+0%" but does not count as rising.
    const StrategyRowSpec spec = StrategyRowSpec::of(
        StrategyKind::trendPullback, row(R"({"symbol": "A", "distanceToMaPct": -2.34, "maSlope20dPct": 0})"));
    EXPECT_EQ(statTexts(spec), (QStringList {"2.3%/From line", "+0%/Line trend"}));
    EXPECT_EQ(spec.visual, u"proximity");
    EXPECT_FALSE(spec.visualInputs.value(QStringLiteral("rising")).toBool());
    EXPECT_TRUE(spec.note.contains(u"(about 2.3% away)"));
    EXPECT_TRUE(spec.levels.isEmpty());
    // The line's level depends on the ma field alone; the distance is not used to work it out.
    const StrategyRowSpec withLine
        = StrategyRowSpec::of(StrategyKind::trendPullback, row(R"({"symbol": "A", "ma": 410})"));
    ASSERT_EQ(withLine.levels.size(), 1);
    EXPECT_EQ(withLine.levels[0].label, u"50-day line");
}

TEST(StrategyRowSpec, BookClosure_PhasesAndDeadlines)
{
    // A stated action beats the phase, so an upcoming row that says "Sell" is to be sold, and a
    // row without a phase counts as a buy. Days at or below 0 all show as "Today". A missing
    // dividend leaves out the figure but reads as 0% in the note.
    const struct {
        const char *json;
        const char *action;
        QStringList stats;
        const char *noteEnd;
    } cases[] = {
        {R"({"phase": "Upcoming", "action": "Sell"})", "Sell now", {}, "usually loses money."},
        {R"({"phase": "upcoming"})", "Watch", {}, "when it enters the window."},
        {R"({"totalDividendPct": 12, "daysToBookClose": 1})", "Buy and hold", {"12%/Dividend", "In 1d/Deadline"},
            "sell before the deadline in about 1 day. Never hold past the ex-date."},
        {R"({"daysToBookClose": 0})", "Buy and hold", {"Today/Deadline"},
            "Buy now and hold for the 0% dividend. Then sell before the deadline in about 0 days. Never hold past "
            "the ex-date."},
        {R"({"daysToBookClose": -3, "phase": "exit-now"})", "Sell now", {"Today/Deadline"}, "loses money."},
    };
    for (const auto &c : cases) {
        const StrategyRowSpec spec = StrategyRowSpec::of(StrategyKind::bookClosure, row(c.json));
        EXPECT_EQ(spec.action.label, QLatin1String(c.action)) << c.json;
        EXPECT_EQ(statTexts(spec), c.stats) << c.json;
        EXPECT_TRUE(spec.note.endsWith(QLatin1String(c.noteEnd))) << c.json << " " << spec.note.toStdString();
        // These cards consist of words and figures, with no drawing and no price chart.
        EXPECT_TRUE(spec.visual.isEmpty() && spec.chartKind.isEmpty());
    }
}

TEST(StrategyRowSpec, ConservativeFactors_AndLowVolatility)
{
    const StrategyRowSpec ranked = StrategyRowSpec::of(
        StrategyKind::conservative, row(R"({"volRank": 7, "momRank": 35, "yieldRank": 70, "momPct": -3})"));
    const QVariantList factors = ranked.visualInputs.value(QStringLiteral("factors")).toList();
    ASSERT_EQ(factors.size(), 3);
    // The strength is 1 - rank / 70: rank 7 gives 0.9, 35 gives 0.5 and 70 gives 0.
    EXPECT_DOUBLE_EQ(factors[0].toMap().value(QStringLiteral("strength")).toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(factors[1].toMap().value(QStringLiteral("strength")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(factors[2].toMap().value(QStringLiteral("strength")).toDouble(), 0.0);
    // The ranks feed the bars and are not repeated as figures; only the 12-month trend is listed.
    EXPECT_EQ(statTexts(ranked), (QStringList {"-3%/12-mo trend"}));
    EXPECT_TRUE(StrategyRowSpec::of(StrategyKind::conservative, row("{}")).visual.isEmpty());
    // Rank 90 would give 1 - 90 / 70, about -0.29, so it is held at 0. One rank is enough for the
    // factors to be there.
    const QVariantList beyond = StrategyRowSpec::of(StrategyKind::conservative, row(R"({"volRank": 90})"))
                                    .visualInputs.value(QStringLiteral("factors"))
                                    .toList();
    EXPECT_EQ(beyond[0].toMap().value(QStringLiteral("strength")).toDouble(), 0.0) << "never a negative bar";

    const StrategyRowSpec calm = StrategyRowSpec::of(StrategyKind::lowVol, row(R"({"annVolPct": 12.0})"));
    // A whole number drops its decimals: 12.0 shows as "12%", in the figure and in the note alike.
    EXPECT_EQ(statTexts(calm), (QStringList {"12%/Yearly swing"}));
    EXPECT_EQ(calm.visual, u"calmness");
    EXPECT_TRUE(calm.note.contains(u"moving about 12% over a year"));

    // The alpha plan has no row words of its own, so even a row with a known swing gets just the
    // "Hold" action.
    const StrategyRowSpec alpha = StrategyRowSpec::of(StrategyKind::alpha, row(R"({"annVolPct": 12})"));
    EXPECT_EQ(alpha.action.label, u"Hold");
    EXPECT_TRUE(alpha.stats.isEmpty() && alpha.note.isEmpty() && alpha.visual.isEmpty());
}

TEST(StrategyRowSpec, TheCardGetsAtMostThreeStats)
{
    StrategyRowSpec spec;
    // The spec itself may hold four figures. The cut to three happens when the map for the card is
    // made, so it applies whatever filled the list.
    spec.stats = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    EXPECT_EQ(spec.toVariantMap().value(QStringLiteral("stats")).toList().size(), 3);
}

} // namespace
