/*
 * Drives EdgeTabState through a real StockSignalsNotifier whose repository holds every fetch open
 * until the test answers or fails it by index. A test settles the event loop after each answer,
 * and reads the tab's view, sections and texts after that. The later tests set a live price and
 * change on top of the loaded document and check that the derived reads follow them while the
 * document stays untouched.
 */
#include "features/technical_edge/edgelevels.h"
#include "features/technical_edge/edgetab.h"
#include "heldcalls.h"
#include "market/repositories/stocksignalsexception.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class HeldEdgeSignals : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString) const override { return calls.call(); }
    // Mutable because fetch is const yet has to record the call.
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
    // Tests answer call 0 without starting a load themselves; the setup has already done so. Each
    // retry then takes the next index.
    EdgeTabTest() { tab.setNotifier(&notifier); }

    // Runs the pending events, so that a resumed fetch and its signals reach the tab before
    // anything is checked.
    void settle() { QCoreApplication::processEvents(); }

    // The order matters: the notifier is built on the repository and the tab is given the
    // notifier. Members are destroyed in reverse, so the tab goes first and the repository last.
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
    // The notifier is loading again, yet the tab must not fall back to its loading view.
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
    // Live but without figures or other signals, this document loads well and still leaves nothing
    // to show.
    repository.calls.answer(2, edgeDocument(R"({"symbol":"NABIL","live":{"isLive":true}})"));
    settle();
    EXPECT_EQ(tab.view(), QStringLiteral("empty"));
}

TEST_F(EdgeTabTest, AFailureOfAnotherKindReadsTheTabsOwnSentence)
{
    // A StockSignalsException brings its own message to the reader; the text of other errors, such
    // as this one, must not reach the page.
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
    // Ends the test before at(1) can read past a shorter list.
    ASSERT_EQ(reads.size(), 2);
    EXPECT_EQ(reads.at(1).toMap().value(QStringLiteral("sentence")).toString(),
        QStringLiteral("Bearish: broke its recent swing low"));
    EXPECT_EQ(reads.at(1).toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("bearish"));
    EXPECT_EQ(tab.circuit(), QStringLiteral("Lower circuit"));
    EXPECT_TRUE(tab.shareText().contains(QStringLiteral("\nHit lower circuit (-10.00%)\n")));
}

// The document was read at 309.50 (+0.32 %), the page's header shows the
// live quote 309.80 (+0.42 %). The pivot between the two is below the live
// price: the rooms, the price read and the share all stand on the header's.
TEST_F(EdgeTabTest, TheLiveQuoteMeasuresThePriceReads)
{
    repository.calls.answer(0, edgeDocument(R"({"symbol":"DEUBL","ltp":309.5,"changePct":0.32,"asOfDate":"2026-03-05",
            "pivot":{"levels":{"r1":320,"pp":309.6,"s1":300}},"dow":{"level":[{"kind":"breakout"}]}})"));
    settle();
    const auto rooms = [this] {
        const QVariantMap levels = edgeLevels(tab.priced());
        return QStringList {levels.value("ltp").toString(),
            levels.value("downPct").toString() + ' ' + levels.value("downPrice").toString(),
            levels.value("upPct").toString() + ' ' + levels.value("upPrice").toString()};
    };

    tab.setLivePrice(309.8);
    tab.setLiveChangePct(0.42);
    // At 309.8 the pivot 309.6 is the nearest level below, 0.2 / 309.8 or about 0.1% away, and 320
    // is 3.3% above. At the document's 309.5 the same pivot lies above and 300 becomes the level
    // below.
    EXPECT_EQ(rooms(), QStringList({"309.8", "0.1% 309.6", "3.3% 320.0"}));
    EXPECT_EQ(tab.priced().changePct(), 0.42);
    const QString key = tab.shareKey();
    EXPECT_TRUE(key.startsWith(QStringLiteral("DEUBL|2026-03-05|309.8"))) << key.toStdString();
    EXPECT_TRUE(tab.shareText().contains(QStringLiteral("\nRs 309.80  ▲ +0.42%  ·  as of Mar 5\n")))
        << tab.shareText().toStdString();
    EXPECT_EQ(tab.document().ltp(), 309.5) << "the document itself stays as read";

    // A price of 0 means no quote. The live change of 0.42 is still set, but without a live price
    // it is ignored too.
    tab.setLivePrice(0);
    EXPECT_EQ(rooms(), QStringList({"309.5", "3.1% 300.0", "0.0% 309.6"})) << "no quote: the document's price";
    EXPECT_EQ(tab.priced().changePct(), 0.32) << "and its change";
    EXPECT_NE(tab.shareKey(), key) << "the share picture of the live price is dropped";
}

// A document without a price has no levels to show until the live one comes.
TEST_F(EdgeTabTest, ALivePriceBringsTheLevelsOfADocumentWithoutOne)
{
    repository.calls.answer(0, edgeDocument(R"({"symbol":"DEUBL","pivot":{"levels":{"pp":309.6}},
        "dow":{"level":[{"kind":"breakout"}]}})"));
    settle();
    EXPECT_FALSE(tab.sections().contains(QStringLiteral("levels")));
    // Starts counting after the document has landed, so just the changes made by the live values
    // are counted.
    QSignalSpy sections(&tab, &EdgeTabState::sectionsChanged);
    // No settle follows: the setter updates the sections before it returns.
    tab.setLivePrice(309.8);
    EXPECT_TRUE(tab.sections().contains(QStringLiteral("levels")));
    EXPECT_EQ(sections.count(), 1);
    tab.setLiveChangePct(0.42);
    EXPECT_EQ(sections.count(), 1) << "a tick that changes no section keeps the column";
}
