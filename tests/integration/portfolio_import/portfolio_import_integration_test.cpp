#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/time/markettime.h"
#include "market/depository_import/fileimportservice.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

// GoogleTest finds this by argument-dependent lookup, so it stays in QString's own global
// namespace and not in the unnamed one below. It lets a failed comparison print the texts
// readably.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The service's constructor asks for a picker, but the test hands its file straight to
// buildPreview, so this one only reports that nothing was picked.
class NoPicker final : public ImportFilePicker {
public:
    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override { co_return std::nullopt; }
};

// The depository's history export of a portfolio's buys, sales and bonuses.
QByteArray historyExport(const QList<StockTransaction> &transactions)
{
    QByteArray text = "S.N,Scrip,Transaction Date,Credit Quantity,Debit Quantity,Balance After Transaction,"
                      "History Description\n";
    int line = 0;
    for (const StockTransaction &t : transactions) {
        QByteArray description;
        switch (t.type) {
        case TransactionType::Buy:
            // The counter is raised only when the row is written, so a trade in row 1 reads TD:0.
            // The number differs on each row, which keeps the descriptions of like trades
            // distinct.
            description = t.source == TransactionSource::Ipo ? "INITIAL PUBLIC OFFERING"
                : t.source == TransactionSource::Rights      ? "CA-RIGHTS"
                                                             : "ON-CR TD:" + QByteArray::number(line);
            break;
        case TransactionType::Sell: description = "ON-DR TD:" + QByteArray::number(line); break;
        case TransactionType::Bonus: description = "CA-BONUS"; break;
        // Goes on to the next transaction before the counter is raised: a dividend moves no units,
        // gets no row and leaves no gap in the numbering.
        case TransactionType::Dividend: continue;
        }
        // Units go into the credit or the debit column and the other stays empty: a sale of 60 has
        // a blank credit and a debit of 60. The balance column is left blank on all rows.
        const bool credit = t.type != TransactionType::Sell;
        const QByteArray units = t.units.toString().toLatin1();
        text += QByteArray::number(++line) + ',' + t.symbol.toLatin1() + ',' + MarketTime::dayKey(t.date).toLatin1()
            + ',' + (credit ? units : QByteArray()) + ',' + (credit ? QByteArray() : units) + ",," + description + '\n';
    }
    return text;
}

// Open holdings by symbol: units and average cost to the paisa (the entry
// sheet stores its fees to the paisa, the import exactly).
QStringList openHoldings(const QList<StockTransaction> &transactions)
{
    QStringList open;
    for (const Holding &holding : HoldingEngine::deriveAll(transactions))
        if (holding.isOpen())
            open.append(holding.symbol + QLatin1Char(' ') + holding.units.toString() + QStringLiteral(" @ ")
                + holding.wacc.toFixed(2));
    // Sorted so that two ledgers compare equal whatever order their holdings are derived in.
    open.sort();
    return open;
}

class PortfolioImportIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, clock);
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        repository = std::make_unique<PortfolioV3Repository>(*firestore, *auth, clock);
        service = std::make_unique<FileImportService>(*repository, picker, clock);
    }

    test::LogCapture log;
    SystemClock clock;
    NoPicker picker;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::unique_ptr<PortfolioV3Repository> repository;
    std::unique_ptr<FileImportService> service;
};

} // namespace

TEST_F(PortfolioImportIntegrationTest, AnExportedHistoryGivesAnotherPortfolioTheSameHoldings_Once)
{
    const QList<StockTransaction> main = test::waitFor(repository->fetchTransactionsOnce(QStringLiteral("demo-main")));
    ASSERT_FALSE(main.isEmpty());
    const FileImportSource file(QStringLiteral("history.csv"), QStringLiteral("csv"), historyExport(main));
    const Portfolio copy = test::waitFor(repository->createPortfolio(QStringLiteral("Imported"), 0xFF3B82F6));

    FileImportPreview preview = test::waitFor(service->buildPreview(copy.id, file));
    EXPECT_EQ(preview.format, FileImportFormat::MeroShareHistory);
    EXPECT_EQ(preview.duplicateCount(), 0);
    EXPECT_TRUE(preview.conflicts.isEmpty());
    // The user types what was paid for each market trade, as the ledger has it.
    QList<StockTransaction> trades;
    for (const StockTransaction &t : main)
        if (t.type != TransactionType::Dividend)
            trades.append(t);
    // Oldest first, with ties kept in ledger order, which settles the trade the search below meets
    // first.
    std::stable_sort(trades.begin(), trades.end(),
        [](const StockTransaction &a, const StockTransaction &b) { return a.date < b.date; });
    for (StagedTransaction &row : preview.transactions) {
        if (FileImportPreview::isWritable(row))
            continue;
        for (const StockTransaction &t : std::as_const(trades)) {
            // The file carries the day and not the time, so dates are matched by day key. Trades
            // alike in symbol, units, day and type take the first one's price.
            if (t.symbol == row.symbol && t.units == row.units
                && MarketTime::dayKey(t.date) == MarketTime::dayKey(row.date) && t.type == row.type) {
                row.price = t.price;
                row.confidence = PriceConfidence::Actual;
                break;
            }
        }
    }
    EXPECT_TRUE(preview.blocked().isEmpty());
    const int written = test::waitFor(service->commit(copy.id, preview));
    // Each trade gives one row, and dividends are in neither the file nor this count.
    EXPECT_EQ(written, int(trades.size()));

    const QList<StockTransaction> imported = test::waitFor(repository->fetchTransactionsOnce(copy.id));
    // main still holds its dividends and the copy has none; the comparison holds because it covers
    // just units and average cost.
    EXPECT_EQ(openHoldings(imported), openHoldings(main));
    for (const StockTransaction &t : imported)
        EXPECT_TRUE(t.reason.startsWith(QStringLiteral("MeroShare file #ms:file:"))) << t.reason.toStdString();

    // The same file again: everything is known, nothing is written.
    const FileImportPreview again = test::waitFor(service->buildPreview(copy.id, file));
    // Had any row been missed as a duplicate, the commit would add its units a second time.
    EXPECT_EQ(again.duplicateCount(), written);
    EXPECT_TRUE(again.newTransactions().isEmpty());
    EXPECT_EQ(test::waitFor(service->commit(copy.id, again)), 0);
    EXPECT_EQ(test::waitFor(repository->fetchTransactionsOnce(copy.id)).size(), imported.size());
}
