#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/dow_theory/dowrepository.h"
#include "features/dow_theory/dowsignals.h"
#include "features/technical_edge/edgewords.h"
#include "market/repositories/stocksignalsproviders.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

// A stock's signal document, read through the application's repository,
// agrees with the scans of the same day: its Dow rows, price-volume row and
// MACD read are the ones the Dow, price-volume and MACD scans list for it.
namespace {

// Bounds the document reads, as each row checked costs a fetch: five per Dow kind, ten for
// price-volume, five for MACD.
constexpr int kStocksChecked = 5;

class ClosedMarketEdgeTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketEdgeTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    StockSignals documentOf(const QString &symbol)
    {
        return test::waitFor(container.read(stockSignalsRepositoryProvider)->fetch(symbol));
    }

    static QJsonObject getJson(const QString &target)
    {
        const test::StandinProcess::Reply reply = standin().request("GET", target);
        EXPECT_EQ(reply.status, 200) << target.toStdString();
        return reply.json();
    }

    ProviderContainer container;
};

TEST_F(ClosedMarketEdgeTest, DowRowsOfTheDocument_AreTheScansRows)
{
    DowRepository &dow = *container.read(dowRepositoryProvider);
    for (DowKind kind : allDowKinds) {
        SCOPED_TRACE(dowKindKey(kind).toStdString());
        // The discovery's defaults are the settings the documents are worked out with.
        const ScanDiscovery discovery = test::waitFor(dow.fetchDiscovery(kind));
        // The query is built from the discovery just fetched; a scan with other settings could
        // list rows the documents do not hold.
        const ScanAnswer answer = test::waitFor(dow.scan(kind, DowQuery::fromDiscovery(kind, discovery)));
        // Counts across the types of one kind, not per type. If the first type has 3 rows and the
        // second 9, the second contributes 2 before the limit of 5 stops it.
        int checked = 0;
        for (const QString &type : dowSignalTypes(kind)) {
            for (const DowSignal &row : answer.listFor<DowSignal>(type)) {
                if (checked++ >= kStocksChecked)
                    break;
                SCOPED_TRACE(row.symbol().toStdString());
                const StockSignals doc = documentOf(row.symbol());
                bool found = false;
                // A document may hold several rows of a kind, so one that agrees in type, level
                // and breakout move is enough. The 1 is added because qFuzzyCompare is relative
                // and does not work against zero: 0 and 1e-14 differ, but 1 and 1 + 1e-14 compare
                // equal.
                for (const DowRow &mine : doc.dow(kind)) {
                    const DowSignal signal(mine);
                    if (signal.kind() == type && qFuzzyCompare(signal.level() + 1, row.level() + 1)
                        && qFuzzyCompare(signal.breakoutMovePct() + 1, row.breakoutMovePct() + 1))
                        found = true;
                }
                // Gathers the document's rows as text, so a failure prints them beside the scan
                // row that had no match.
                QStringList mineText;
                for (const DowRow &mine : doc.dow(kind))
                    mineText << QString::fromUtf8(QJsonDocument(mine.map()).toJson(QJsonDocument::Compact));
                EXPECT_TRUE(found) << QJsonDocument(row.map()).toJson(QJsonDocument::Compact).toStdString() << "\n"
                                   << mineText.join("\n").toStdString();
                // The tab counts what the document holds.
                EXPECT_GT(doc.dowSignalCount(), 0);
                EXPECT_NE(edgeSignalsStat(doc), QStringLiteral("None"));
            }
        }
        EXPECT_GT(checked, 0) << "the stand-in's market has rows of every kind";
    }
}

TEST_F(ClosedMarketEdgeTest, PriceVolumeRowOfTheDocument_IsTheDaysScanRow)
{
    // The answer groups its rows in lists keyed by bucket name, which is why the key is the
    // expected bucket below.
    const QJsonObject lists = getJson(QStringLiteral("/api/pva/scan"))[QLatin1String("lists")].toObject();
    ASSERT_FALSE(lists.isEmpty());
    int checked = 0;
    for (auto it = lists.begin(); it != lists.end() && checked < 2 * kStocksChecked; ++it) {
        for (const QJsonValue &value : it.value().toArray()) {
            // The inner break leaves one list; the count is past the limit by then, so the outer
            // condition ends the walk as well.
            if (++checked > 2 * kStocksChecked)
                break;
            const QJsonObject row = value.toObject();
            const QString symbol = row[QLatin1String("symbol")].toString();
            SCOPED_TRACE(symbol.toStdString());
            const StockSignals doc = documentOf(symbol);
            // Stops before the dereferences below when the document has no price-volume row.
            ASSERT_TRUE(doc.pva());
            EXPECT_EQ(doc.pva()->bucket(), it.key());
            EXPECT_DOUBLE_EQ(doc.pva()->volumeRatio(), row[QLatin1String("volumeRatio")].toDouble());
            // Volume can come from either of two parts of the document, and a positive ratio in
            // one is enough.
            EXPECT_EQ(edgeHasVolume(doc), doc.pva()->volumeRatio() > 0 || (doc.volume() && doc.volume()->ratio() > 0));
            // A worded bucket gives its read.
            if (it.key() != QLatin1String("neutral") || doc.pva()->volumeRatio() > 0) {
                // The one case left out is a neutral bucket without a positive volume ratio, where
                // a phrase is not required.
                EXPECT_TRUE(edgePvaPhrase(doc)) << it.key().toStdString();
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ClosedMarketEdgeTest, MacdReadOfTheDocument_IsTheScansRow)
{
    const QJsonArray results
        = getJson(QStringLiteral("/api/macd/scan?signal=above_zero"))[QLatin1String("results")].toArray();
    ASSERT_FALSE(results.isEmpty());
    // The type is spelled out because std::min needs both arguments alike, and the constant is an
    // int.
    for (qsizetype i = 0; i < std::min<qsizetype>(results.size(), kStocksChecked); ++i) {
        const QJsonObject row = results.at(i).toObject();
        const QString symbol = row[QLatin1String("symbol")].toString();
        SCOPED_TRACE(symbol.toStdString());
        const StockSignals doc = documentOf(symbol);
        ASSERT_TRUE(doc.macd());
        // The scan was asked for the above_zero signal, so the document must report the same side.
        EXPECT_TRUE(doc.macd()->aboveZero());
        // The document sends two decimals of the scan's four.
        EXPECT_NEAR(doc.macd()->macd().value_or(-1), row[QLatin1String("macd")].toDouble(), 0.005 + 1e-9);
        // Rounding to two decimals moves a value by at most 0.005: 1.2345 sent as 1.23 is off by
        // 0.0045. The extra 1e-9 covers floating-point error at that edge.
        EXPECT_NEAR(doc.macd()->histogram().value_or(-1), row[QLatin1String("histogram")].toDouble(), 0.005 + 1e-9);
        EXPECT_TRUE(edgeSections(doc).contains(QStringLiteral("indicators")));
    }
}

} // namespace
