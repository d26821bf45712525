// The research pages' QML tests read a document database held in memory:
// two support setups (one a draft), a weekly summary, a weekly trade setup
// and nothing else. The
// live list trades SAGBL at 310.25 and lacks DEUBL; a test moves its price:
//   import Tessaron.PremiumContentTest
//   ResearchMarketFixture.tradeSagblAt(320.5)
#include "../../qml/livestockfakes.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// A day in March 2025 at 09:15 UTC, held as the database's own time type. That is 15:00 in Nepal,
// so the date is the same in both zones.
QVariant researchDay(int d)
{
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(2025, 3, d), QTime(9, 15), Qt::UTC)));
}

// Fills the database with items that differ in what a page has to cope with: full and sparse
// records, drafts, times as timestamps and times as text. The path of a document decides which
// kind of research it belongs to.
std::shared_ptr<FakeFirestore> researchDatabase()
{
    // Static because the database is built on this clock and goes on living after the function
    // returns.
    static test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    const QString support = QStringLiteral("premium_content/stocks_near_support/items/");
    // The newer of the two published setups. DEUBL is not in the live list, so the page has no
    // live price for it and just the stored figures to work with.
    db->putDocument(support + "s1",
        {{"date", researchDay(7)}, {"createdAt", researchDay(7)}, {"stockSymbol", "DEUBL"},
            {"stockName", "Deurali Bank"}, {"immediateSupport", 480}, {"majorSupport", 450},
            {"immediateResistance", 525}, {"majorResistance", 560}, {"supportType", "Swing Low Support"},
            {"trendDirection", "Uptrend"}, {"entryPrice", 500}, {"nextResistance", 500},
            {"remarks", "Holding the zone"}, {"isPublished", true}, {"createdBy", "staff"}});
    // A day older than s1, so it comes second when the newest is first. It leaves out entryPrice,
    // nextResistance and remarks, and its symbol does have a live price.
    db->putDocument(support + "s2",
        {{"date", researchDay(6)}, {"createdAt", researchDay(6)}, {"stockSymbol", "SAGBL"},
            {"stockName", "Sagarmatha Bank"}, {"immediateSupport", 300}, {"majorSupport", 280},
            {"immediateResistance", 330}, {"majorResistance", 350}, {"supportType", "Trendline Support"},
            {"trendDirection", "Downtrend"}, {"isPublished", true}, {"createdBy", "staff"}});
    // Dated after both published setups: if drafts were let through, this one would head the list
    // and be noticed at once.
    db->putDocument(support + "draft",
        {{"date", researchDay(8)}, {"createdAt", researchDay(8)}, {"stockSymbol", "PHEBL"}, {"stockName", "Draft"},
            {"immediateSupport", 1}, {"majorSupport", 1}, {"immediateResistance", 1}, {"majorResistance", 1},
            {"isPublished", false}, {"createdBy", "staff"}});
    // Times are ISO text here, not timestamps. The rows cover a change of zero, a loss and gains,
    // and the news and analysis are empty strings, so the page meets each of these cases.
    db->putDocument(QStringLiteral("premium_content/weekly_summary/items/w1"),
        {{"weekStartDate", "2025-01-06T00:00:00"}, {"weekEndDate", "2025-01-10T00:00:00"}, {"nepseIndexChange", -32.5},
            {"nepseIndexChangePercent", -1.234}, {"closingIndex", 2650}, {"weeklyTurnover", 25000000},
            {"majorNews", ""}, {"fullAnalysis", ""}, {"isPublished", false}, {"createdAt", "2025-01-10T16:00:00"},
            {"createdBy", ""},
            {"sectorPerformance",
                QVariantList {QVariantMap {{"sectorName", "Banking"}, {"change", 0}, {"changePercent", 0}},
                    QVariantMap {{"sectorName", "Hydropower"}, {"change", -4}, {"changePercent", -1.5}}}},
            {"topGainers",
                QVariantList {QVariantMap {{"symbol", "SAGBL"}, {"name", "S"}, {"change", 12}, {"changePercent", 4.56}},
                    QVariantMap {{"symbol", "PHEBL"}, {"name", "P"}, {"change", 2}, {"changePercent", 1}},
                    QVariantMap {{"symbol", "DEUBL"}, {"name", "D"}, {"change", 1}, {"changePercent", 0.5}}}}});
    // A draft summary whose closing index is text: it does not read, so its page fails.
    db->putDocument(QStringLiteral("premium_content/weekly_summary/items/broken"),
        {{"weekStartDate", "2025-01-06T00:00:00"}, {"weekEndDate", "2025-01-10T00:00:00"}, {"closingIndex", "2650"},
            {"isPublished", false}, {"createdAt", "2025-01-10T16:00:00"}, {"createdBy", ""}});
    db->putDocument(QStringLiteral("premium_content/weekly_trade_setup/items/t1"),
        {{"date", researchDay(7)}, {"createdAt", researchDay(7)}, {"stockSymbol", "SAGBL"},
            {"stockName", "Sagarmatha Bank"}, {"minorSupport", 300}, {"minorResistance", 330}, {"majorSupport", 280},
            {"majorResistance", 350}, {"riskRewardRatio", "1:2"}, {"tradeType", "positional"},
            {"keyObservations", "Volume rising into resistance"}, {"isPublished", true}, {"createdBy", "staff"}});
    return db;
}

// One price shared by the fixture that sets it and the market that reads it. Returning a reference
// to a static lets both use the same variable.
double &sagblLtp()
{
    static double ltp = 310.25;
    return ltp;
}

// The QML tests' way to move the live market. It holds no prices itself: it writes the shared one
// and tells the container to read the stock list again.
class ResearchMarketFixture : public QObject {
    Q_OBJECT
public:
    // The override below and the QML registration must reach the same object, or QML would call a
    // fixture whose container was not set.
    static ResearchMarketFixture &instance()
    {
        static ResearchMarketFixture fixture;
        return fixture;
    }
    // Not owned. The override sets it when a container is made, and tradeSagblAt uses it without a
    // check, so it must not be called before that.
    ProviderContainer *container = nullptr;

    // A new live list: the stock list is read again at that price.
    Q_INVOKABLE void tradeSagblAt(double ltp)
    {
        // The price goes in before the invalidation. The other way round, a read started by the
        // invalidation could still pick up the old price.
        sagblLtp() = ltp;
        container->invalidate(stockProvider);
    }
};

class ResearchMarket final : public test::FixedListMarket {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        StockModel sagbl;
        sagbl.symbol = QStringLiteral("SAGBL");
        // Read on each fetch and not stored in the object, so the same repository returns the new
        // price after tradeSagblAt.
        sagbl.ltp = sagblLtp();
        co_return QList<StockModel> {sagbl};
    }
};

const test::QmlTestOverride research("features/premium_content", [](ProviderContainer &container) {
    // Built on the first call and shared by later containers, so a document changed by one test
    // stays changed for those after it in the same process.
    static const std::shared_ptr<FakeFirestore> db = researchDatabase();
    container.overrideWithValue<Firestore>(firestoreProvider, db);
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<ResearchMarket>());
    ResearchMarketFixture::instance().container = &container;
    // The static initialiser runs once, so the singleton is registered a single time however many
    // containers are set up.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.PremiumContentTest", 1, 0, "ResearchMarketFixture", &ResearchMarketFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "premium_content_qmltest.moc"
