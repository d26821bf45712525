/*
 * Drives ImportStocksNotifier from picking a file through pricing and conflict choices to the
 * commit, using a PortfolioRepository over a fake Firestore, a fake sign-in and a fixed clock. The
 * fixture signs in and opens portfolio p1; a test may seed stocks with hold(), feeds file text
 * through pick(), and compares the page's models as joined strings. Imports then go through
 * checkPrices(), planImport() and commit(), and the result is read back from the store with
 * holding() and ledger(). The last two tests use DialogFilePicker itself, whose answer comes later
 * than the request.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"
#include "features/portfolio_import_page/importfilepicker.h"
#include "features/portfolio_import_page/importstocks.h"
#include "market/repositories/portfoliorepository.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tessaron {
namespace {

using Op = FakeFirestore::Operation;

// Only for literals known to be numbers: value() on an empty optional throws, so a mistyped figure
// ends the test instead of passing as zero.
Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// Hands the prepared file, or nothing (a cancelled dialog).
class PreparedPicker final : public DialogFilePicker {
public:
    std::optional<QList<PickedImportFile>> file;
    // The bytes are read up to the first NUL, so this suits text only. An empty string gives a
    // file that is present but has no content, which is different from a cancelled pick.
    void prepare(const char *name, const char *bytes)
    {
        file = QList<PickedImportFile> {{QString::fromLatin1(name), QByteArray(bytes), QString()}};
    }
    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override { co_return file; }
};

// The rows are deliberately usable as a sorting check: the file has NABIL, HDL, UPPER, while the
// page is expected to list HDL, NABIL, UPPER. UPPER's 2.5 units cover fractional balances.
const char *const portfolioExport = "S.N.,Scrip,Current Balance,Last Transaction Price (LTP)\n"
                                    "1,NABIL,25,512.5\n2,HDL,5,600\n3,UPPER,2.5,300\n";
// There is no price column, so stocks from this text start without a price. The expected units, 10
// and 50, match both the credit and the balance columns.
const char *const history
    = "S.N,Scrip,Transaction Date,Credit Quantity,Debit Quantity,Balance After Transaction,History Description\n"
      "1,NABIL,2025-01-02,10,,10,ON-CR\n2,HIDCL,2024-11-01,50,,50,ON-CR\n";

class ImportPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The uid is kept because path() builds document paths below it. The sign-in comes before
        // any repository call, since the data checked here lives under that user.
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
        importer.open(QStringLiteral("p1"), QStringLiteral("Main"));
    }

    QString path(const char *collection, const QString &id) const
    {
        // For the holding of NABIL this gives users/<uid>/holdings/p1_NABIL.
        return QStringLiteral("users/%1/%2/%3").arg(uid, QString::fromLatin1(collection), id);
    }

    // A stock the portfolio holds already, with one buy, as the classic screens store it.
    void hold(const char *symbol, const char *units, const char *price)
    {
        StockTransaction buy;
        buy.id = QStringLiteral("old-") + QLatin1String(symbol);
        buy.symbol = QLatin1String(symbol);
        buy.portfolioId = QStringLiteral("p1");
        buy.units = num(units);
        buy.price = num(price);
        // Thirty days before the fake clock's 2025-03-09 is 2025-02-07, so the stored buy is older
        // than the time of the import.
        buy.date = clock.now().addDays(-30);
        // Waits for the write, so the holding is in the store before the test picks a file and
        // conflicts are looked for.
        test::waitFor(repo.addTransaction(buy));
    }

    std::optional<PortfolioItem> holding(const char *symbol) const
    {
        // Reads the stored document directly, not through the repository, so it shows what was
        // really written. It is empty when there is no such document; tests that use the arrow on
        // the result rely on the holding being there.
        const auto stored = store.document(path("holdings", QStringLiteral("p1_") + QLatin1String(symbol)));
        return stored ? std::optional(PortfolioItem::fromJson(*stored)) : std::nullopt;
    }

    QList<StockTransaction> ledger(const char *symbol)
    {
        return test::waitFor(repo.getTransactions(QStringLiteral("p1"), QLatin1String(symbol)));
    }

    QString pick(const char *name, const char *bytes)
    {
        picker.prepare(name, bytes);
        // Returns the importer's message: empty after a success and also after a cancelled dialog,
        // otherwise the failure text.
        return test::waitFor(importer.pick());
    }

    QStringList rows()
    {
        QStringList lines;
        // Each row becomes symbol, LTP text, units, price text, editable field and hint, joined by
        // bars. A stock without LTP or price shows as "HIDCL||50|Rs --||0.00", where the two
        // neighbouring bars mark empty texts.
        for (const ImportEntryRow &row : importer.entries()->rows())
            lines.append(
                QStringList {row.symbol, row.ltpText, row.unitsText, row.priceText, row.fieldText, row.hint}.join(
                    QLatin1Char('|')));
        return lines;
    }

    QStringList conflicts()
    {
        QStringList lines;
        // The fourth part is the resolution as a number; the tests below expect 0 for replace, 1
        // for merge and 2 for skip.
        for (const ImportConflictRow &row : importer.conflicts()->rows())
            lines.append(QStringList {
                row.symbol, row.existingText, row.importingText, QString::number(row.resolution), row.explanation}
                             .join(QLatin1Char('|')));
        return lines;
    }

    // Members are built in this order and later ones keep using earlier ones: the store and auth
    // need the clock, the repository needs all three, and the importer needs the repository, clock
    // and picker. Destruction runs the other way round, so the importer goes first. Keep the order
    // when adding members.
    test::FakeClock clock {QDateTime(QDate(2025, 3, 9), QTime(4, 15), Qt::UTC)};
    FakeFirestore store {clock};
    FakeFirebaseAuth auth {clock};
    PortfolioRepository repo {store, auth, clock};
    PreparedPicker picker;
    ImportStocksNotifier importer {repo, clock, picker};
    QString uid;
};

TEST_F(ImportPage, StepsMoveOnlyWhereTheyMay)
{
    // Step 1 is open without a file, step 2 needs a preview, and 3 and -1 are outside the range. A
    // refused move leaves the step where it was, which is 0 for a new notifier.
    const struct {
        int to;
        bool withPreview;
        int expected;
    } cases[] = {{1, false, 1}, {2, false, 0}, {3, false, 0}, {-1, false, 0}, {2, true, 2}, {0, true, 0}};
    for (const auto &c : cases) {
        // A new notifier for each case, so no step or preview carries over from the case before.
        ImportStocksNotifier fresh(repo, clock, picker);
        if (c.withPreview) {
            picker.prepare("holdings.csv", portfolioExport);
            EXPECT_EQ(test::waitFor(fresh.pick()), QString());
            // A successful pick already moves to step 2. Going back to 1 first means the case that
            // expects 2 is met by goToStep() and not by the pick.
            fresh.goToStep(1);
        }
        fresh.goToStep(c.to);
        EXPECT_EQ(fresh.step(), c.expected) << c.to << " " << c.withPreview;
    }
}

TEST_F(ImportPage, APortfolioExportOpensInLtpModeAndImportsEveryStock)
{
    EXPECT_EQ(pick("holdings.csv", portfolioExport), QString());
    // The pick itself opened the review, without a call to goToStep().
    EXPECT_EQ(importer.step(), 2);
    // Every stock in this file has an LTP, so prices are filled in from it and all three count as
    // priced.
    EXPECT_FALSE(importer.manualPrices());
    EXPECT_EQ(importer.stockCount(), 3);
    EXPECT_EQ(importer.conflictCount(), 0);
    EXPECT_EQ(importer.pricedCount(), 3);
    // Whole units stay whole (5, 25) while 2.5 is shown as 2.50; prices are given two decimals.
    EXPECT_EQ(rows(),
        QStringList({"HDL|LTP: 600.00|5|Rs 600.00|600.00|600.00", "NABIL|LTP: 512.50|25|Rs 512.50|512.50|512.50",
            "UPPER|LTP: 300.00|2.50|Rs 300.00|300.00|300.00"}));

    EXPECT_TRUE(importer.checkPrices().value(QStringLiteral("missing")).toStringList().isEmpty());
    const QVariantMap plan = importer.planImport();
    EXPECT_EQ(plan.value(QStringLiteral("title")).toString(), QStringLiteral("Import 3 Stocks"));
    EXPECT_EQ(
        plan.value(QStringLiteral("text")).toString(), QStringLiteral("3 stocks will be imported into \"Main\"."));
    // These lines are about stocks the portfolio already holds; with none held, each one is empty.
    for (const char *line : {"replaceLine", "mergeLine", "skipLine"})
        EXPECT_EQ(plan.value(QLatin1String(line)).toString(), QString()) << line;

    const QVariantMap outcome = test::waitFor(importer.commit());
    EXPECT_TRUE(outcome.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(outcome.value(QStringLiteral("message")).toString(), QStringLiteral("Imported 3 stocks successfully."));
    EXPECT_FALSE(importer.importing());
    EXPECT_EQ(holding("NABIL")->currentUnits, num("25"));
    EXPECT_EQ(holding("NABIL")->wacc, num("512.5"));
    // 2.5 units at 300 make an investment of 750.
    EXPECT_EQ(holding("UPPER")->investment, num("750"));
    const auto nabil = ledger("NABIL");
    ASSERT_EQ(nabil.size(), 1);
    EXPECT_EQ(nabil.first().reason, QStringLiteral("Imported from MeroShare"));
    // An import books no commission, in keeping with the wacc of exactly 512.5 checked above.
    EXPECT_EQ(nabil.first().commission, Decimal());
}

TEST_F(ImportPage, ShownFiguresAreGroupedAsEveryAmountWhileTheFieldStaysPlain)
{
    EXPECT_EQ(pick("holdings.csv",
                  "S.N.,Scrip,Current Balance,Last Transaction Price (LTP)\n1,NICA,150000,1234.5\n2,HDL,1250.5,600\n"),
        QString());
    // Display texts group the last three digits and then pairs, so 150000 reads 1,50,000, and
    // 1250.5 reads 1,250.50. The editable field and its hint keep 1234.50 without a comma, since
    // the field's text is read back as a number.
    EXPECT_EQ(rows(),
        QStringList({"HDL|LTP: 600.00|1,250.50|Rs 600.00|600.00|600.00",
            "NICA|LTP: 1,234.50|1,50,000|Rs 1,234.50|1234.50|1234.50"}));
}

TEST_F(ImportPage, AHistoryAsksForPrices_TypedTextBecomesThePriceOnlyWhenItIsANumber)
{
    EXPECT_EQ(pick("history.csv", history), QString());
    EXPECT_TRUE(importer.manualPrices());
    EXPECT_EQ(importer.warnings(),
        QStringList({"Transaction history does not include prices. Please enter your buy price for each stock."}));
    // Without prices in the file nothing counts as priced, and the price text shows dashes.
    EXPECT_EQ(importer.pricedCount(), 0);
    EXPECT_EQ(rows(), QStringList({"HIDCL||50|Rs --||0.00", "NABIL||10|Rs --||0.00"}));

    // The cases run in order on one importer, so each starts from the price the last one left.
    // After 512.5 is typed, "abc", "-3" and an empty text leave that price alone; "0" is taken and
    // still counts as priced; " 48 " is read as 48 despite the spaces. The final 48 is what the
    // commit further down writes.
    const struct {
        const char *typed;
        const char *price; // NABIL's price afterwards
        int priced;
    } cases[] = {{"512.5", "512.5", 1}, {"abc", "512.5", 1}, {"-3", "512.5", 1}, {"", "512.5", 1}, {"0", "0", 1},
        {" 48 ", "48", 1}};
    for (const auto &c : cases) {
        importer.setFieldText(QStringLiteral("NABIL"), QLatin1String(c.typed));
        EXPECT_EQ(importer.conflicts()->rows().size(), 0);
        // The row is looked up again after each change, and the result is used without an end
        // check because NABIL is known to be in the file.
        const auto nabil = std::find_if(importer.entries()->rows().cbegin(), importer.entries()->rows().cend(),
            [](const ImportEntryRow &row) { return row.symbol == QLatin1String("NABIL"); });
        // The field keeps exactly what was typed, even when it was rejected as a price, so the
        // text isn't changed under the user's cursor.
        EXPECT_EQ(nabil->fieldText, QLatin1String(c.typed)) << c.typed;
        // A price above zero is shown with two decimals, 512.5 as 512.50; a price of zero falls
        // back to dashes.
        EXPECT_EQ(nabil->priceText, QStringLiteral("Rs ") + (num(c.price) > Decimal() ? num(c.price).toFixed(2) : "--"))
            << c.typed;
        EXPECT_EQ(importer.pricedCount(), c.priced) << c.typed;
    }

    // NABIL now costs 48 and HIDCL never got a price, so one stock is reported missing and one is
    // left to import.
    const QVariantMap missing = importer.checkPrices();
    EXPECT_EQ(missing.value(QStringLiteral("missing")).toStringList(), QStringList({"HIDCL"}));
    EXPECT_EQ(missing.value(QStringLiteral("title")).toString(), QStringLiteral("Missing Prices"));
    EXPECT_EQ(missing.value(QStringLiteral("text")).toString(),
        QStringLiteral("1 stock (HIDCL) have no price set and will be skipped. Continue?"));
    const QVariantMap plan = importer.planImport();
    EXPECT_EQ(plan.value(QStringLiteral("title")).toString(), QStringLiteral("Import 1 Stock"));
    const QVariantMap outcome = test::waitFor(importer.commit());
    EXPECT_EQ(outcome.value(QStringLiteral("message")).toString(), QStringLiteral("Imported 1 stock successfully."));
    EXPECT_EQ(holding("NABIL")->wacc, num("48"));
    // A stock skipped for lack of a price gets no holding at all, not one with a zero price.
    EXPECT_FALSE(holding("HIDCL"));
}

TEST_F(ImportPage, NoPricedStockWritesNothing_AndSwitchingToLtpOverwritesOnlyStocksWithOne)
{
    EXPECT_EQ(pick("history.csv", history), QString());
    const QVariantMap missing = importer.checkPrices();
    EXPECT_EQ(missing.value(QStringLiteral("text")).toString(),
        QStringLiteral("2 stocks (HIDCL, NABIL) have no price set and will be skipped. Continue?"));
    const QVariantMap plan = importer.planImport();
    // With no price set, the plan carries an error and a count of 0, and the commit below answers
    // with ok false.
    EXPECT_EQ(plan.value(QStringLiteral("count")).toInt(), 0);
    EXPECT_EQ(plan.value(QStringLiteral("error")).toString(),
        QStringLiteral("No stocks to import. Please set prices first."));
    EXPECT_FALSE(test::waitFor(importer.commit()).value(QStringLiteral("ok")).toBool());
    // This test seeds nothing with hold(), so any commit counted here would have come from the
    // refused import.
    EXPECT_EQ(store.count(Op::Commit), 0);

    // A file with and without LTPs: the typed prices of stocks with one give way.
    EXPECT_EQ(
        pick("mixed.csv", "Scrip,Current Balance,Last Transaction Price (LTP)\nNABIL,10,500\nHIDCL,50,\n"), QString());
    // HIDCL's price cell is empty, and one stock without an LTP is enough to open the review in
    // manual mode.
    EXPECT_TRUE(importer.manualPrices());
    importer.setFieldText(QStringLiteral("NABIL"), QStringLiteral("450"));
    importer.setFieldText(QStringLiteral("HIDCL"), QStringLiteral("210"));
    // Switching to LTP mode replaces NABIL's typed 450 with the file's 500. HIDCL has no LTP to
    // fall back on, so its typed 210 stays instead of being lost.
    importer.choosePriceMode(false);
    EXPECT_FALSE(importer.manualPrices());
    EXPECT_EQ(rows(), QStringList({"HIDCL||50|Rs 210.00|210|0.00", "NABIL|LTP: 500.00|10|Rs 500.00|500.00|500.00"}));
    importer.choosePriceMode(true);
    EXPECT_EQ(rows(), QStringList({"HIDCL||50|Rs 210.00|210|0.00", "NABIL|LTP: 500.00|10|Rs 500.00|500.00|500.00"}))
        << "manual mode leaves prices and fields as they are";
}

TEST_F(ImportPage, ConflictsAreReplacedMergedOrSkippedAsChosen)
{
    // All three stocks of the export are held beforehand, with other units and prices, so each one
    // becomes a conflict and each can take a different choice.
    hold("NABIL", "10", "400");
    hold("HDL", "3", "550");
    hold("UPPER", "7", "250");
    EXPECT_EQ(pick("holdings.csv", portfolioExport), QString());
    EXPECT_EQ(importer.conflictCount(), 3);
    EXPECT_EQ(conflicts(),
        QStringList({"HDL|Existing: 3 units|Importing: 5 units|0|Delete current transactions and import fresh.",
            "NABIL|Existing: 10 units|Importing: 25 units|0|Delete current transactions and import fresh.",
            "UPPER|Existing: 7 units|Importing: 2.50 units|0|Delete current transactions and import fresh."}));
    // NABIL is left at the default, 0, which replaces. OTHER is not among the conflicts, and
    // setting a resolution for it has to be harmless.
    importer.setResolution(QStringLiteral("HDL"), 1);
    importer.setResolution(QStringLiteral("UPPER"), 2);
    importer.setResolution(QStringLiteral("OTHER"), 1);
    // Section 3 onwards is the resolution number with its explanation, which leaves out the symbol
    // and unit texts that don't change.
    EXPECT_EQ(conflicts().at(0).section(QLatin1Char('|'), 3),
        QStringLiteral("1|Keep existing and add imported units as new buy."));
    EXPECT_EQ(conflicts().at(2).section(QLatin1Char('|'), 3), QStringLiteral("2|Leave current holding unchanged."));

    importer.checkPrices();
    const QVariantMap plan = importer.planImport();
    // Three stocks less the skipped UPPER make two; the lines below split these into one replaced
    // and one merged.
    EXPECT_EQ(plan.value(QStringLiteral("title")).toString(), QStringLiteral("Import 2 Stocks"));
    EXPECT_EQ(
        plan.value(QStringLiteral("replaceLine")).toString(), QStringLiteral("1 will replace existing holdings."));
    EXPECT_EQ(
        plan.value(QStringLiteral("mergeLine")).toString(), QStringLiteral("1 will merge with existing holdings."));
    EXPECT_EQ(plan.value(QStringLiteral("skipLine")).toString(), QStringLiteral("1 will be skipped."));
    EXPECT_TRUE(test::waitFor(importer.commit()).value(QStringLiteral("ok")).toBool());

    EXPECT_EQ(holding("NABIL")->currentUnits, num("25")) << "replaced: exactly the imported units";
    EXPECT_EQ(holding("NABIL")->wacc, num("512.5"));
    // One entry, not two: the old buy of 10 units at 400 is gone.
    EXPECT_EQ(ledger("NABIL").size(), 1);
    // The 3 units held and the 5 imported make 8, and the ledger keeps both buys.
    EXPECT_EQ(holding("HDL")->currentUnits, num("8")) << "merged: one more buy";
    EXPECT_EQ(ledger("HDL").size(), 2);
    EXPECT_EQ(holding("UPPER")->currentUnits, num("7")) << "skipped: untouched";
    EXPECT_EQ(ledger("UPPER").size(), 1);
}

// The write of an import that replaces a stock fails: the stock keeps its
// transactions and holding, the page keeps its review, and a second confirm
// writes the import.
TEST_F(ImportPage, AFailedWriteLosesNoReplacedStock)
{
    // With the default resolution this holding is to be replaced, so its old buy is what a
    // half-finished write would lose.
    hold("NABIL", "10", "400");
    EXPECT_EQ(pick("holdings.csv", portfolioExport), QString());
    importer.checkPrices();
    importer.planImport();
    // Armed only after hold() and the planning, because the failure hits the next commit on this
    // store and seeding writes to the same store.
    store.failNext(Op::Commit, QStringLiteral("unavailable"), QStringLiteral("offline"));
    const QVariantMap failed = test::waitFor(importer.commit());
    EXPECT_FALSE(failed.value(QStringLiteral("ok")).toBool());
    // Only the start is compared; what follows the prefix comes from the store's own error.
    EXPECT_TRUE(failed.value(QStringLiteral("message"))
                    .toString()
                    .startsWith(QStringLiteral("Import failed: Exception: Failed to bulk add transactions: ")))
        << failed.value(QStringLiteral("message")).toString().toStdString();
    // The old buy at 400 and the 10 units are both still stored, so deleting and adding must
    // succeed or fail as one.
    EXPECT_EQ(ledger("NABIL").size(), 1);
    EXPECT_EQ(ledger("NABIL").first().price, num("400"));
    EXPECT_EQ(holding("NABIL")->currentUnits, num("10"));
    EXPECT_FALSE(importer.importing());
    EXPECT_EQ(importer.step(), 2);
    EXPECT_EQ(importer.stockCount(), 3);

    // No new pick, price check or plan is made: the plan from before the failure has to survive it
    // for this second commit to work.
    EXPECT_TRUE(test::waitFor(importer.commit()).value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(holding("NABIL")->currentUnits, num("25"));
}

TEST_F(ImportPage, AFileThatIsNoExportFailsAndKeepsTheEarlierReview)
{
    const struct {
        const char *name;
        const char *bytes;
        QString message;
    } cases[] = {
        {"notes.csv", "Symbol,Balance\nNABIL,1\n",
            "Import failed: Exception: Failed to import file: Exception: Unsupported file format. Use a MeroShare or "
            "TMS export."},
        {"broken.xlsx", "not a workbook", {}},
    };
    EXPECT_EQ(pick("holdings.csv", portfolioExport), QString());
    // Step 1 differs from both the starting step and the step a successful pick opens, so a failed
    // pick that moved the page either way would show.
    importer.goToStep(1);
    for (const auto &c : cases) {
        const QString message = pick(c.name, c.bytes);
        // An empty expected message means that only the prefix is checked, as for the broken
        // workbook, where the rest depends on the reader.
        if (c.message.isEmpty())
            EXPECT_TRUE(message.startsWith(QStringLiteral("Import failed: Exception: Failed to import file: ")))
                << message.toStdString();
        else
            EXPECT_EQ(message, c.message);
        EXPECT_EQ(importer.step(), 1) << c.name;
        EXPECT_EQ(importer.stockCount(), 3) << c.name;
        EXPECT_FALSE(importer.loading());
    }

    // A cancelled pick returns an empty message just as a success does, so the unchanged step is
    // what tells them apart.
    picker.file.reset(); // cancelled
    EXPECT_EQ(test::waitFor(importer.pick()), QString());
    EXPECT_EQ(importer.step(), 1);
    importer.goToStep(2);
    EXPECT_EQ(importer.step(), 2) << "the earlier review stays reachable";

    // An empty file counts as a valid pick: unlike the failures above, it replaces the earlier
    // review, leaving no stocks and one warning.
    EXPECT_EQ(pick("empty.csv", ""), QString());
    EXPECT_EQ(importer.stockCount(), 0);
    EXPECT_EQ(importer.warnings(), QStringList({"The selected file is empty."}));
}

TEST(ImportFileDialog, OnePickIsPendingAtATime_TheAnswerNamesTheFile)
{
    DialogFilePicker picker;
    QStringList filters;
    // The request is emitted while pickFiles() is being called, so the connection has to be made
    // first; the filters are checked right afterwards without waiting.
    QObject::connect(&picker, &DialogFilePicker::pickRequested, [&](const QStringList &given) { filters = given; });
    auto first = picker.pickFiles({QStringLiteral("csv"), QStringLiteral("xlsx")});
    EXPECT_TRUE(picker.pending());
    EXPECT_EQ(filters, QStringList({"Holdings files (*.csv *.xlsx)"}));
    // The refused second pick returns no files and leaves the first one waiting, so the answer
    // below still reaches its caller.
    EXPECT_FALSE(test::waitFor(picker.pickFiles({QStringLiteral("csv")}))) << "a second pick is cancelled at once";
    EXPECT_TRUE(picker.pending());

    picker.answer(QUrl::fromLocalFile(QStringLiteral("/tmp/exports/My Holdings.CSV")));
    const auto files = test::waitFor(first);
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 1);
    EXPECT_EQ(files->first().name, QStringLiteral("My Holdings.CSV"));
    EXPECT_EQ(files->first().path, QStringLiteral("/tmp/exports/My Holdings.CSV"));
    // The answer carries the name and path only; the content has not been loaded at this point.
    EXPECT_FALSE(files->first().bytes);
    EXPECT_FALSE(picker.pending());

    auto cancelled = picker.pickFiles({QStringLiteral("csv")});
    // An empty URL stands for a dialog closed without a choice.
    picker.answer(QUrl());
    EXPECT_FALSE(test::waitFor(cancelled));
    picker.answer(QUrl::fromLocalFile(QStringLiteral("/tmp/late.csv"))); // no pick waits: nothing happens
    EXPECT_FALSE(picker.pending());
}

// The page goes while its dialog is open: the late answer touches nothing.
TEST_F(ImportPage, APageThatGoesDuringAPickIsLeftAlone)
{
    // This dialog really waits for an answer, unlike PreparedPicker, so the notifier can be
    // destroyed in the middle of its pick.
    DialogFilePicker dialog;
    auto page = std::make_unique<ImportStocksNotifier>(repo, clock, dialog);
    page->open(QStringLiteral("p1"), QStringLiteral("Main"));
    auto picking = page->pick();
    // The request may need a few turns of the event loop to reach the dialog. The limit of 20
    // makes a missing request fail at the assertion below instead of hanging.
    for (int i = 0; i < 20 && !dialog.pending(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.pending());
    // The notifier is gone, but the unfinished coroutine goes on existing and resumes on the
    // answer. From then on it must not use any member of the notifier.
    page.reset();
    // A readable file with valid content is offered, so an early end of the pick can't be put down
    // to a bad file.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("holdings.csv"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(portfolioExport);
    // Closed before the answer, so the content has been flushed to disk by the time anything could
    // read it.
    out.close();
    dialog.answer(QUrl::fromLocalFile(file));
    EXPECT_EQ(test::waitFor(picking), QString());
    EXPECT_FALSE(dialog.pending());
}

} // namespace
} // namespace tessaron
