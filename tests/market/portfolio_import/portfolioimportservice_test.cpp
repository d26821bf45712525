/*
 * Drives the portfolio import from file bytes to a buy plan: recognising the format, reading and
 * combining rows, finding conflicts with held stocks, and planning purchases. Fixture joins the
 * service to a fixed clock and a scripted picker, so dates and picked files are known in advance.
 * Most tests parse literal CSV text through Fixture::csv and compare the outcome as one-line
 * strings from described. The plan test passes a preview on to buildImportPlan, and the picking
 * test runs the whole asynchronous path.
 */
#include "core/files/xlsxreader.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "importtesting.h"
#include "xlsxwriting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Takes literals that are known to parse; the result is dereferenced without a check.
Decimal dec(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// The picker answers as the test says, and remembers what it offered.
class ScriptedPicker final : public ImportFilePicker {
public:
    // Two different ways of picking nothing can be scripted: no value stands for a cancelled
    // dialog, an empty list for a dialog that returned no file.
    std::optional<QList<PickedImportFile>> answer;
    QStringList offered;

    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList extensions) override
    {
        // Recorded before answering, so the offered extensions can be checked even when the answer
        // later makes the import fail.
        offered = extensions;
        co_return answer;
    }
};

// The service is built from the clock and the picker, so both must stay declared above it: members
// are initialised in declaration order and destroyed in reverse.
struct Fixture {
    test::FakeClock clock {QDateTime(QDate(2025, 3, 9), QTime(4, 15), Qt::UTC)};
    ScriptedPicker picker;
    PortfolioImportService service {clock, picker};

    // Parses for portfolio p1, the same id that holding() gives its items.
    PortfolioImportPreview csv(const char *text, const QList<PortfolioItem> &existing = {}) const
    {
        return service.parseCsv(QString::fromUtf8(text), existing, QStringLiteral("p1"));
    }
};

// Sets just the symbol, the portfolio and the units; the other fields keep their defaults.
PortfolioItem holding(const char *symbol, const char *units)
{
    PortfolioItem item;
    item.symbol = QLatin1String(symbol);
    item.portfolioId = QStringLiteral("p1");
    item.currentUnits = dec(units);
    return item;
}

// "SYMBOL quantity@price/ltp" for each entry, to compare in one line.
QStringList described(const PortfolioImportPreview &preview)
{
    QStringList lines;
    // The format's text form ends the line too, so an entry with the right numbers but the wrong
    // format still fails the comparison.
    for (const PortfolioImportEntryRef &entry : preview.entries)
        lines.append(QStringLiteral("%1 %2@%3/%4 %5")
                         .arg(entry->symbol, entry->quantity.toString(), entry->price.toString(), entry->ltp.toString(),
                             textForm(entry->format)));
    return lines;
}

// Catches PortfolioImportError alone. Another exception type escapes and fails the calling test,
// and a run that throws nothing gives a marker text that matches no expected message.
QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const PortfolioImportError &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(PortfolioImportService, RecognisesTheFormatFromTheHeaderRowAlone)
{
    // The leading "Exception: " is part of the message text itself and is compared with the rest.
    const QString unsupported = QStringLiteral("Exception: Unsupported file format. Use a MeroShare or TMS export.");
    const QString noColumns = QStringLiteral("Exception: Could not identify the stock columns in this file.");
    // A file fails in two ways. With no usable header row the columns cannot be identified; with a
    // symbol column but no known mix of balance columns the format is unsupported.
    // "Symbol,Balance" is the near miss: a plain balance is enough beside Scrip, while beside
    // Symbol it has to be Current Balance or one of the TMS or CDS columns.
    const struct {
        const char *header;
        std::optional<PortfolioImportFormat> format;
        QString error;
    } cases[] = {
        {"S.N.,Scrip,Current Balance", PortfolioImportFormat::MeroShare, {}},
        {"Scrip,Balance", PortfolioImportFormat::MeroShare, {}},
        {"Symbol,Current Balance", PortfolioImportFormat::MeroShare, {}},
        {"Scrip,Credit Quantity,Current Balance,Balance", PortfolioImportFormat::MeroShareTxnHistory, {}},
        {"SCRIP,Debit Quantity,Balance After Transaction", PortfolioImportFormat::MeroShareTxnHistory, {}},
        {"Symbol,TMS Balance", PortfolioImportFormat::Tms, {}},
        {"Symbol,CDS Total Balance", PortfolioImportFormat::Tms, {}},
        {"symbol,cds-free-balance", PortfolioImportFormat::Tms, {}},
        {"Symbol,Scrip,TMS Balance,Balance", PortfolioImportFormat::MeroShare, {}}, // scrip decides first
        {"Symbol,Balance", std::nullopt, unsupported}, {"Symbol,Credit Quantity", std::nullopt, unsupported},
        {"Stock,Quantity", std::nullopt, noColumns},
        {"Current Balance,Units", std::nullopt, noColumns}, // no symbol column: never a header row
    };
    Fixture f;
    for (const auto &c : cases) {
        // One data row serves the whole table. Its cells do not line up with the headers: under
        // "S.N.,Scrip,Current Balance" the symbol read is 10. That is why the checks below look at
        // the format and the number of entries, not at the symbol.
        const QByteArray text = QByteArray(c.header) + "\nNABIL,10,10,10";
        if (c.format) {
            const auto preview = f.csv(text.constData());
            // An ASSERT, because the next line indexes the first entry.
            ASSERT_EQ(preview.entries.size(), 1) << c.header;
            EXPECT_EQ(preview.entries[0]->format, *c.format) << c.header;
        } else {
            EXPECT_EQ(errorOf([&] { f.csv(text.constData()); }), c.error) << c.header;
        }
    }
}

TEST(PortfolioImportService, ReadsAPortfolioExportBelowItsTitleWithTheFirstPriceColumnDeciding)
{
    Fixture f;
    // The title line has no symbol column, so the search for the header goes on to the second
    // line. The ADBL row splits into 5, ADBL, rs.1, 500.50 and an empty cell: the quantity becomes
    // 1, 500.50 lands under the closing price, and the empty LTP cell leaves the price at 0. UPPER
    // and CHCL drop out because their quantities are not numbers, ZERO because it has none, and
    // the Total row because of its name.
    const auto preview = f.csv("My Portfolio as of 2025-03-09,,,\n"
                               "S.N.,Scrip,Current Balance,Last Closing Price,Last Transaction Price (LTP)\n"
                               "1,nabil ,\"1,200\",500,510.5\n"
                               "2,HIDCL,50,200,\n" // the LTP column decides, even empty
                               "3,UPPER,-,300,300\n"
                               "4,ZERO,0,300,300\n"
                               "5,ADBL,rs.1,500.50,\n" // unquoted, the grouping comma splits the quantity
                               "6,CHCL,Rs. 1500,1,1\n"
                               ",Total,\"1,250\",,\n");
    // Entries come out sorted by symbol, not in file order, and a missing price is shown as 0.
    EXPECT_EQ(described(preview),
        QStringList({"ADBL 1@0/0 PortfolioImportFormat.meroShare", "HIDCL 50@0/0 PortfolioImportFormat.meroShare",
            "NABIL 1200@510.5/510.5 PortfolioImportFormat.meroShare"}));
    EXPECT_TRUE(preview.warnings.isEmpty());
    // Missing prices are reported by this flag and not as a warning, so a caller that looks at the
    // warnings alone would not notice them.
    EXPECT_TRUE(preview.hasMissingPrices());
    EXPECT_EQ(preview.portfolioId, QStringLiteral("p1"));
}

TEST(PortfolioImportService, ReadsTheColumnsOfEachFormatByTheirKeysInOrder)
{
    // Two rules meet here. In the short-row case TMS Balance is the fourth column and the row has
    // three cells, so CDS Free Balance supplies the 5. In the case after it the row does reach TMS
    // Balance, whose empty cell decides, and the stock gets no entry although the CDS column holds
    // 5.
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        // A tms export: the TMS balance before the CDS ones, the LTP before the close.
        {"Symbol,CDS Free Balance,TMS Balance,Close Price,LTP\nNICA,5,7,400,410\n",
            {"NICA 7@410/410 PortfolioImportFormat.tms"}},
        {"Symbol,CDS Free Balance,Close Price\nNICA,5,400\n", {"NICA 5@400/400 PortfolioImportFormat.tms"}},
        // A short row: a key whose column it does not reach gives way to the next key.
        {"Symbol,CDS Free Balance,Close Price,TMS Balance\nNICA,5,400\n", {"NICA 5@400/400 PortfolioImportFormat.tms"}},
        // ... but a key whose column it reaches decides, even when the cell is empty.
        {"Symbol,TMS Balance,CDS Free Balance\nNICA,,5\n", {}},
        {"Scrip,Current Balance,Last Transaction Price (LTP)\nNICA,5\n",
            {"NICA 5@0/0 PortfolioImportFormat.meroShare"}},
        // A repeated header: the later column wins.
        {"Scrip,Balance,Balance\nNICA,5,9\n", {"NICA 9@0/0 PortfolioImportFormat.meroShare"}},
        {"Symbol,Current Balance,Last Closing Price\nNICA,2.5,1e3\n",
            {"NICA 2.5@1000/1000 PortfolioImportFormat.meroShare"}},
    };
    Fixture f;
    for (const auto &c : cases)
        EXPECT_EQ(described(f.csv(c.text)), c.expected) << c.text;
}

TEST(PortfolioImportService, CombinesRepeatedRowsIntoTheQuantityWeightedPriceAndWarnsOnce)
{
    Fixture f;
    // ABC works out as (100 x 200 + 50 x 260) / 150 = 33000 / 150 = 220. The LTP is not averaged:
    // it stays at the first row's 200, and likewise at 5 for XYZ.
    const auto preview = f.csv("Scrip,Current Balance,Last Transaction Price (LTP)\n"
                               "ABC,100,200\nXYZ,10,5\nABC,50,260\nXYZ,20,\nXYZ,30,8\n");
    EXPECT_EQ(described(preview),
        QStringList({"ABC 150@220/200 PortfolioImportFormat.meroShare",
            // (10 x 5 + 20 x 0) / 30 = 1.666666666667, then (30 x that + 30 x 8) / 60
            // is 4.8333333333335 exactly, half to even at twelve places
            "XYZ 60@4.833333333334/5 PortfolioImportFormat.meroShare"}));
    // XYZ occurs three times and is still named once, and the warnings follow the order of the
    // symbols.
    EXPECT_EQ(preview.warnings,
        QStringList({"Duplicate rows for ABC were combined into one import entry.",
            "Duplicate rows for XYZ were combined into one import entry."}));
}

TEST(PortfolioImportService, TakesEachStockOfAHistoryFromItsFirstRowWithABalance)
{
    Fixture f;
    // NABIL takes 10 from its first row, and the later 0 does not change it. HIDCL starts with a
    // balance of 0, so its next row supplies 50, and the 20 below that is ignored. Rows of one
    // stock are not added up here as they are for the other formats, so no duplicate warning
    // appears.
    const auto preview = f.csv(
        "S.N,Scrip,Transaction Date,Credit Quantity,Debit Quantity,Balance After Transaction,History Description\n"
        "1,NABIL,2025-01-02,10,,10,ON-CR\n"
        "2,NABIL,2024-12-01,,5,0,ON-DR\n"
        "3,HIDCL,2025-01-01,,50,0,ON-DR\n"
        "4,HIDCL,2024-11-01,50,,50,ON-CR\n"
        "5,HIDCL,2024-10-01,20,,20,ON-CR\n"
        "6,TOTAL,,,,60,\n"
        "7,a/b,,,,5,\n");
    EXPECT_EQ(described(preview),
        QStringList({"HIDCL 50@0/0 PortfolioImportFormat.meroShareTxnHistory",
            "NABIL 10@0/0 PortfolioImportFormat.meroShareTxnHistory"}));
    EXPECT_EQ(preview.warnings,
        QStringList({"Transaction history does not include prices. Please enter your buy price for each stock."}));

    // No entry, no warning.
    EXPECT_TRUE(f.csv("Scrip,Credit Quantity,Balance\nNABIL,5,0\n").warnings.isEmpty());
}

TEST(PortfolioImportService, PassesOverSymbolsThatCannotNameAHolding)
{
    Fixture f;
    // The symbol is trimmed before it is judged, which is how the padded GRAND TOTAL is caught. A
    // slash, an empty symbol, a single dot and a double dot are refused as well, while a dot
    // inside a name and a run of three dots pass.
    const auto preview = f.csv("Symbol,TMS Balance,LTP\n"
                               "NIC/A,10,1\n.,10,1\n..,10,1\n GRAND TOTAL ,10,1\n,10,1\nNIC.A,10,1\n...,10,1\n");
    EXPECT_EQ(described(preview),
        QStringList({"... 10@1/1 PortfolioImportFormat.tms", "NIC.A 10@1/1 PortfolioImportFormat.tms"}));
}

TEST(PortfolioImportService, ConflictsAreHeldStocksAndShareTheirEntry)
{
    Fixture f;
    // The held symbol nabil is in lower case and still matches NABIL. ADBL is held twice, and the
    // later item, with 8 units, is the one the conflict carries. HIDCL and SOLD have 0 units, so
    // they count as not held and raise no conflict.
    const QList<PortfolioItem> existing = {
        holding("nabil", "5"), holding("HIDCL", "0"), holding("ADBL", "3"), holding("ADBL", "8"), holding("SOLD", "0")};
    const auto preview = f.csv("Scrip,Current Balance\nSOLD,1\nNABIL,2\nHIDCL,3\nADBL,4\nNEW,5\n", existing);
    QStringList conflicts;
    for (const auto &conflict : preview.conflicts)
        conflicts.append(conflict.entry->symbol + u' ' + conflict.existing.currentUnits.toString());
    EXPECT_EQ(conflicts, QStringList({"ADBL 8", "NABIL 5"}));
    // The page writes the user's price into the entry; the conflict sees it.
    preview.entries[0]->price = dec("610");
    // ADBL sorts first among both the entries and the conflicts, so index 0 names the same stock
    // in each list. If a conflict kept its own copy of the entry, it would still show the old
    // price.
    EXPECT_EQ(preview.conflicts[0].entry->price, dec("610"));
}

TEST(PortfolioImportService, AnEmptyFileIsNoFailure)
{
    Fixture f;
    const QString empty = QStringLiteral("The selected file is empty.");
    EXPECT_EQ(f.csv("").warnings, QStringList({empty}));
    // Rows made up of empty fields are dropped while splitting, so this text counts as empty just
    // like the one with no characters.
    EXPECT_EQ(f.csv("\n,,\n").warnings, QStringList({empty}));
    // Workbooks get the same warning as CSV text, both when no sheet was added and when one is
    // built from no rows.
    EXPECT_EQ(f.service.parseFileBytes(test::TestWorkbook {}.bytes(), {}, QStringLiteral("xlsx"), QStringLiteral("p1"))
                  .warnings,
        QStringList({empty}));
    EXPECT_EQ(
        f.service.parseFileBytes(test::workbookOfRows({}), {}, QStringLiteral("xlsx"), QStringLiteral("p1")).warnings,
        QStringList({empty}));
    // A header and nothing below it is a file, not an empty one.
    const auto headerOnly = f.csv("Scrip,Current Balance\n");
    // With a header present, finding no stocks is a normal result: no entries, and no warning
    // either.
    EXPECT_TRUE(headerOnly.entries.isEmpty());
    EXPECT_TRUE(headerOnly.warnings.isEmpty());
}

TEST(PortfolioImportService, ChoosesTheReaderByExtensionAndReadsWorkbookCellsAsTheirTexts)
{
    Fixture f;
    const QByteArray csv = "Scrip,Current Balance,Last Closing Price\nNABIL,10,500\n";
    // The extension is compared without regard to case.
    for (const char *extension : {"csv", "CSV", "Csv"})
        EXPECT_EQ(
            described(f.service.parseFileBytes(csv, {}, QLatin1String(extension), QStringLiteral("p1"))).size(), 1)
            << extension;
    EXPECT_THROW(f.service.parseFileBytes(csv, {}, QStringLiteral("xlsx"), QStringLiteral("p1")), XlsxError);
    // An extension other than csv goes to the workbook reader, so a txt file fails as an
    // unreadable workbook. The error leaves parseFileBytes as XlsxError; the wrapping into
    // PortfolioImportError happens in pickAndParseFile.
    EXPECT_THROW(f.service.parseFileBytes(csv, {}, QStringLiteral("txt"), QStringLiteral("p1")), XlsxError);

    // Numbers, a date, a formula (its text, so the row passes over) and
    // header cells in shared strings.
    test::TestWorkbook workbook;
    // Cells marked t="s" hold an index into this list, so A1 with the value 3 reads "As of".
    // Reordering the list would change the header cells.
    workbook.sharedStrings = {QStringLiteral("Scrip"), QStringLiteral("Current Balance"),
        QStringLiteral("Last Closing Price"), QStringLiteral("As of")};
    // B1 uses style 1, which is number format 14, a built-in date format. This makes its serial
    // 45725 read as 9 March 2025 instead of as a plain number.
    workbook.cellFormats = {0, 14};
    workbook.sheets.append({QStringLiteral("Portfolio"),
        QStringLiteral(
            R"(<row r="1"><c r="A1" t="s"><v>3</v></c><c r="B1" s="1"><v>45725</v></c></row>)"
            R"(<row r="3"><c r="A3" t="s"><v>0</v></c><c r="B3" t="s"><v>1</v></c><c r="C3" t="s"><v>2</v></c></row>)"
            R"(<row r="4"><c r="A4" t="inlineStr"><is><t> nabil </t></is></c><c r="B4"><v>150</v></c><c r="C4"><v>510.5</v></c></row>)"
            R"(<row r="5"><c r="A5" t="inlineStr"><is><t>HIDCL</t></is></c><c r="B5"><f>10*5</f><v>50</v></c><c r="C5"><v>200</v></c></row>)"
            R"(<row r="6"><c r="A6" t="inlineStr"><is><t>ADBL</t></is></c><c r="B6"><v>2.5E1</v></c><c r="C6"><v>0.1</v></c></row>)")});
    const QList<QStringList> rows = PortfolioImportService::workbookRows(workbook.bytes());
    // The XML has five rows, numbered 1, 3, 4, 5 and 6. The gap at 2 is kept as an empty row,
    // which makes six.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], QStringList({"As of", "2025-03-09T00:00:00.000"}));
    EXPECT_TRUE(rows[1].isEmpty()); // a missing row stays, and is passed over later
    EXPECT_EQ(rows[3], QStringList({"nabil", "150", "510.5"}));
    // The formula's own text is returned, not its stored result of 50. As "10*5" is not a number,
    // HIDCL has no entry in the preview below.
    EXPECT_EQ(rows[4], QStringList({"HIDCL", "10*5", "200"}));
    EXPECT_EQ(rows[5], QStringList({"ADBL", "25.0", "0.1"})); // a real always has a fraction
    EXPECT_EQ(described(f.service.parseFileBytes(workbook.bytes(), {}, QStringLiteral("XLSX"), QStringLiteral("p1"))),
        QStringList({"ADBL 25@0.1/0.1 PortfolioImportFormat.meroShare",
            "NABIL 150@510.5/510.5 PortfolioImportFormat.meroShare"}));
}

TEST(PortfolioImportService, ThePlanBuysEachPricedStockAndSkipsOrReplacesAsChosen)
{
    Fixture f;
    // These four stocks make up the conflicts; NICA, ZEN and AKPL are new. HIDCL and NICA have no
    // price in the file.
    const QList<PortfolioItem> existing
        = {holding("NABIL", "5"), holding("HIDCL", "5"), holding("ADBL", "5"), holding("CHCL", "5")};
    PortfolioImportPreview preview = f.csv(
        "Symbol,TMS Balance,LTP\nNABIL,10,500\nHIDCL,20,\nADBL,30,300\nCHCL,40,400\nNICA,50,\nZEN,60,60.5\nAKPL,70,7\n",
        existing);
    // NABIL is left out on purpose: the plan below replaces it, which shows what happens to a
    // conflict with no choice made.
    const QHash<QString, PortfolioImportConflictResolution> chosen = {
        {QStringLiteral("ADBL"), PortfolioImportConflictResolution::MergeExisting},
        {QStringLiteral("CHCL"), PortfolioImportConflictResolution::Skip},
        {QStringLiteral("HIDCL"), PortfolioImportConflictResolution::ReplaceExisting},
    };
    const PortfolioImportPlan plan = f.service.buildImportPlan(preview, chosen);

    QStringList bought;
    for (const StockTransaction &transaction : plan.transactions)
        bought.append(transaction.symbol + u' ' + transaction.units.toString() + u'@' + transaction.price.toString());
    // The stocks not held first, each group in the preview's order.
    EXPECT_EQ(bought, QStringList({"AKPL 70@7", "ZEN 60@60.5", "ADBL 30@300", "NABIL 10@500"}));
    // HIDCL has no price: nothing of it is replaced.
    EXPECT_EQ(plan.symbolsToReplace, QStringList({"NABIL"}));
    EXPECT_EQ(plan.symbolsToMerge, QStringList({"ADBL"}));
    // Skipped stocks follow the same grouping as the purchases: NICA, new but without a price,
    // comes before the conflicts. CHCL is there by choice, HIDCL for want of a price although
    // replacement was chosen.
    EXPECT_EQ(plan.skippedSymbols, QStringList({"NICA", "CHCL", "HIDCL"}));

    // Fields not assigned here keep their defaults, so the comparison also shows that the plan
    // left them alone.
    StockTransaction expected;
    expected.symbol = QStringLiteral("AKPL");
    expected.portfolioId = QStringLiteral("p1");
    expected.type = TransactionType::Buy;
    expected.units = dec("70");
    expected.price = dec("7");
    expected.date = QDateTime(QDate(2025, 3, 9), QTime(4, 15), Qt::UTC);
    expected.reason = QStringLiteral("Imported from TMS");
    expected.source = TransactionSource::SecondaryBuy;
    EXPECT_EQ(plan.transactions[0], expected);
    EXPECT_EQ(plan.transactions[0].cgtRate, dec("0.075"));
    // The comparison above holds because QDateTime equality is about the instant, so it cannot
    // tell UTC from local time. The offset needs its own check: 20700 seconds is 5 hours 45
    // minutes, which puts 04:15 UTC at 10:00.
    EXPECT_EQ(plan.transactions[0].date.offsetFromUtc(), 20700); // taken in Nepal time
    EXPECT_TRUE(plan.transactions[0].id.isEmpty());
    // Index 3 is the last purchase, from the group of held stocks, and it carries the same moment
    // as the first.
    EXPECT_EQ(plan.transactions[3].date, plan.transactions[0].date);

    // A price the user typed afterwards is the one bought at.
    preview.entries[0]->price = dec("610.25"); // ADBL
    // ADBL is entry 0 in the preview but purchase 2 in the plan, because AKPL and ZEN, which are
    // not held, come before it.
    EXPECT_EQ(f.service.buildImportPlan(preview, chosen).transactions[2].price, dec("610.25"));
    // The history names its source too.
    auto history = f.csv("Scrip,Credit Quantity,Balance After Transaction\nNABIL,10,10\n");
    // A history carries no prices, and an entry without one is skipped. Without this line the plan
    // would have no transaction at index 0 to look at.
    history.entries[0]->price = dec("1");
    EXPECT_EQ(f.service.buildImportPlan(history, {}).transactions[0].reason, QStringLiteral("Imported from MeroShare"));
}

TEST(PortfolioImportService, PickingAFileReadsItsBytesOrItsPathAndWrapsEveryFailure)
{
    // The folder is deleted with this object, so it has to live until the cases below have run.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("holdings.CSV"));
    {
        // The inner block closes the file, which flushes its contents to disk before the service
        // opens it by path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Symbol,CDS Free Balance\nNICA,5\n");
    }
    const QByteArray meroShare = "Scrip,Current Balance\nNABIL,3\n";
    // A case expects either a symbol, an error, or neither, which means no preview. Bytes are used
    // when present, and the path is read when they are absent. Errors raised while parsing keep
    // their full text behind the new prefix, which is why "Exception: " can appear twice in one
    // message.
    const struct {
        const char *name;
        std::optional<QList<PickedImportFile>> answer;
        std::optional<QString> symbol; // of the one entry, when a preview
        QString error;
    } cases[] = {
        {"cancelled", std::nullopt, std::nullopt, {}},
        {"no file", QList<PickedImportFile> {}, std::nullopt, {}},
        {"bytes", QList<PickedImportFile> {{QStringLiteral("export.csv"), meroShare, QString()}},
            QStringLiteral("NABIL"), {}},
        {"path", QList<PickedImportFile> {{QStringLiteral("holdings.CSV"), std::nullopt, path}}, QStringLiteral("NICA"),
            {}},
        {"first of two",
            QList<PickedImportFile> {
                {QStringLiteral("a.csv"), meroShare, QString()}, {QStringLiteral("b.csv"), QByteArray(), QString()}},
            QStringLiteral("NABIL"), {}},
        {"no header",
            QList<PickedImportFile> {{QStringLiteral("a.csv"), QByteArray("Stock,Qty\nNABIL,3\n"), QString()}},
            std::nullopt,
            QStringLiteral(
                "Exception: Failed to import file: Exception: Could not identify the stock columns in this file.")},
        {"unsupported",
            QList<PickedImportFile> {{QStringLiteral("a.csv"), QByteArray("Symbol,Balance\nNABIL,3\n"), QString()}},
            std::nullopt,
            QStringLiteral("Exception: Failed to import file: Exception: Unsupported file format. Use a MeroShare or "
                           "TMS export.")},
        {"not a workbook", QList<PickedImportFile> {{QStringLiteral("a.xlsx"), meroShare, QString()}}, std::nullopt,
            QStringLiteral("Exception: Failed to import file: The file is not a readable .xlsx workbook (not a zip "
                           "archive).")},
        {"unreadable path",
            QList<PickedImportFile> {
                {QStringLiteral("gone.csv"), std::nullopt, folder.filePath(QStringLiteral("gone.csv"))}},
            std::nullopt, QStringLiteral("Exception: Failed to import file: Cannot read gone.csv: ")},
    };
    for (const auto &c : cases) {
        // A fresh fixture for each case keeps the offered extensions of one case from satisfying
        // the check in the next.
        Fixture f;
        f.picker.answer = c.answer;
        try {
            const auto preview
                = test::waitFor(f.service.pickAndParseFile({holding("NICA", "1")}, QStringLiteral("p9")));
            // Reaching this line means nothing was thrown, so a case that expects an error fails
            // here instead of passing unnoticed.
            EXPECT_TRUE(c.error.isEmpty()) << c.name;
            ASSERT_EQ(preview.has_value(), c.symbol.has_value()) << c.name;
            if (preview) {
                ASSERT_EQ(preview->entries.size(), 1) << c.name;
                EXPECT_EQ(preview->entries[0]->symbol, *c.symbol) << c.name;
                EXPECT_EQ(preview->portfolioId, QStringLiteral("p9"));
                // The holding belongs to p1 while the import is for p9, and NICA still conflicts:
                // the list of existing items is taken as given, not filtered by portfolio.
                EXPECT_EQ(preview->conflicts.size(), *c.symbol == QStringLiteral("NICA") ? 1 : 0) << c.name;
            }
        } catch (const PortfolioImportError &error) {
            EXPECT_FALSE(c.error.isEmpty()) << c.name << ": " << error.what();
            // Compared as a prefix because the unreadable-path message ends with a reason that is
            // not fixed here.
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(c.error)) << c.name << ": " << error.what();
        }
        // Placed after the catch so that it also runs for the cases that fail.
        EXPECT_EQ(f.picker.offered, QStringList({"csv", "xlsx", "xls"})) << c.name;
    }
}

TEST(PortfolioImportService, TextFormsAndReasonNames)
{
    EXPECT_EQ(textForm(PortfolioImportFormat::MeroShareTxnHistory),
        QStringLiteral("PortfolioImportFormat.meroShareTxnHistory"));
    EXPECT_EQ(textForm(PortfolioImportFormat::Unknown), QStringLiteral("PortfolioImportFormat.unknown"));
    EXPECT_EQ(textForm(PortfolioImportConflictResolution::MergeExisting),
        QStringLiteral("PortfolioImportConflictResolution.mergeExisting"));
    // A reason names the source and not the kind of export, so the history format shares its name
    // with the balance export.
    EXPECT_EQ(reasonName(PortfolioImportFormat::MeroShareTxnHistory), QStringLiteral("MeroShare"));
    EXPECT_EQ(reasonName(PortfolioImportFormat::Tms), QStringLiteral("TMS"));
    // The extension is what follows the last dot, with its case kept. A name without a dot comes
    // back whole, so README is its own extension, and a trailing dot gives an empty one.
    const struct {
        const char *name;
        const char *extension;
    } names[]
        = {{"holdings.xlsx", "xlsx"}, {"a.b.CSV", "CSV"}, {"README", "README"}, {"trailing.", ""}, {".csv", "csv"}};
    for (const auto &n : names)
        EXPECT_EQ(PortfolioImportService::fileExtension(QLatin1String(n.name)), QLatin1String(n.extension)) << n.name;
}
