/*
 * Takes FileImportSheetState through whole imports: a prepared file is picked, reviewed, if needed
 * confirmed, and written, with the texts checked at each phase. State and import service are the
 * real ones; the store, the picker and the clock are fakes that the test sets beforehand. A pick
 * must come before runContinue(), and both are waited for, so the phase is settled when it is
 * read. The store keeps its entries between imports within a test, which is what makes duplicates
 * and half-finished writes show up on the next pick.
 */
#include "features/portfolio_file_import/fileimportsheetstate.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// Lives in the global namespace because QString does: GoogleTest finds PrintTo by
// argument-dependent lookup, and a failed comparison then prints readable text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tessaron {
namespace {

class StoredPortfolio : public PortfolioV3Repository {
public:
    QList<StockTransaction> stored;
    int writes = 0;
    bool failNextWrite = false;
    bool failReads = false;

    QCoro::Task<QList<StockTransaction>> fetchTransactionsOnce(QString) override
    {
        if (failReads)
            throw std::runtime_error("store unavailable");
        co_return stored;
    }
    QCoro::Task<int> addTransactions(QList<StockTransaction> transactions) override
    {
        // Reads the flag and clears it in one step, so just one write fails and a retry works. The
        // batch must hold at least one entry for first(1).
        if (std::exchange(failNextWrite, false)) {
            // The first batch went in before the failure.
            stored += transactions.first(1);
            throw std::runtime_error("deadline exceeded");
        }
        ++writes;
        stored += transactions;
        co_return int(transactions.size());
    }
};

class PreparedPicker : public ImportFilePicker {
public:
    std::optional<QList<PickedImportFile>> next;
    // next has no value until prepare() is called, which stands for a cancelled pick; once set, it
    // stays for later picks.
    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override { co_return next; }
    void prepare(const char *name, const QByteArray &text)
    {
        next = QList<PickedImportFile> {{QString::fromLatin1(name), text, {}}};
    }
};

QByteArray historyOf(int rows)
{
    QByteArray text = "Scrip,Transaction Date,Credit Quantity,Debit Quantity,History Description\n";
    // Each row has its own symbol, S0, S1 and on, so no row duplicates another. The day runs from
    // 1 to 9 and starts over, because the text supplies the leading zero: row 9 is S9 on
    // 2024-01-01.
    for (int i = 0; i < rows; ++i)
        text += "S" + QByteArray::number(i) + ",2024-01-0" + QByteArray::number(1 + i % 9) + ",10,,IPO\n";
    return text;
}

class FileImportSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.setProperty("portfolioId", QStringLiteral("p1"));
        // Lower case here, while SavingSaysWhatWasAdded expects it in the message as Growth Fund,
        // so the state capitalises the name.
        state.setProperty("portfolioName", QStringLiteral("growth fund"));
    }
    QString pickedPhase()
    {
        test::waitFor(state.runPick());
        return state.phase();
    }
    QStringList rowLines()
    {
        QStringList lines;
        for (const FileImportRowView &row : state.rows()->rows())
            lines.append(row.badge + QLatin1Char(' ') + row.symbol + QStringLiteral(" | ") + row.detail
                + QStringLiteral(" | ") + row.firstLine + QStringLiteral(" / ") + row.secondLine);
        return lines;
    }

    // The order of these members matters: service is built from the three above it and state from
    // service, and members are constructed in the order declared. The fixed date is what an entry
    // from a file without dates gets, 15 Jun 2024.
    test::FakeClock clock {QDateTime(QDate(2024, 6, 15), QTime(6, 15), Qt::UTC)};
    StoredPortfolio repository;
    PreparedPicker picker;
    FileImportService service {repository, picker, clock};
    FileImportSheetState state {service};
};

// No file was prepared, so the picker returns no value: the sheet asks to close once, stays in the
// picking phase and reports nothing saved.
TEST_F(FileImportSheet, CancellingThePickClosesWithoutAMessage)
{
    QSignalSpy closes(&state, &FileImportSheetState::closeRequested);
    QSignalSpy saves(&state, &FileImportSheetState::saved);
    EXPECT_EQ(state.title(), QStringLiteral("Import from a file"));
    EXPECT_EQ(state.busyLabel(), QStringLiteral("Opening your files"));
    EXPECT_EQ(pickedPhase(), QStringLiteral("picking"));
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(saves.count(), 0);
    EXPECT_FALSE(state.busy());
}

TEST_F(FileImportSheet, AFileWithoutPricesWaitsForOne_AndTypedPricesCount)
{
    // A credit is a buy and a debit a sale; the PLEDGE row is neither, so it is left out of the
    // entries and counted in skippedLine().
    picker.prepare("history.csv",
        "Scrip,Transaction Date,Credit Quantity,Debit Quantity,History Description\n"
        "ABC,2024-03-05,10,,ON-CR\n"
        "XYZ,2024-03-06,,4,ON-DR\n"
        "ABC,2024-03-07,1,,PLEDGE\n");
    ASSERT_EQ(pickedPhase(), QStringLiteral("review"));
    EXPECT_EQ(state.title(), QStringLiteral("Check before adding"));
    EXPECT_EQ(state.subtitle(), QStringLiteral("Your full transaction history, with real dates."));
    EXPECT_EQ(state.fileName(), QStringLiteral("history.csv"));
    EXPECT_EQ(state.fileLine(), QStringLiteral("MeroShare history · 2 stocks"));
    EXPECT_EQ(
        state.blockedNote(), QStringLiteral("This file has no prices. Tap each stock below and enter what you paid."));
    EXPECT_EQ(state.duplicateNote(), QString());
    EXPECT_EQ(state.countLine(), QStringLiteral("2 entries"));
    EXPECT_EQ(state.totalText(), QString());
    EXPECT_EQ(state.skippedLine(), QStringLiteral("1 row in the file was not a buy or sell, so we left it out."));
    EXPECT_EQ(rowLines(),
        (QStringList {QStringLiteral("BUY ABC | 10 units · 5 Mar 2024 | Add price / Tap to enter"),
            QStringLiteral("SELL XYZ | 4 units · 6 Mar 2024 | Add price / Tap to enter")}));
    EXPECT_EQ(state.primaryLabel(), QStringLiteral("Add a price first"));
    EXPECT_FALSE(state.primaryEnabled());

    for (const char *refused : {"0", "1.2.3", "", "-5"})
        EXPECT_FALSE(state.enterPrice(0, QString::fromLatin1(refused))) << refused;
    EXPECT_EQ(state.priceText(0), QString());
    // Spaces around the number are accepted. The row shows the price in whole rupees (512.5 as
    // 513), but the total uses the exact one: 10 x 512.5 = 5,125. XYZ still has no price, so just
    // one entry can be added.
    EXPECT_TRUE(state.enterPrice(0, QStringLiteral(" 512.5 ")));
    EXPECT_EQ(state.priceText(0), QStringLiteral("512.50"));
    EXPECT_EQ(rowLines().first(), QStringLiteral("BUY ABC | 10 units · 5 Mar 2024 | Rs 513 / You entered"));
    EXPECT_EQ(state.blockedNote(), QStringLiteral("1 of these need a price. Tap to fill them in, or leave them out."));
    EXPECT_EQ(state.primaryLabel(), QStringLiteral("Add 1 to my portfolio"));
    EXPECT_EQ(state.totalText(), QStringLiteral("Rs 5,125"));
}

TEST_F(FileImportSheet, AFileAlreadyImportedOffersNothing)
{
    const QByteArray text = "Scrip,Current Balance,LTP\nABC,10,500\n";
    picker.prepare("holdings.csv", text);
    ASSERT_EQ(pickedPhase(), QStringLiteral("review"));
    EXPECT_EQ(rowLines(), (QStringList {QStringLiteral("BUY ABC | 10 units · 15 Jun 2024 | Rs 500 / Check this")}));
    test::waitFor(state.runContinue());
    ASSERT_EQ(repository.writes, 1);

    // The same bytes under the same fixed clock give the same entry, so it is taken as a duplicate
    // and nothing is left to add.
    picker.prepare("holdings.csv", text);
    ASSERT_EQ(pickedPhase(), QStringLiteral("review"));
    EXPECT_EQ(state.duplicateNote(), QStringLiteral("1 entry is already in your portfolio, so we will skip it."));
    EXPECT_EQ(state.countLine(), QStringLiteral("0 entries"));
    EXPECT_TRUE(rowLines().isEmpty());
    EXPECT_EQ(state.primaryLabel(), QStringLiteral("Add a price first"));
    EXPECT_FALSE(state.primaryEnabled());
}

TEST_F(FileImportSheet, HandEntriesAskFirst_GoingBackKeepsTheReview)
{
    // An entry for ABC that is in the store without any import; the message below adds both
    // amounts: 3 + 7 = 10.
    StockTransaction mine;
    mine.symbol = QStringLiteral("ABC");
    mine.units = Decimal::fromInt(3);
    mine.reason = QStringLiteral("Added manually");
    repository.stored = {mine};
    picker.prepare("tms.csv", "Symbol,TMS Balance,LTP\nABC,7,410\n");
    ASSERT_EQ(pickedPhase(), QStringLiteral("review"));
    QSignalSpy impacts(&state, &FileImportSheetState::mediumImpact);
    test::waitFor(state.runContinue());
    EXPECT_EQ(state.phase(), QStringLiteral("confirm"));
    EXPECT_EQ(impacts.count(), 1);
    EXPECT_EQ(state.title(), QStringLiteral("Before we add these"));
    EXPECT_EQ(state.subtitle(), QStringLiteral("This will change stocks you already have."));
    EXPECT_EQ(state.conflictMessages(),
        (QStringList {QStringLiteral(
            "You already added ABC by hand. Importing will add 7 more units on top of your 3, giving 10.")}));
    EXPECT_EQ(repository.writes, 0);
    state.goBack();
    EXPECT_EQ(state.phase(), QStringLiteral("review"));
    EXPECT_EQ(state.rows()->rows().size(), 1);
}

TEST_F(FileImportSheet, SavingSaysWhatWasAdded)
{
    for (const int count : {12, 1}) {
        SCOPED_TRACE(count);
        // Both rounds share the store and start at S0; without this the second round would find
        // its one entry already there and offer nothing.
        repository.stored.clear();
        picker.prepare("history.csv", historyOf(count));
        ASSERT_EQ(pickedPhase(), QStringLiteral("review"));
        EXPECT_EQ(state.primaryLabel(), QStringLiteral("Add %1 to my portfolio").arg(count));
        QSignalSpy saves(&state, &FileImportSheetState::saved);
        test::waitFor(state.runContinue());
        ASSERT_EQ(saves.count(), 1);
        EXPECT_EQ(saves.at(0).at(0).toString(),
            count == 1 ? QStringLiteral("Added 1 entry to Growth Fund.")
                       : QStringLiteral("Added 12 entries to Growth Fund."));
    }
    EXPECT_EQ(FileImportSheetState::savedMessage(0, QStringLiteral("x")), QStringLiteral("Nothing new to add."));
}

TEST_F(FileImportSheet, AFailedWriteCanBeImportedAgain_AddingOnlyTheRest)
{
    picker.prepare("history.csv", historyOf(3));
    ASSERT_EQ(pickedPhase(), QStringLiteral("review"));
    // Set after the pick, with three entries waiting: the store keeps the first and throws, so the
    // next pick finds one duplicate and two to add.
    repository.failNextWrite = true;
    test::waitFor(state.runContinue());
    EXPECT_EQ(state.phase(), QStringLiteral("failed"));
    EXPECT_EQ(state.title(), QStringLiteral("That did not work"));
    EXPECT_EQ(state.errorTitle(), QStringLiteral("We could not save these."));
    EXPECT_EQ(state.errorHint(),
        QStringLiteral("Check your connection and import the same file again. Anything already saved will not be "
                       "added twice."));

    picker.prepare("history.csv", historyOf(3));
    ASSERT_EQ(pickedPhase(), QStringLiteral("review"));
    EXPECT_EQ(state.duplicateNote(), QStringLiteral("1 entry is already in your portfolio, so we will skip it."));
    EXPECT_EQ(state.primaryLabel(), QStringLiteral("Add 2 to my portfolio"));
}

TEST_F(FileImportSheet, RefusalsShowTheirOwnTexts_OtherFailuresTheReadTexts)
{
    // A file without any bytes is refused with its own title and hint; the header without rows,
    // next, has its own title but no hint, so the general one is shown.
    picker.prepare("empty.csv", QByteArray());
    EXPECT_EQ(pickedPhase(), QStringLiteral("failed"));
    EXPECT_EQ(state.errorTitle(), QStringLiteral("That file is empty."));
    EXPECT_EQ(state.errorHint(), QStringLiteral("Export again from MeroShare or your broker, then pick the new file."));

    picker.prepare("blank.csv", "Scrip,Current Balance\n");
    EXPECT_EQ(pickedPhase(), QStringLiteral("failed"));
    EXPECT_EQ(state.errorTitle(), QStringLiteral("We found no stocks to bring in."));
    EXPECT_EQ(state.errorHint(), QStringLiteral("Check the file and try again, or add your stocks by hand."))
        << "a refusal without a hint";

    // The file itself can be read here; fetching the stored entries fails during the pick. That is
    // no refusal, so the general texts for an unreadable file appear.
    repository.failReads = true;
    picker.prepare("holdings.csv", "Scrip,Current Balance\nABC,1\n");
    EXPECT_EQ(pickedPhase(), QStringLiteral("failed"));
    EXPECT_EQ(state.errorTitle(), QStringLiteral("We could not read that file."));
    EXPECT_EQ(state.errorHint(),
        QStringLiteral("Make sure it is a CSV or Excel file exported from MeroShare or your broker, then try again."));
}

} // namespace
} // namespace tessaron
