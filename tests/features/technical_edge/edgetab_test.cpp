#include "features/technical_edge/edgetab.h"
#include "heldcalls.h"
#include "market/repositories/stocksignalsexception.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class HeldEdgeSignals : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString) const override { return calls.call(); }
    mutable test::HeldCalls<StockSignals> calls;
};

StockSignals edgeDocument(const char *json)
{
    return StockSignals::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

const char *const withDow
    = R"({"symbol":"NABIL","ltp":512,"asOfDate":"2026-03-05","dow":{"level":[{"kind":"breakout"}]}})";

class EdgeTabTest : public ::testing::Test {
protected:
    EdgeTabTest() { tab.setNotifier(&notifier); }

    void settle() { QCoreApplication::processEvents(); }

    HeldEdgeSignals repository;
    StockSignalsNotifier notifier {QStringLiteral("NABIL"), repository};
    EdgeTabState tab;
};

} // namespace

TEST_F(EdgeTabTest, FirstLoadShowsLoading_ThenTheDocument)
{
    EXPECT_EQ(tab.view(), QStringLiteral("loading"));
    repository.calls.answer(0, edgeDocument(withDow));
    settle();
    EXPECT_EQ(tab.view(), QStringLiteral("content"));
    EXPECT_EQ(tab.sections(), QStringList({"summary", "proof", "dow-level"}));
    EXPECT_EQ(tab.shareKey(), QStringLiteral("NABIL|2026-03-05|512"));
    EXPECT_EQ(tab.signalsStat(), QStringLiteral("1 active"));
}

// A reload keeps the view on show until it lands, whichever way it lands.
TEST_F(EdgeTabTest, ReloadsKeepTheViewOnShow)
{
    repository.calls.answer(0, edgeDocument(withDow));
    settle();

    tab.retry();
    settle();
    EXPECT_TRUE(notifier.loading());
    EXPECT_EQ(tab.view(), QStringLiteral("content"));
    repository.calls.fail(1, StockSignalsException(QStringLiteral("No technical data for this stock yet.")));
    settle();
    EXPECT_EQ(tab.view(), QStringLiteral("error"));
    EXPECT_EQ(tab.errorText(), QStringLiteral("No technical data for this stock yet."));

    tab.retry();
    settle();
    EXPECT_EQ(tab.view(), QStringLiteral("error"));
    EXPECT_EQ(tab.errorText(), QStringLiteral("No technical data for this stock yet."));
    repository.calls.answer(2, edgeDocument(R"({"symbol":"NABIL","live":{"isLive":true}})"));
    settle();
    EXPECT_EQ(tab.view(), QStringLiteral("empty"));
}

TEST_F(EdgeTabTest, AFailureOfAnotherKindReadsTheTabsOwnSentence)
{
    repository.calls.fail(0, std::runtime_error("socket closed"));
    settle();
    EXPECT_EQ(tab.view(), QStringLiteral("error"));
    EXPECT_EQ(tab.errorText(), QStringLiteral("Technicals could not load right now."));
}

TEST_F(EdgeTabTest, ReadsAndShareFollowTheDocument)
{
    repository.calls.answer(0, edgeDocument(R"({"symbol":"NABIL","ltp":90,"changePct":-10,"trend":{"trend":"downtrend"},
            "dow":{"swing":[{"kind":"brokeSwingLow"}]}})"));
    settle();
    const QVariantList reads = tab.reads();
    ASSERT_EQ(reads.size(), 2);
    EXPECT_EQ(reads.at(1).toMap().value(QStringLiteral("sentence")).toString(),
        QStringLiteral("Bearish: broke its recent swing low"));
    EXPECT_EQ(reads.at(1).toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("bearish"));
    EXPECT_EQ(tab.circuit(), QStringLiteral("Lower circuit"));
    EXPECT_TRUE(tab.shareText().contains(QStringLiteral("\nHit lower circuit (-10.00%)\n")));
}
