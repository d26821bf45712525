/*
 * Drives the import service through a whole import: picking a file, building a preview, filling in
 * prices and committing. The store and the file dialog are replaced by in-memory classes, and the
 * fixture hands them to the service together with a fixed clock. Committed transactions go back
 * into the same list that the next preview reads, which is how a repeated import finds its
 * duplicates. The preview is the state carried between steps: tests edit its prices and then
 * commit that same object.
 */
#include "importtesting.h"

#include "market/depository_import/fileimportservice.h"
#include "market/models/commissionutils.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace importtesting;

// The portfolio's stored transactions, and what a commit hands the store.
class StoredPortfolio : public PortfolioV3Repository {
public:
    // Returned for whichever portfolio is asked for, so a test can't tell portfolios apart through
    // this list.
    QList<StockTransaction> stored;
    // Holds one entry per call, so its size shows whether the store was called at all, not just
    // how many rows it got.
    QList<QList<StockTransaction>> written;

    QCoro::Task<QList<StockTransaction>> fetchTransactionsOnce(QString) override { co_return stored; }
    QCoro::Task<int> addTransactions(QList<StockTransaction> transactions) override
    {
        written.append(transactions);
        // Without this a second preview would not see what the first commit wrote.
        stored += transactions;
        co_return int(transactions.size());
    }
};

// Answers the next pick as the test prepared it.
class PreparedPicker : public ImportFilePicker {
public:
    // Left unset, it means that the user cancelled the dialog; an empty list means that the dialog
    // closed with no file.
    std::optional<QList<PickedImportFile>> answer;
    bool fails = false;

    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override
    {
        // Takes precedence over answer. The exception leaves through the task and reaches the
        // service when it awaits the pick.
        if (fails)
            throw std::runtime_error("dialog broke");
        co_return answer;
    }
};

// The reason is what marks an entry as made by hand or by an import: a text with "#ms:" counts as
// imported, and the default does not.
StockTransaction byHand(
    const char *symbol, TransactionType type, const char *units, const char *reason = "Added manually")
{
    StockTransaction t;
    t.symbol = QString::fromLatin1(symbol);
    t.portfolioId = QStringLiteral("p1");
    t.type = type;
    t.units = dec(units);
    t.price = dec("100");
    t.reason = QString::fromLatin1(reason);
    return t;
}

class FileImport : public ::testing::Test {
protected:
    FileImportSource file(const char *text, const char *name = "export.csv")
    {
        return FileImportSource(QString::fromLatin1(name), QStringLiteral("csv"), QByteArray(text));
    }

    FileImportPreview preview(const FileImportSource &source)
    {
        return test::waitFor(service.buildPreview(QStringLiteral("p1"), source));
    }

    // Returns the import error, or nothing if the preview was built. An exception of another type
    // passes through and fails the test.
    std::optional<FileImportException> refusal(const FileImportSource &source)
    {
        try {
            preview(source);
        } catch (const FileImportException &error) {
            return error;
        }
        return std::nullopt;
    }

    test::FakeClock clock {QDateTime(QDate(2024, 6, 15), QTime(6, 15), Qt::UTC)};
    StoredPortfolio repository;
    PreparedPicker picker;
    // Declared last because it works on the three members above, which must exist before it and
    // outlive it. Tests change them later and the service sees the change.
    FileImportService service {repository, picker, clock};
};

// Staged oldest first, the rows take these places: ABC buy 0, XYZ offering 1, DEF bonus 2, ABC
// sale 3, XYZ sale 4. The tests index by these positions, so changing a date here can shift them.
const char history[] = "Scrip,Transaction Date,Credit Quantity,Debit Quantity,History Description\n"
                       "ABC,2023-03-05,10,,ON-CR\n"
                       "ABC,2024-03-05,,4,ON-DR\n"
                       "XYZ,2023-03-06,100,,INITIAL PUBLIC OFFERING\n"
                       "XYZ,2024-03-05,,20,ON-DR\n"
                       "DEF,2024-01-01,5,,CA-BONUS\n";

TEST_F(FileImport, RefusalsAfterReadingTheRows)
{
    struct Case {
        const char *text;
        const char *message;
        std::optional<const char *> hint;
    };
    // The cases follow the stages in order: no rows, no stock column, unknown layout, nothing
    // staged. The last two differ in the hint, which counts skipped rows and is left out when
    // there were none.
    const Case cases[] = {
        {"\n,,\n", "We could not read any rows from that file.", std::nullopt},
        {"Name,Units\nABC,1\n", "We could not find a stock column in that file.",
            "Export again from MeroShare or your broker without editing the column titles."},
        {"Symbol,Units\nABC,1\n", "We do not recognise this file.",
            "Use a holdings or transaction history export from MeroShare, or a holdings export from your broker TMS."},
        {"Scrip,Current Balance\n", "We found no stocks to bring in.", std::nullopt},
        {"Scrip,Current Balance\nTotal,5\nABC,0\nA B,3\n", "We found no stocks to bring in.",
            "All 3 rows were empty or had no units."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto error = refusal(file(c.text));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message(), QString::fromLatin1(c.message));
        EXPECT_EQ(error->hint(), c.hint ? std::optional(QString::fromLatin1(*c.hint)) : std::nullopt);
    }
    // Refused files must not reach the store.
    EXPECT_TRUE(repository.written.isEmpty());
}

TEST_F(FileImport, WritesPricedRowsWithFeesTaxAndKeys_AndASecondImportAddsNothing)
{
    FileImportPreview first = preview(file(history));
    EXPECT_EQ(first.format, FileImportFormat::MeroShareHistory);
    EXPECT_EQ(first.blocked().size(), 3) << "the market trades have no price";
    // The offering has its standard price and the bonus needs none, so these two could be saved at
    // once.
    EXPECT_EQ(first.savableCount(), 2);
    EXPECT_TRUE(first.hasAnythingToImport());
    EXPECT_EQ(first.symbolCount(), 3);
    // The user enters the buy's price; the sales stay without one.
    first.transactions[0].price = dec("500");
    first.transactions[0].confidence = PriceConfidence::Actual;
    EXPECT_EQ(first.totalValue(), dec("15000")) << "10 x 500 and the IPO's 100 x 100";

    EXPECT_EQ(test::waitFor(service.commit(QStringLiteral("p1"), first)), 3);
    ASSERT_EQ(repository.written.size(), 1);
    const QList<StockTransaction> &written = repository.written[0];
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0].symbol, QStringLiteral("ABC"));
    EXPECT_EQ(written[0].commission, CommissionUtils::calculateBuyCommission(dec("5000")).total);
    // The key is stored inside the reason, after "#ms:", and a later preview finds duplicates by
    // it.
    EXPECT_EQ(written[0].reason, QStringLiteral("MeroShare file #ms:") + first.transactions[0].key);
    EXPECT_EQ(written[1].symbol, QStringLiteral("XYZ"));
    EXPECT_EQ(written[1].commission, Decimal()) << "IPO shares carry no fees";
    EXPECT_EQ(written[1].source, TransactionSource::Ipo);
    EXPECT_EQ(written[2].symbol, QStringLiteral("DEF"));
    EXPECT_EQ(written[2].price, Decimal()) << "a bonus needs no price";
    EXPECT_EQ(written[2].commission, Decimal());

    // The same file again: what was written is known; the unpriced sales are new again.
    FileImportPreview second = preview(file(history, "renamed.csv"));
    // The new file name makes no difference, because the keys come from the bytes.
    EXPECT_EQ(second.duplicateCount(), 3);
    EXPECT_EQ(second.newTransactions().size(), 2);
    // The two new rows are the sales without a price, so there is nothing that could be written
    // yet.
    EXPECT_FALSE(second.hasAnythingToImport());
    EXPECT_TRUE(second.conflicts.isEmpty()) << "held only through imports";
    EXPECT_EQ(test::waitFor(service.commit(QStringLiteral("p1"), second)), 0);
    EXPECT_EQ(repository.written.size(), 1) << "nothing to write leaves the store alone";

    // Priced now, the sales are written with the tax of their holding time.
    second.transactions[3].price = dec("600");
    second.transactions[4].price = dec("300");
    // Gets the preview alone and not the store, so the buy dates have to come from it, even though
    // the buys are duplicates that are not written again.
    const QList<StockTransaction> sales = FileImportService::transactionsToWrite(QStringLiteral("p1"), second);
    ASSERT_EQ(sales.size(), 2);
    EXPECT_EQ(sales[0].symbol, QStringLiteral("ABC"));
    // From 5 March 2023 to 5 March 2024 is 366 days because of 29 February. The XYZ sale comes one
    // day short of that and pays the higher rate, so the lower one starts above 365 days.
    EXPECT_EQ(sales[0].cgtRate, dec("0.05")) << "366 days after the buy";
    EXPECT_EQ(sales[0].source, std::nullopt);
    // Sales are charged by the same function as buys, here on 4 x 600 = 2400.
    EXPECT_EQ(sales[0].commission, CommissionUtils::calculateBuyCommission(dec("2400")).total);
    EXPECT_EQ(sales[1].symbol, QStringLiteral("XYZ"));
    EXPECT_EQ(sales[1].cgtRate, dec("0.075")) << "365 days after the IPO";
}

TEST_F(FileImport, TmsRowsSayTheirOrigin_AndAnotherPortfolioSeesThemAsNew)
{
    repository.stored = {byHand("ABC", TransactionType::Buy, "5", "TMS file #ms:file:000000000000:holding:ABC")};
    const FileImportSource source = file("Symbol,TMS Balance,LTP\nABC,5,410\n");
    const FileImportPreview tms = preview(source);
    EXPECT_EQ(tms.format, FileImportFormat::Tms);
    EXPECT_EQ(tms.duplicateCount(), 0) << "keys of another file's bytes";
    // The preview was built for p1, yet the rows take the portfolio named at the commit.
    EXPECT_EQ(test::waitFor(service.commit(QStringLiteral("p2"), tms)), 1);
    EXPECT_EQ(repository.written[0][0].reason,
        QStringLiteral("TMS file #ms:file:") + source.contentHash() + QStringLiteral(":holding:ABC"));
    EXPECT_EQ(repository.written[0][0].portfolioId, QStringLiteral("p2"));
}

TEST_F(FileImport, ConflictsOnlyWhereTheFileAddsToHandEntries)
{
    // ABC mixes an entry by hand with an imported one, XYZ has an import alone, and OUT was bought
    // and sold by hand down to 0.
    repository.stored
        = {byHand("ABC", TransactionType::Buy, "10"), byHand("ABC", TransactionType::Buy, "2", "MeroShare #ms:x"),
            byHand("XYZ", TransactionType::Buy, "3", "MeroShare file #ms:y"), byHand("NET", TransactionType::Buy, "4"),
            byHand("OUT", TransactionType::Buy, "2"), byHand("OUT", TransactionType::Sell, "2")};
    // Incoming units are netted per symbol before they are judged: NET brings 5 - 5 = 0, which
    // adds nothing to the entry by hand.
    const FileImportPreview result
        = preview(file("Scrip,Transaction Date,Credit Quantity,Debit Quantity,History Description\n"
                       "XYZ,2024-01-01,1,,ON-CR\n"
                       "NET,2024-01-01,5,,ON-CR\n"
                       "NET,2024-01-02,,5,ON-DR\n"
                       "OUT,2024-01-01,1,,ON-CR\n"
                       "ABC,2024-01-01,7,,ON-CR\n"));
    ASSERT_EQ(result.conflicts.size(), 1) << "not XYZ (imports only), NET (nets to 0), OUT (none left by hand)";
    const ImportConflict &conflict = result.conflicts[0];
    EXPECT_EQ(conflict.symbol, QStringLiteral("ABC"));
    EXPECT_EQ(conflict.kind, ConflictKind::ManualEntriesExist);
    EXPECT_EQ(conflict.existingUnits, dec("12")) << "hand and imported units together";
    EXPECT_EQ(conflict.incomingUnits, dec("7"));
    EXPECT_EQ(conflict.meroShareUnits, Decimal());
    EXPECT_TRUE(result.needsConfirmation());
}

TEST_F(FileImport, PickReadsTheBytesOrThePath_AndRefusesWhatItCannotUse)
{
    EXPECT_FALSE(test::waitFor(service.pickFile())) << "cancelled";
    picker.answer = QList<PickedImportFile> {};
    EXPECT_FALSE(test::waitFor(service.pickFile())) << "no files";

    picker.answer = QList<PickedImportFile> {{QStringLiteral("Holdings.CSV"), QByteArray("Scrip,Balance\n"), {}}};
    const auto given = test::waitFor(service.pickFile());
    ASSERT_TRUE(given);
    // The extension is taken from the name and keeps its case; the reader copes with capitals.
    EXPECT_EQ(given->extension(), QStringLiteral("CSV"));
    EXPECT_EQ(given->bytes(), QByteArray("Scrip,Balance\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tms.xlsx"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Two bytes are no workbook, but picking just loads the content. Parsing waits for the
    // preview.
    out.write("PK");
    // Closing writes out the buffered bytes, so the service reads the full content from the path.
    out.close();
    // Missing bytes send the service to the path. An empty byte array is different: it counts as
    // content that was read, and the table below expects "That file is empty." for it.
    picker.answer = QList<PickedImportFile> {{QStringLiteral("tms.xlsx"), std::nullopt, path}};
    EXPECT_EQ(test::waitFor(service.pickFile())->bytes(), QByteArray("PK"));

    struct Case {
        const char *what;
        std::optional<QList<PickedImportFile>> answer;
        bool fails;
        const char *message;
        const char *hint;
    };
    const Case cases[] = {
        {"a path that is gone",
            QList<PickedImportFile> {
                {QStringLiteral("gone.csv"), std::nullopt, dir.filePath(QStringLiteral("gone.csv"))}},
            false, "We could not open that file.",
            "Copy it to your phone first, then pick it again. Files kept only in the cloud cannot be read."},
        {"no path", QList<PickedImportFile> {{QStringLiteral("x.csv"), std::nullopt, QString()}}, false,
            "We could not open that file.",
            "Copy it to your phone first, then pick it again. Files kept only in the cloud cannot be read."},
        {"no bytes", QList<PickedImportFile> {{QStringLiteral("x.csv"), QByteArray(), QString()}}, false,
            "That file is empty.", "Export again from MeroShare or your broker, then pick the new file."},
        {"the dialog fails", std::nullopt, true, "We could not open your files.",
            "Try again, or add your stocks by hand."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        picker.answer = c.answer;
        picker.fails = c.fails;
        try {
            test::waitFor(service.pickFile());
            ADD_FAILURE() << "picked";
        } catch (const FileImportException &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
            EXPECT_EQ(error.hint(), QString::fromLatin1(c.hint));
        }
    }
}

} // namespace
} // namespace tessaron
