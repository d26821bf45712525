/*
 * Drives a FeatureChartCardState through its loading, failed, unavailable and chart bodies, using
 * two fakes that leave a fetch pending until a test answers or fails it. An answer travels from
 * the held repository through its notifier to the state, whose body, overlay and reveal the tests
 * then read. Calls are addressed by their zero-based order, so a reload or retry of the series
 * takes the next index. The fixture connects both sources before a test body runs, which is why
 * call 0 is already waiting in both repositories.
 */
#include "fakeclock.h"
#include "features/chart/chartexceptions.h"
#include "features/chart/featurechartcard.h"
#include "features/chart/pricechartproviders.h"
#include "heldcalls.h"
#include "market/repositories/stocksignalsexception.h"
#include "market/repositories/stocksignalsproviders.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using Body = FeatureChartCardState::Body;

namespace {

class HeldSeries : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        return calls.call();
    }
    test::HeldCalls<OhlcSeries> calls;
};

class HeldSignals : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString) const override { return calls.call(); }
    // fetch() is const, so without mutable it would see this member as const; with it the fake can
    // record the pending call.
    mutable test::HeldCalls<StockSignals> calls;
};

// Builds count identical bars on consecutive calendar days from 1 January 2024, weekends included.
// A count of 0 gives an empty series, and withClose = false leaves bars that have an open, high
// and low but no close.
OhlcSeries flatCandles(int count, bool withClose = true)
{
    OhlcSeries series {QStringLiteral("NABIL"), {}};
    for (int i = 0; i < count; ++i) {
        OhlcPoint point {QDate(2024, 1, 1).addDays(i), 500.0, 510.0, 495.0, 505.0, 1000, false};
        if (!withClose)
            point.close.reset();
        series.points.append(point);
    }
    return series;
}

// The widthPct of 3.2 comes back in the first test as the zone label "Range 3.2%".
StockSignals consolidation()
{
    return StockSignals::fromJson(
        QJsonDocument::fromJson(R"({"consolidation": {"upperRange": 512, "lowerRange": 496, "widthPct": 3.2}})")
            .object());
}

class FeatureChartCardTest : public ::testing::Test {
protected:
    FeatureChartCardTest()
    {
        state.setKind(FeatureChartKind::consolidation);
        state.setGainColor(QColor(0x16a34a));
        state.setLossColor(QColor(0xdc2626));
        state.setSeriesSource(&prices);
        state.setSignalsSource(&document);
    }

    // The frame after the chart first shows.
    void nextFrame() { QCoreApplication::processEvents(); }

    // Declaration order matters: the repositories and the clock must exist before the notifiers
    // that take them. Destruction runs the other way, so state goes before the notifiers whose
    // addresses it was given.
    HeldSeries seriesRepository;
    HeldSignals signalsRepository;
    test::FakeClock clock;
    PriceChartNotifier prices {
        {QStringLiteral("NABIL"), QStringLiteral("1D"), QStringLiteral("3M")}, seriesRepository, clock};
    StockSignalsNotifier document {QStringLiteral("NABIL"), signalsRepository};
    FeatureChartCardState state;
};

} // namespace

TEST_F(FeatureChartCardTest, LoadsUntilBothSettle_ThenRevealsTheChartOnce)
{
    EXPECT_EQ(state.body(), Body::loading);
    seriesRepository.calls.answer(0, flatCandles(20));
    EXPECT_EQ(state.body(), Body::loading) << "the signal document is still on its way";
    EXPECT_FALSE(state.revealStarted());

    signalsRepository.calls.answer(0, consolidation());
    EXPECT_EQ(state.body(), Body::chart);
    ASSERT_EQ(state.currentOverlay().zones.size(), 1);
    EXPECT_EQ(state.currentOverlay().zones.first().label, "Range 3.2%");
    EXPECT_TRUE(state.revealStarted());
    EXPECT_EQ(state.progress(), 0.0);
    EXPECT_EQ(state.revealAnimation().state(), QAbstractAnimation::Stopped) << "it starts after the frame";
    nextFrame();
    EXPECT_EQ(state.revealAnimation().state(), QAbstractAnimation::Running);

    state.revealAnimation().setCurrentTime(300);
    const double early = state.progress();
    // 300 of 1150 ms is 0.26 of the running time, so a progress without easing would not pass this
    // check.
    EXPECT_GT(early, 300.0 / 1150.0) << "eased ahead of the controller";
    // Setting the kind it already has and a new gain colour must leave the running reveal alone; a
    // restart would put its time back from 300 to 0.
    state.setKind(FeatureChartKind::consolidation);
    state.setGainColor(QColor(0x22c55e)); // a theme switch rebuilds the overlay, not the reveal
    nextFrame();
    EXPECT_EQ(state.revealAnimation().currentTime(), 300);
    state.revealAnimation().setCurrentTime(FeatureChartCardState::revealMs);
    EXPECT_EQ(state.progress(), 1.0);

    // A reload goes back to loading, then shows the chart at once.
    prices.refresh();
    EXPECT_EQ(state.body(), Body::loading);
    // Only the series was refreshed, so it has a call 1, while the signal document still stands on
    // its first answer.
    seriesRepository.calls.answer(1, flatCandles(21));
    nextFrame();
    EXPECT_EQ(state.body(), Body::chart);
    EXPECT_EQ(state.revealAnimation().state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(state.progress(), 1.0);
}

TEST_F(FeatureChartCardTest, FailedSeries_IsAnErrorWithRetry_NotTheEmptyBody)
{
    signalsRepository.calls.answer(0, consolidation());
    seriesRepository.calls.fail(0, PriceChartException(QStringLiteral("Chart could not load right now (503).")));
    EXPECT_EQ(state.body(), Body::failed);
    EXPECT_EQ(state.errorText(), "Chart could not load right now (503).");
    EXPECT_FALSE(state.revealStarted());

    state.retry();
    EXPECT_EQ(seriesRepository.calls.count(), 2) << "retry loads the series again";
    EXPECT_EQ(signalsRepository.calls.count(), 1) << "and leaves the document alone";
    EXPECT_EQ(state.body(), Body::loading);
    seriesRepository.calls.answer(1, flatCandles(0));
    EXPECT_EQ(state.body(), Body::unavailable) << "an empty series is not a failure";
    EXPECT_TRUE(state.errorText().isEmpty());

    // Retry works from the unavailable body as well as from the failed one, and asks for a third
    // load, index 2.
    state.retry();
    seriesRepository.calls.answer(2, flatCandles(5));
    EXPECT_EQ(state.body(), Body::chart);

    // A failed reload keeps the chart it had.
    state.retry();
    seriesRepository.calls.fail(3, PriceChartException(QStringLiteral("Chart could not load right now (503).")));
    EXPECT_EQ(state.body(), Body::chart);
}

TEST_F(FeatureChartCardTest, OddInputs_BarsWithoutACloseOrNoDocument)
{
    // The document's failure settles it just as an answer would, so the body can leave loading as
    // soon as the series arrives.
    signalsRepository.calls.fail(0, StockSignalsException(QStringLiteral("No technical data for this stock yet.")));
    seriesRepository.calls.answer(0, flatCandles(30, false));
    EXPECT_EQ(state.body(), Body::unavailable) << "no complete candle";

    prices.refresh();
    seriesRepository.calls.answer(1, flatCandles(30));
    EXPECT_EQ(state.body(), Body::chart) << "a failed document still shows the candles";
    EXPECT_TRUE(state.currentOverlay().isEmpty());

    FeatureChartCardState orphan;
    EXPECT_EQ(orphan.body(), Body::unavailable) << "no symbol, nothing to load";
}
