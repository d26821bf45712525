/*
 * Checks how a list of strategy rules becomes scan requests, how each reply becomes symbols with
 * reasons, and how those sets are intersected into matches. requestFor and collect are called
 * directly, while evaluate runs on a repository whose network call waits until the test answers
 * it, so a test chooses the order of replies. The last two tests reach that repository through
 * strategyMatchesProvider and check how long an entry is kept. Time comes from a fake clock, so
 * the 30 second and 120 second limits pass only when a test advances it.
 */
#include "features/strategy_builder/strategymatching.h"
#include "features/strategy_builder/strategynotifiers.h"

#include "asynctesting.h"
#include "core/errors/timeouterror.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Replaces only the network call, so evaluate and its limits stay real. Both lists grow by one in
// each get, so requests[i] is the request that calls.answer(i, ...) replies to.
class HeldScans : public StrategyRepository {
public:
    explicit HeldScans(Clock &clock) : StrategyRepository(clock) { }
    QCoro::Task<RestResponse> get(RuleRequest request) override
    {
        requests.append(request);
        return calls.call();
    }

    test::HeldCalls<RestResponse> calls;
    QList<RuleRequest> requests;
};

// The symbol goes in last, so it wins over a "symbol" key that more might hold.
QJsonObject row(const QString &symbol, const QJsonObject &more = {})
{
    QJsonObject out = more;
    out.insert("symbol", symbol);
    return out;
}

RestResponse reply(QJsonArray rows, const QString &key = "results", int status = 200)
{
    return {status, {}, {}, QJsonObject {{key, rows}}};
}

// Takes a bare JSON value rather than rows, so a test can send a null list, an error object or a
// top-level array.
RestResponse body(QJsonValue data, int status)
{
    return {status, {}, {}, data};
}

// An empty third member means that the rule has no number of its own; pe15 is the one here that
// carries a bound.
const StrategyRule rsi {RuleKind::rsi, "oversold", {}};
const StrategyRule macd {RuleKind::macd, "bullish", {}};
const StrategyRule ema {RuleKind::movingAverage, "bullish_9_20", {}};
const StrategyRule pe15 {RuleKind::fundamental, "pe_below", 15.0};
const StrategyRule pivot {RuleKind::pivot, "near", {}};

} // namespace

TEST(StrategyRepository, EachRuleAsksItsScanner_WithItsOwnParameters)
{
    using Q = RestQuery;
    // The scanners spell the same day differently, "daily" for RSI and MACD but "1D" for Bollinger
    // and EMA, so the spelling can't be shared. A P/E rule without a number falls back to 20.0,
    // and its bound keeps one decimal: "20.0", not "20".
    struct Case {
        StrategyRule rule;
        QString path;
        Q query;
    } cases[] = {
        {rsi, "/api/rsi/scan", Q {{"timeframe", "daily"}, {"period", "14"}, {"zone", "oversold"}}},
        {macd, "/api/macd/scan", Q {{"timeframe", "daily"}, {"signal", "bullish"}}},
        {{RuleKind::bollinger, "squeeze", {}}, "/api/bollinger/scan",
            Q {{"timeframe", "1D"}, {"signal", "squeeze"}, {"period", "20"}, {"multiplier", "2"}}},
        {ema, "/api/ema/scan", Q {{"timeframe", "1D"}, {"preset", "bullish_9_20"}}},
        {pivot, "/api/pivot/scan", Q {{"timeframe", "1M"}, {"signal", "near"}, {"limit", "400"}}},
        {{RuleKind::fundamental, "pe_below", {}}, "/api/fundamental/scan", Q {{"peMax", "20.0"}, {"limit", "400"}}},
        {{RuleKind::fundamental, "pe_above", 12.5}, "/api/fundamental/scan", Q {{"peMin", "12.5"}, {"limit", "400"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrategyRepository::requestFor(c.rule), (RuleRequest {c.path, c.query})) << qPrintable(c.path);
}

TEST(StrategyRepository, Readings_ByKind_WithTheirFallbacks)
{
    // A reading that is missing or not a number leaves the bare label, so "n/a" gives "RSI". Zero
    // takes a plus sign, numbers sent as text are still read ("1.234" gives 1.23), and the EMA
    // fallback is the rule's own short label.
    struct Case {
        StrategyRule rule;
        QJsonObject fields;
        QString reason;
    } cases[] = {
        {rsi, {{"rsi", 28.46}}, "RSI 28.5"},
        {rsi, {{"rsi", "n/a"}}, "RSI"},
        {macd, {{"histogram", 0}}, "Hist +0.00"},
        {macd, {{"histogram", -0.126}}, "Hist -0.13"},
        {{RuleKind::bollinger, "breakout", {}}, {{"percentB", "1.234"}}, "%B 1.23"},
        {ema, {{"fromSignalPct", 2.04}}, "+2.0% from cross"},
        {ema, {}, "EMA 9>20"},
        {pivot, {{"nearestLevel", "s1"}}, "At S1"},
        {pivot, {{"nearestLevel", ""}}, "Pivot"},
        {pe15, {{"pe", 12.34}}, "P/E 12.3"},
        {pe15, {}, "P/E"},
    };
    for (const Case &c : cases) {
        const RuleRequest request = StrategyRepository::requestFor(c.rule);
        const RuleResult result = StrategyRepository::collect(c.rule, request, reply({row("nabil", c.fields)}));
        // The row was sent as "nabil"; finding it under "NABIL" shows that collect folds symbols
        // to upper case.
        EXPECT_EQ(result.reasonBySymbol.value("NABIL"), c.reason) << qPrintable(c.rule.label());
    }
}

TEST(StrategyRepository, Replies_ErrorsAndRefusalsFailTheRule_AMapWithoutRowsPassesNobody)
{
    const RuleRequest request = StrategyRepository::requestFor(rsi);
    // In the first case the number 3 and the blank symbol are dropped, so two of four entries
    // count. A null "results" lets "stocks" be read instead. An "error" key fails the rule even
    // with status 200 and is preferred to "message"; a 429 fails although it carries rows.
    struct Case {
        RestResponse response;
        QString failure; // empty: no failure
        int rows;
    } cases[] = {
        {reply({row("A"), QJsonValue(3), row(""), row("b")}), {}, 2},
        {reply({row("A")}, "stocks"), {}, 1},
        {body(QJsonObject {{"results", QJsonValue::Null}, {"stocks", QJsonArray {row("A")}}}, 200), {}, 1},
        {body(QJsonObject {{"total", 0}}, 200), {}, 0},
        {body(QJsonObject {{"error", "invalid_sector"}}, 200), "invalid_sector", 0},
        {body(QJsonObject {{"error", "invalid_zone"}, {"message", "Zone?"}}, 400), "invalid_zone", 0},
        {body(QJsonObject {{"message", "Scan warming up"}}, 404), "Scan warming up", 0},
        {body(QJsonObject {{"results", QJsonArray {row("A")}}}, 429), "Scanner could not run (429)", 0},
        {body(QJsonArray {}, 200), "Unexpected response from /api/rsi/scan", 0},
    };
    for (const Case &c : cases) {
        try {
            const RuleResult result = StrategyRepository::collect(rsi, request, c.response);
            EXPECT_TRUE(c.failure.isEmpty()) << "passed: " << qPrintable(c.failure);
            EXPECT_EQ(result.symbols.size(), c.rows);
        } catch (const StrategyScanError &error) {
            // Also catches a case that should have passed: its expected failure is empty, so the
            // message of an unexpected error doesn't match.
            EXPECT_EQ(error.message(), c.failure);
        }
    }
}

TEST(StrategyRepository, Intersection_SmallestFirst_CaseFolded_NamedByTheFirstRuleThatKnows)
{
    test::FakeClock clock;
    HeldScans scans(clock);
    auto evaluation = scans.evaluate({rsi, macd, ema});
    // Stops the test here if a scan is missing, since the answers below address calls 0 to 2.
    ASSERT_EQ(scans.calls.count(), 3) << "all rules at once";
    scans.calls.answer(0,
        reply({row("nabil", {{"rsi", 25}}), row("ADBL", {{"rsi", 20}, {"companyName", "Agri"}}),
            row("HDL", {{"rsi", 22}})}));
    scans.calls.answer(1,
        reply({row("NABIL", {{"companyName", "Nabil Bank"}, {"sector", "Banking"}}),
            row("adbl", {{"histogram", 0.5}, {"sector", "Banking"}})}));
    scans.calls.answer(2, reply({row("ADBL"), row("NABIL"), row("HDL"), row("X")}));
    const QList<StrategyMatch> matches = test::waitFor(evaluation);
    // HDL is missing from the MACD reply and X from two replies, so both drop out. The order is
    // alphabetical, not that of the RSI reply. Name and sector are filled separately: ADBL is
    // named by the RSI row but gets its sector from the MACD row. Reasons follow the order of the
    // rules, whatever the size of their sets.
    const QList<StrategyMatch> expected {
        {"ADBL", "Agri", "Banking", {"RSI 20.0", "Hist +0.50", "EMA 9>20"}},
        {"NABIL", "Nabil Bank", "Banking", {"RSI 25.0", "MACD", "EMA 9>20"}},
    };
    EXPECT_EQ(matches, expected);
}

TEST(StrategyRepository, EmptyRunningSet_StopsBeforeTheLargerSets)
{
    // The empty third set alone decides the result, although it comes last in the list.
    QList<RuleResult> results(3);
    results[0].symbols = {"A", "B", "C"};
    results[1].symbols = {"Z"};
    results[2].symbols = {};
    for (const QString &s : results[0].symbols)
        results[0].reasonBySymbol.insert(s, "r");
    results[1].reasonBySymbol.insert("Z", "r");
    EXPECT_TRUE(intersectRuleResults(results).isEmpty());

    // Here both scans pass somebody, but not the same symbol: the evaluation ends with an empty
    // list and not with an error.
    test::FakeClock clock;
    HeldScans scans(clock);
    auto evaluation = scans.evaluate({rsi, macd});
    scans.calls.answer(0, reply({row("A")}));
    scans.calls.answer(1, reply({row("B")}));
    EXPECT_TRUE(test::waitFor(evaluation).isEmpty());
}

TEST(StrategyRepository, AnErrorMemberFailsTheWholeEvaluation)
{
    test::FakeClock clock;
    HeldScans scans(clock);
    auto evaluation = scans.evaluate({rsi, macd});
    // The refusal arrives first and a good reply follows, so the later success must not hide the
    // earlier failure.
    scans.calls.answer(1, body(QJsonObject {{"error", "invalid_sector"}}, 200));
    scans.calls.answer(0, reply({row("A")}));
    try {
        test::waitFor(evaluation);
        FAIL() << "evaluated despite a refused scan";
    } catch (const StrategyScanError &error) {
        EXPECT_EQ(error.message(), "invalid_sector");
    }
}

TEST(StrategyRepository, TwoBoundsOfOneKindAndOption_AreTwoScans_BothHeld)
{
    test::FakeClock clock;
    HeldScans scans(clock);
    auto evaluation = scans.evaluate({pe15, {RuleKind::fundamental, "pe_below", 20.0}});
    ASSERT_EQ(scans.calls.count(), 2) << "one scan per rule";
    EXPECT_EQ(scans.requests[0].query.first(), (QPair<QString, QString>("peMax", "15.0")));
    EXPECT_EQ(scans.requests[1].query.first(), (QPair<QString, QString>("peMax", "20.0")));
    scans.calls.answer(0, reply({row("A", {{"pe", 12}})}));
    scans.calls.answer(1, reply({row("A", {{"pe", 12}}), row("B", {{"pe", 18}})}));
    // A has no company name, so its symbol stands in, and the sector stays blank. The reason
    // appears twice because each rule adds its own, even when kind and option are equal.
    const QList<StrategyMatch> expected {{"A", "A", "", {"P/E 12.0", "P/E 12.0"}}};
    EXPECT_EQ(test::waitFor(evaluation), expected) << "B passes only the looser bound";
}

TEST(StrategyRepository, AtMostSixInFlight_EachWithinThirtySeconds)
{
    test::FakeClock clock;
    HeldScans scans(clock);
    QList<StrategyRule> rules;
    for (RuleKind kind : allRuleKinds) {
        for (const RuleOption &option : RuleCatalog::forKind(kind))
            rules.append({kind, option.key, {}});
    }
    // These two come after the catalog's 21 options and make 23 rules: one with its own bound, and
    // one equal to a rule already in the list. The checks on the last two requests show that
    // neither is merged or reordered.
    rules.append({RuleKind::fundamental, "pe_below", 12.0});
    rules.append(rsi);
    auto evaluation = scans.evaluate(rules);
    EXPECT_EQ(scans.calls.count(), 6);
    for (int i = 0; i < 6; ++i)
        scans.calls.answer(i, reply({row("A")}));
    EXPECT_EQ(scans.calls.count(), 12) << "each finished scan lets the next one go";
    // Answering call 6 starts call 12, and so on, which is why the loop can run past the 12 calls
    // that exist when it begins. Afterwards all 23 have started and calls 18 to 22 are still
    // unanswered.
    for (int i = 6; i < 18; ++i)
        scans.calls.answer(i, reply({row("A")}));
    ASSERT_EQ(scans.calls.count(), int(rules.size())) << "one scan per rule, equal ones too";
    EXPECT_EQ(scans.requests[rules.size() - 2].query.first(), (QPair<QString, QString>("peMax", "12.0")));
    EXPECT_EQ(scans.requests.last(), StrategyRepository::requestFor(rsi));
    // The clock hasn't moved yet, so the five silent scans all began at zero and reach their limit
    // together at 30000 ms.
    clock.advance(29999ms);
    EXPECT_FALSE(evaluation.isReady());
    clock.advance(1ms);
    EXPECT_THROW(test::waitFor(evaluation), TimeoutError) << "a scan silent for 30 s fails the evaluation";
}

TEST(StrategyMatches, HeldThe120Seconds_SharedByEqualRules_ThenGone)
{
    test::FakeClock clock;
    ProviderContainer container;
    auto scans = std::make_shared<HeldScans>(clock);
    container.overrideWithValue<StrategyRepository>(strategyRepositoryProvider, scans);
    // The clock lives on the stack, so the shared pointer gets a deleter that does nothing. It is
    // declared before the container and therefore outlives it.
    container.overrideProvider<Clock>(
        clockProvider, [&clock](Ref &) { return std::shared_ptr<Clock>(&clock, [](Clock *) {}); });

    const RuleSet rules({rsi, macd});
    {
        auto watched = container.subscribe(strategyMatchesProvider(rules));
        EXPECT_TRUE(watched->loading());
        ASSERT_EQ(scans->calls.count(), 2);
        scans->calls.answer(0, reply({row("A"), row("B")}));
        scans->calls.answer(1, reply({row("b")}));
        EXPECT_EQ(watched->symbols(), QStringList {"B"});
    }
    // The subscription ended with the block above. Running the pending disposals now shows that
    // the entry survives because it is held, not because its removal was still waiting.
    container.flushDisposals();
    auto again = container.subscribe(strategyMatchesProvider(RuleSet({rsi, macd})));
    EXPECT_EQ(scans->calls.count(), 2) << "an equal rule list built anew reuses the entry";
    // Without this the entry would still be watched, and the check after 120 seconds would find it
    // alive.
    again.reset();

    clock.advance(119s);
    container.flushDisposals();
    EXPECT_TRUE(container.exists(strategyMatchesProvider, rules));
    clock.advance(1s);
    container.flushDisposals();
    EXPECT_FALSE(container.exists(strategyMatchesProvider, rules)) << "unwatched after its 120 s";
    auto fresh = container.subscribe(strategyMatchesProvider(rules));
    EXPECT_EQ(scans->calls.count(), 4) << "watched again: a new evaluation";

    // An empty rule set has its value at once, without a loading phase, so nothing needs to be
    // answered here.
    auto none = container.subscribe(strategyMatchesProvider(RuleSet()));
    EXPECT_FALSE(none->loading());
    EXPECT_TRUE(none->hasValue());
    EXPECT_EQ(scans->calls.count(), 4) << "no rules, no request";
}

TEST(StrategyMatches, AWatchedEntryOutlivesIts120Seconds_AndAFailureShows)
{
    test::FakeClock clock;
    ProviderContainer container;
    auto scans = std::make_shared<HeldScans>(clock);
    container.overrideWithValue<StrategyRepository>(strategyRepositoryProvider, scans);
    container.overrideProvider<Clock>(
        clockProvider, [&clock](Ref &) { return std::shared_ptr<Clock>(&clock, [](Clock *) {}); });
    // A single rule makes one scan, so its 404 alone puts the entry into the failed state, with
    // the reply's message as the failure text.
    const RuleSet rules({pe15});
    auto watched = container.subscribe(strategyMatchesProvider(rules));
    scans->calls.answer(0, body(QJsonObject {{"message", "down"}}, 404));
    EXPECT_TRUE(watched->failed());
    EXPECT_EQ(watched->failure(), "down");
    // This is well past the 120 seconds, but the subscription is still open, and that keeps the
    // entry.
    clock.advance(300s);
    container.flushDisposals();
    EXPECT_TRUE(container.exists(strategyMatchesProvider, rules));
}
