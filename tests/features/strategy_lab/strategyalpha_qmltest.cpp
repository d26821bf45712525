// The alpha plan's QML tests run over a canned plan and breadth that a test
// may replace, hold, answer or fail:
//   import Tessaron.StrategyAlphaTesting
//   StrategyAlphaFixture.reset()               // a fresh plan notifier over the canned plan, a healthy market
//   StrategyAlphaFixture.plan(json)            // the plan replies with this; a fresh notifier loads it
//   StrategyAlphaFixture.breadth(json)         // and the breadth with this
//   StrategyAlphaFixture.breadthDown()         // a fresh notifier whose breadth read fails
//   StrategyAlphaFixture.hold()                // a fresh notifier whose plan loads wait
//   StrategyAlphaFixture.holdNext()            // the shown notifier's next loads wait
//   StrategyAlphaFixture.answer()              // the newest waiting load gets the plan
//   StrategyAlphaFixture.fail("Strategies could not load right now (502).")
// Only the plan's notifier is faked here: the other strategies keep the
// folder's repository fake.
#include "core/di/providercontainer.h"
#include "features/strategy_lab/strategylabnotifiers.h"
#include "heldcalls.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QtQml/qqml.h>

#include <memory>

namespace tessaron {

namespace {

QJsonObject jsonOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A healthy day: one stock to sell (also a dividend pick), a dividend pick and a steady one.
const char *const cannedPlan = R"({"cashPct": 60,
  "exitNow": [{"slot": "event", "symbol": "SAMFC", "companyName": "Samriddhi Finance", "ltp": 978.8,
               "changePct": -0.15, "totalDividendPct": 12, "daysToBookClose": 1}],
  "event": [{"symbol": "NICA", "companyName": "NIC Asia Bank", "sector": "Commercial Banks", "ltp": 410,
             "changePct": 0, "weightPct": 12.4, "totalDividendPct": 15.5, "bonusPct": 10, "cashDividendPct": 5.5,
             "bookClosureDate": "2026-01-08", "daysToBookClose": 3, "avgTurnover20": 52000000}],
  "core": [{"slot": "core", "symbol": "NABIL", "companyName": "", "sector": "", "ltp": 512.3, "changePct": -1.234,
            "weightPct": 28, "annVolPct": 14.26}]})";
const char *const cannedBreadth = R"({"asOf": "2026-12-29", "state": "risk-on", "pctAbove": 61.6,
  "series": [48, 52, 55, 58, 61.6]})";

class HeldAlpha final : public StrategiesRepository {
public:
    QCoro::Task<BreadthResponse> fetchBreadth() override
    {
        if (breadthDown)
            throw StrategiesException(QStringLiteral("Strategies could not load right now (503)."));
        co_return BreadthResponse::fromJson(breadth);
    }
    QCoro::Task<AlphaResponse> fetchAlpha() override
    {
        if (holding)
            return calls.call();
        return canned();
    }
    QCoro::Task<AlphaResponse> canned() { co_return AlphaResponse::fromJson(plan); }

    QJsonObject plan = jsonOf(QLatin1String(cannedPlan));
    QJsonObject breadth = jsonOf(QLatin1String(cannedBreadth));
    bool holding = false;
    bool breadthDown = false;
    test::HeldCalls<AlphaResponse> calls;
};

class StrategyAlphaFixture : public QObject {
    Q_OBJECT
public:
    static StrategyAlphaFixture &instance()
    {
        static StrategyAlphaFixture fixture;
        return fixture;
    }

    void attach(ProviderContainer &container) { m_container = &container; }

    Q_INVOKABLE void reset()
    {
        m_repository->calls.failWaiting(StrategiesException(QStringLiteral("reset")));
        m_repository->holding = false;
        m_repository->breadthDown = false;
        m_repository->plan = jsonOf(QLatin1String(cannedPlan));
        m_repository->breadth = jsonOf(QLatin1String(cannedBreadth));
        renew();
    }
    Q_INVOKABLE void plan(const QString &json)
    {
        m_repository->plan = jsonOf(json);
        renew();
    }
    Q_INVOKABLE void breadth(const QString &json)
    {
        m_repository->breadth = jsonOf(json);
        renew();
    }
    // The breadth read fails; the plan still answers.
    Q_INVOKABLE void breadthDown()
    {
        m_repository->breadthDown = true;
        renew();
    }
    Q_INVOKABLE void hold()
    {
        m_repository->holding = true;
        renew();
    }
    Q_INVOKABLE void holdNext() { m_repository->holding = true; }
    Q_INVOKABLE int waiting() const { return m_repository->calls.waiting(); }
    Q_INVOKABLE void answer()
    {
        m_repository->calls.answer(m_repository->calls.last(), AlphaResponse::fromJson(m_repository->plan));
    }
    Q_INVOKABLE void fail(const QString &message)
    {
        m_repository->calls.fail(m_repository->calls.last(), StrategiesException(message));
    }

    std::shared_ptr<HeldAlpha> m_repository = std::make_shared<HeldAlpha>();

private:
    // The plan's notifier lives for the container's life: a fresh one loads anew.
    void renew() { m_container->invalidate(strategiesNotifierProvider); }

    ProviderContainer *m_container = nullptr;
};

const test::QmlTestOverride strategyAlphaFakes("features/strategy_lab", [](ProviderContainer &container) {
    StrategyAlphaFixture &fixture = StrategyAlphaFixture::instance();
    container.overrideProvider(strategiesNotifierProvider,
        [repository = fixture.m_repository](Ref &) { return std::make_shared<StrategiesNotifier>(*repository); });
    fixture.attach(container);
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.StrategyAlphaTesting", 1, 0, "StrategyAlphaFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "strategyalpha_qmltest.moc"
