// The lab pages' QML tests run over canned strategy replies that a test may
// hold, answer or fail:
//   import Tessaron.StrategyLabTesting
//   StrategyLabFixture.reset()                // fresh notifiers, a healthy market, nothing held
//   StrategyLabFixture.riskOn = false         // the setups rest
//   StrategyLabFixture.hold("low-vol")        // its next loads wait
//   StrategyLabFixture.answer("low-vol")      // the newest waiting load gets the canned reply
//   StrategyLabFixture.fail("low-vol", "This strategy isn’t available right now.")
//   StrategyLabFixture.reply("low-vol", json) // another reply for the kind
// Changing the market or a reply makes fresh notifiers, which load again.
#include "core/di/providercontainer.h"
#include "features/strategy_lab/strategylabnotifiers.h"
#include "heldcalls.h"
#include "qmltestoverrides.h"

#include <QHash>
#include <QJsonDocument>
#include <QtQml/qqml.h>

#include <memory>

namespace tessaron {

namespace {

// Text that does not parse, or whose top level is no object, gives an empty object without an
// error, so a slip in a canned reply shows up as an empty page.
QJsonObject labJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Each kind's picks on a healthy day.
QJsonObject cannedReply(StrategyKind kind, bool riskOn)
{
    switch (kind) {
    case StrategyKind::lowVol:
        // The rows differ on purpose: one falls, one is flat and one rises, and HBL leaves out its
        // swing and turnover, so absent fields are covered too.
        return labJson(R"({"signal": "hold", "holdings": [
            {"symbol": "NABIL", "companyName": "Nabil Bank Limited", "sector": "Commercial Banks", "ltp": 512.3,
             "changePct": -1.5, "annVolPct": 12.0, "avgTurnover20": 52000000},
            {"symbol": "NLIC", "companyName": "", "sector": "Life Insurance", "ltp": 720, "changePct": 0,
             "annVolPct": 24, "avgTurnover20": 61000000},
            {"symbol": "HBL", "companyName": "", "sector": "", "ltp": 198.25, "changePct": 2.25}],
            "candidates": [{"symbol": "SCB", "companyName": "Standard Chartered", "ltp": 611.5},
                           {"symbol": "EBL", "companyName": "", "sector": "Commercial Banks", "ltp": 640}]})");
    case StrategyKind::conservative:
        return labJson(R"({"holdings": [
            {"symbol": "SHIVM", "companyName": "Shivam Cements", "ltp": 540, "changePct": 0.8, "divYieldPct": 3.4,
             "momPct": -3, "volRank": 7, "momRank": 35, "yieldRank": 70}]})");
    // One row for each phase. The days tell the deadline tones apart: 1 day left reads as "loss",
    // 5 as "gain".
    case StrategyKind::bookClosure:
        return labJson(R"({"warning": "sell before the book closure", "exitNow": [
            {"symbol": "NICA", "companyName": "NIC Asia Bank", "ltp": 410, "changePct": 1.1, "phase": "exit",
             "daysToBookClose": 1, "totalDividendPct": 12.5, "bookClosureDate": "2026-12-31"}],
            "entryWindow": [
            {"symbol": "CHCL", "companyName": "Chilime Hydropower", "ltp": 505, "changePct": 0.4,
             "phase": "entry", "daysToBookClose": 5, "totalDividendPct": 15, "bonusPct": 10, "cashPct": 5,
             "bookClosureDate": "2027-01-08"}],
            "upcoming": [
            {"symbol": "UPPER", "companyName": "Upper Tamakoshi", "ltp": 215, "changePct": -0.5,
             "phase": "upcoming", "daysToBookClose": 14, "totalDividendPct": 8}]})");
    case StrategyKind::trendPullback:
        // The empty list and the note are both needed: together they make the parsed result of
        // this kind count as resting rather than merely empty.
        if (!riskOn)
            return labJson(R"({"setups": [], "note": "The market is weak, so this plan rests."})");
        return labJson(R"({"setups": [
            {"symbol": "NTC", "companyName": "Nepal Telecom", "ltp": 880, "changePct": 0.2, "ma": 861.4,
             "distanceToMaPct": -2.34, "maSlope20dPct": 0.6},
            {"symbol": "API", "companyName": "Api Power", "ltp": 250, "changePct": -0.9}]})");
    case StrategyKind::supportBounce:
        if (!riskOn)
            return labJson(R"({"setups": [], "note": "The market is weak, so this plan rests."})");
        // The levels agree with each other: from 100 there are 20 to gain up to 120 and 10 to lose
        // down to 90, which is the rewardRisk of 2.
        return labJson(R"({"setups": [
            {"symbol": "GBIME", "companyName": "Global IME Bank", "ltp": 100, "changePct": 1.2, "support": 95,
             "touches": 4, "rewardRisk": 2, "stop": 90, "target": 120, "candle": "Hammer"}]})");
    // The plan comes from fetchAlpha, so this kind has no row reply and ends in the empty object
    // below.
    case StrategyKind::alpha: break;
    }
    return {};
}

// Answers the notifiers from state that the fixture changes between loads. Of the three fetches,
// fetchStrategy alone looks at held; the breadth and the plan are answered at once.
class HeldStrategies final : public StrategiesRepository {
public:
    QCoro::Task<BreadthResponse> fetchBreadth() override
    {
        BreadthResponse breadth;
        breadth.state = riskOn ? QStringLiteral("risk-on") : QStringLiteral("risk-off");
        breadth.pctAbove = riskOn ? 62 : 38;
        // Nothing is awaited here, and a QCoro task starts running when it is called, so the reply
        // is ready by the time the caller gets the task.
        co_return breadth;
    }
    QCoro::Task<AlphaResponse> fetchAlpha() override
    {
        // The plan does not look at riskOn: 40 in cash and 60 in one stock add up to 100 in either
        // market.
        co_return AlphaResponse::fromJson(labJson(R"({"cashPct": 40, "core": [
            {"symbol": "NABIL", "companyName": "Nabil Bank Limited", "ltp": 512.3, "changePct": 1, "weightPct": 60}]})"));
    }
    QCoro::Task<StrategyResult> fetchStrategy(StrategyKind kind) override
    {
        const QString key = strategyKindInfo(kind).key;
        // This is looked up when the load starts, so holding a kind does not stop a load that was
        // already answered. The method is no coroutine itself and hands on the task of whichever
        // source it picks.
        if (held.contains(key))
            return held[key]->call();
        return canned(kind);
    }

    QCoro::Task<StrategyResult> canned(StrategyKind kind)
    {
        const QString key = strategyKindInfo(kind).key;
        // A reply set by the test wins over the canned one and ignores riskOn. Both go through the
        // real fromJson, so the pages get what the reader makes of the text.
        co_return StrategyResult::fromJson(replies.contains(key) ? replies[key] : cannedReply(kind, riskOn), kind);
    }

    bool riskOn = true;
    QHash<QString, QJsonObject> replies;
    // An entry means "hold this kind". It stays after an answer or a failure, so later loads of
    // the kind wait as well until reset clears it.
    QHash<QString, std::shared_ptr<test::HeldCalls<StrategyResult>>> held;
};

class StrategyLabFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool riskOn READ riskOn WRITE setRiskOn)
public:
    static StrategyLabFixture &instance()
    {
        // Built on first use and kept until the program ends, so the address given to QML and to
        // the container stays valid.
        static StrategyLabFixture fixture;
        return fixture;
    }

    // Has to run before setRiskOn, reset or reply, which all reach the container through this
    // pointer.
    void attach(ProviderContainer &container) { m_container = &container; }
    bool riskOn() const { return strategies->riskOn; }
    void setRiskOn(bool on)
    {
        // The value is set before the invalidation, so the loads that follow from it read the new
        // market. Setting the same value again also invalidates.
        strategies->riskOn = on;
        m_container->invalidate(strategiesRepositoryProvider);
    }

    Q_INVOKABLE void reset()
    {
        // Waiting loads are ended while their HeldCalls still exist; clearing the hash first would
        // drop the calls without an outcome. The map must also be empty before the invalidation
        // below, or the fresh loads would be held again.
        for (const auto &calls : std::as_const(strategies->held))
            calls->failWaiting(StrategiesException(QStringLiteral("reset")));
        strategies->held.clear();
        strategies->replies.clear();
        strategies->riskOn = true;
        // Fresh notifiers for the next test: they are kept for the container's life.
        m_container->invalidate(strategiesRepositoryProvider);
    }
    Q_INVOKABLE void hold(const QString &key)
    {
        // Holding a kind twice keeps the first entry and the loads that wait in it. The key is
        // stored as given, so it must be spelled exactly as in strategyKindInfo, such as
        // "low-vol", for fetchStrategy to find it.
        if (!strategies->held.contains(key))
            strategies->held.insert(key, std::make_shared<test::HeldCalls<StrategyResult>>());
    }
    Q_INVOKABLE int waiting(const QString &key) const
    {
        // A kind that is not held counts as 0 waiting, so a test may ask before it calls hold.
        return strategies->held.contains(key) ? strategies->held[key]->waiting() : 0;
    }
    Q_INVOKABLE void answer(const QString &key)
    {
        const StrategyKind kind = strategyKindFromKey(key);
        // The kind must be held and a load must be waiting, which a test can check with waiting.
        auto &calls = *strategies->held[key];
        // The reply is put together now and not when the load began, so it follows the riskOn and
        // replies of this moment.
        calls.answer(calls.last(),
            StrategyResult::fromJson(
                strategies->replies.contains(key) ? strategies->replies[key] : cannedReply(kind, strategies->riskOn),
                kind));
    }
    Q_INVOKABLE void fail(const QString &key, const QString &message)
    {
        auto &calls = *strategies->held[key];
        // The message travels in the same exception type that reset uses, and the notifiers show
        // its text as their error.
        calls.fail(calls.last(), StrategiesException(message));
    }
    Q_INVOKABLE void reply(const QString &key, const QString &json)
    {
        // Text that is no JSON object is stored as an empty object, which still replaces the
        // canned reply because the key is then present.
        strategies->replies.insert(key, QJsonDocument::fromJson(json.toUtf8()).object());
        m_container->invalidate(strategiesRepositoryProvider);
    }

    // Shared with the container through the override, so the fixture and the notifiers work on the
    // same object.
    std::shared_ptr<HeldStrategies> strategies = std::make_shared<HeldStrategies>();

private:
    // Not owned; attach points it at the container in use.
    ProviderContainer *m_container = nullptr;
};

// A constant at namespace scope, so its constructor hands over the folder and the function before
// main runs.
const test::QmlTestOverride strategyLabFakes("features/strategy_lab", [](ProviderContainer &container) {
    StrategyLabFixture &fixture = StrategyLabFixture::instance();
    container.overrideWithValue<StrategiesRepository>(strategiesRepositoryProvider, fixture.strategies);
    fixture.attach(container);
    // The static makes the registration happen once, even if this function runs for several
    // containers. QML gets the existing object and does not build its own.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.StrategyLabTesting", 1, 0, "StrategyLabFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "strategylab_qmltest.moc"
