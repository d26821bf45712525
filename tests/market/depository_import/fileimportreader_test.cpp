/*
 * Exercises the reader that turns an exported file into staged transactions, stage by stage and
 * then end to end. The bytes become rows of text, a header row is searched for among them, its
 * columns decide the layout, and the layout picks the holdings or the history parser. The helper
 * parse runs these stages in that order, and described flattens the result into short strings to
 * compare. A fixed "now" is passed in wherever a date is needed, so no result depends on the day
 * the tests run.
 */
#include "importtesting.h"

#include "market/depository_import/fileimportreader.h"

#include "xlsxwriting.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace importtesting;
using namespace FileImportReader;

const QDateTime now(QDate(2024, 6, 15), QTime(6, 15), Qt::UTC); // noon in Nepal

FileImportSource csv(const char *text, const char *name = "export.csv")
{
    return FileImportSource(QString::fromLatin1(name), QStringLiteral("csv"), QByteArray(text));
}

// Failures are recorded with EXPECT because ASSERT needs a function returning void. The early
// returns then keep an empty optional from being dereferenced, and the caller gets an empty
// result.
ParseResult parse(const FileImportSource &source, std::optional<FileImportFormat> expected = std::nullopt)
{
    const QList<QStringList> rows = readRows(source);
    const auto header = findHeader(rows);
    EXPECT_TRUE(header);
    if (!header)
        return {};
    const auto format = detectFormat(header->columns);
    EXPECT_TRUE(format);
    if (expected) {
        EXPECT_EQ(format, expected);
    }
    if (!format)
        return {};
    // Both holdings layouts share one parser, which is told the format so that it can choose its
    // columns; history has a parser of its own.
    return *format == FileImportFormat::MeroShareHistory ? parseHistory(rows, *header, source, now)
                                                         : parseHoldings(rows, *header, *format, source, now);
}

// Gives lines such as "ABC buy 40@575 standard", so a mismatch prints in readable form. Key, date
// and source are not part of the line and have to be checked separately.
QStringList described(const QList<StagedTransaction> &rows)
{
    QStringList out;
    for (const StagedTransaction &row : rows) {
        QString type;
        switch (row.type) {
        case TransactionType::Buy: type = QStringLiteral("buy"); break;
        case TransactionType::Sell: type = QStringLiteral("sell"); break;
        case TransactionType::Bonus: type = QStringLiteral("bonus"); break;
        case TransactionType::Dividend: type = QStringLiteral("dividend"); break;
        }
        const char *confidence = row.confidence == PriceConfidence::Actual ? "actual"
            : row.confidence == PriceConfidence::Standard                  ? "standard"
                                                                           : "missing";
        out.append(QStringLiteral("%1 %2 %3@%4 %5")
                       .arg(row.symbol, type, row.units.toString(), row.price.toString(), QLatin1String(confidence)));
    }
    return out;
}

TEST(FileImportReader, CsvFieldsQuotesLineEndsAndTheByteOrderMark)
{
    // Covers a comma, a doubled quote and a line break inside quotes, and text that follows a
    // closing quote, which joins the field: "x"y gives xy. Spaces around an unquoted title are
    // trimmed.
    const QList<QStringList> rows = parseCsvRows(QString::fromUtf8(
        "\xEF\xBB\xBF Scrip ,\"Current, Balance\"\r\n\"A \"\"quoted\"\"\nline\",2\r,,\n\n3,4\n\"x\"y,5"));
    EXPECT_EQ(rows,
        (QList<QStringList> {{QStringLiteral("Scrip"), QStringLiteral("Current, Balance")},
            {QStringLiteral("A \"quoted\"\nline"), QStringLiteral("2")}, {QStringLiteral("3"), QStringLiteral("4")},
            {QStringLiteral("xy"), QStringLiteral("5")}}))
        << "a lone CR ends a row; blank lines and lines of empty fields vanish";
    // The same mark arriving as raw bytes must not stick to the first title, or Scrip would not be
    // recognised as a stock column.
    EXPECT_TRUE(findHeader(readRows(csv("\xEF\xBB\xBFScrip,Balance\nABC,1\n"))));
}

TEST(FileImportReader, HeaderIsFoundBelowTitleLines_AndTheLayoutByItsColumns)
{
    struct Case {
        const char *header;
        std::optional<FileImportFormat> format;
    };
    // Scrip with a bare Balance is enough for a MeroShare holdings file, but Symbol with a bare
    // Balance is not. A debit column makes the file a history even when it also has a current
    // balance.
    const Case cases[] = {
        {"S.N,Scrip,Current Balance,Last Closing Price", FileImportFormat::MeroShareHoldings},
        {"Scrip ,Balance", FileImportFormat::MeroShareHoldings},
        {"Symbol,Total Balance", FileImportFormat::MeroShareHoldings},
        {"Symbol,TMS Balance,LTP", FileImportFormat::Tms},
        {"Symbol,CDS Free Balance", FileImportFormat::Tms},
        {"Scrip,Transaction Date,Credit Quantity,Debit Quantity,Balance After Transaction,History Description",
            FileImportFormat::MeroShareHistory},
        {"Scrip,Current Balance,Debit Qty", FileImportFormat::MeroShareHistory},
        {"Symbol,Balance", std::nullopt},
        {"Symbol,Units", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        QByteArray text = "My Portfolio\nPrinted on 2024-06-01\n,,\n";
        for (int i = 0; i < 6; ++i)
            text += "note line " + QByteArray::number(i) + "\n";
        text += c.header;
        text += "\nABC,1\n";
        // The extension is given in capitals here, so matching it must ignore case.
        const auto header
            = findHeader(readRows(FileImportSource(QStringLiteral("f.csv"), QStringLiteral("CSV"), text)));
        ASSERT_TRUE(header);
        // The index counts kept rows from 0: two title lines and six notes take 0 to 7, and the
        // line of bare commas takes none.
        EXPECT_EQ(header->rowIndex, 8) << "the tenth line of the file, two blank ones dropped";
        EXPECT_EQ(detectFormat(header->columns), c.format);
    }
    EXPECT_FALSE(findHeader(readRows(csv("Name,Units\nABC,1\n"))));
}

TEST(FileImportReader, NumbersAndDates)
{
    // The minus sign is dropped, so a caller can't learn a direction from the number. A lone dash,
    // as exports use for an empty quantity, reads as no number, and the dot in "RS.12.5" belongs
    // to the prefix.
    const std::pair<const char *, std::optional<const char *>> numbers[] = {
        {"1,250", "1250"},
        {"Rs. 1,250", "1250"},
        {"rs 1250", "1250"},
        {"RS.12.5", "12.5"},
        {"-5", "5"},
        {" 3 ", "3"},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto &[text, value] : numbers) {
        const auto read = cleanNumber(QString::fromLatin1(text));
        EXPECT_EQ(read, value ? std::optional(dec(*value)) : std::nullopt) << text;
    }
    // Month comes first where both readings are possible, so 05.03.2024 is 3 May; 25/03/2024 falls
    // back to day first because there is no month 25. One day past now is accepted, but
    // 06/17/2024, two days past it, is refused. A time with an offset is converted: 22:30 at
    // -05:00 is 09:15 the next day in Nepal, while a time without one keeps its written day.
    const std::pair<const char *, QDate> dates[] = {
        {"2024-03-05", QDate(2024, 3, 5)},
        {"2024/3/5", QDate(2024, 3, 5)},
        {"05.03.2024", QDate(2024, 5, 3)},
        {"25/03/2024", QDate(2024, 3, 25)},
        {"2024-03-05T22:30:00", QDate(2024, 3, 5)},
        {"2024-03-05T22:30:00-05:00", QDate(2024, 3, 6)},
        {"2024-01-15T00:00:00.000", QDate(2024, 1, 15)},
        {"2024-06-16", QDate(2024, 6, 16)},
        {"16/06/2024", QDate(2024, 6, 16)},
        {"31/04/2024", QDate()},
        {"06/17/2024", QDate()},
        {"05/03/24", QDate()},
        {"2024-13-01", QDate()},
        {"March 5", QDate()},
    };
    for (const char *zone : {"Asia/Kathmandu", "America/New_York"}) {
        InZone in(zone);
        for (const auto &[text, date] : dates) {
            const auto read = readDate(QString::fromLatin1(text), now);
            // An invalid QDate stands for "no date" in the table, which lets one comparison cover
            // both outcomes.
            EXPECT_EQ(read.value_or(QDate()), date) << zone << ": " << text;
        }
    }
}

TEST(FileImportReader, HoldingsCombineRepeatsSkipTotalsAndBadSymbols)
{
    const FileImportSource source = csv("Scrip,Current Balance,Last Closing Price\n"
                                        "abc,10,500\n"
                                        "XYZ,\"1,250\",\n"
                                        "ABC,30,Rs. 600\n"
                                        "Total,1290,\n"
                                        "GRANDTOTAL,1,\n"
                                        "LONGSYMBOLNAME1,5,1\n"
                                        "AB C,5,1\n"
                                        "AB.C,5,1\n"
                                        "DEF,0,100\n"
                                        ",7,\n");
    const ParseResult result = parse(source, FileImportFormat::MeroShareHoldings);
    // The two ABC rows merge at their weighted average: (10 x 500 + 30 x 600) / 40 = 575. XYZ has
    // no closing price and is kept with price 0, marked missing.
    EXPECT_EQ(described(result.rows),
        (QStringList {QStringLiteral("ABC buy 40@575 standard"), QStringLiteral("XYZ buy 1250@0 missing")}));
    // Two totals, the 15-character symbol, the symbols with a space and a dot, the zero balance
    // and the empty symbol make seven. A row merged into an earlier one is not counted as skipped.
    EXPECT_EQ(result.skipped, 7);
    EXPECT_EQ(result.notes,
        (QStringList {QStringLiteral("Some stocks appeared more than once and were combined into one line."),
            QStringLiteral(
                "This file only has current market prices, not what you paid. Check each price before you save.")}));
    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[0].key, QStringLiteral("file:") + source.contentHash() + QStringLiteral(":holding:ABC"));
    // A holdings file has no trade dates, so the time of import is used.
    EXPECT_EQ(result.rows[0].date, now);
    EXPECT_EQ(result.rows[0].source, TransactionSource::SecondaryBuy);
}

TEST(FileImportReader, RepeatsTooLargeToCombine_AreSkipped_AndTheLineKeepsItsFigures)
{
    // Each figure alone fits; their product in the average price does not.
    const ParseResult result = parse(csv("Scrip,Current Balance,Last Closing Price\n"
                                         "ABC,10,500\n"
                                         "ABC,9000000000000000000,9000000000000000000\n"
                                         "ABC,30,600\n"),
        FileImportFormat::MeroShareHoldings);
    // The oversized middle row must leave the running 10 at 500 untouched. The third row then
    // still merges, giving the same 575 as if the middle one were absent.
    EXPECT_EQ(described(result.rows), (QStringList {QStringLiteral("ABC buy 40@575 standard")}));
    EXPECT_EQ(result.skipped, 1);
}

TEST(FileImportReader, TmsColumnsComeFirstInABrokerFile)
{
    // The choice is made row by row, not once for the file. ABC takes the TMS balance 7 over 5 and
    // 9, and its empty LTP gives way to the close price 410; XYZ has just the plain balance 3 to
    // fall back on.
    const ParseResult result = parse(csv("Symbol,Scrip,CDS Free Balance,TMS Balance,Balance,LTP,Close Price\n"
                                         "ABC,IGNORED,5,7,9,,410\n"
                                         "XYZ,,,,3,99,\n"),
        FileImportFormat::Tms);
    EXPECT_EQ(described(result.rows),
        (QStringList {QStringLiteral("ABC buy 7@410 standard"), QStringLiteral("XYZ buy 3@99 standard")}));
}

// The depository's export titles its description "History Description": the
// transfer below must stay out rather than come in as a buy.
TEST(FileImportReader, HistoryRowsByKind_OldestFirst_WithTheirKeys)
{
    const FileImportSource source
        = csv("S.N,Scrip,Transaction Date,Credit Quantity,Debit Quantity,History Description\n"
              "1,ABC,2024-03-05,10,-,ON-CR TD:1\n"
              "2,ABC,05.03.2024,,4,on-dr td:2\n"
              "3,XYZ,2023-01-01,100,,INITIAL PUBLIC OFFERING\n"
              "4,XYZ,2023-06-01,10,,CA-BONUS\n"
              "5,XYZ,2023-07-01,5,,CA-RIGHTS\n"
              "6,XYZ,2023-08-01,2.5,,\n"
              "7,XYZ,2023-08-02,,1,\n"
              "8,ABC,2024-01-01,3,,DEMAT TRANSFER\n"
              "9,ABC,31/04/2024,3,,ON-CR\n"
              "10,ABC,2024-01-01,,,ON-CR\n");
    const ParseResult result = parse(source, FileImportFormat::MeroShareHistory);
    // Shares from an offering or a rights issue get the standard price 100 and a bonus gets 0,
    // while market trades stay at 0 marked missing. With an empty description the quantity column
    // decides: credit is a buy, debit a sale.
    EXPECT_EQ(described(result.rows),
        (QStringList {QStringLiteral("XYZ buy 100@100 standard"), QStringLiteral("XYZ bonus 10@0 standard"),
            QStringLiteral("XYZ buy 5@100 standard"), QStringLiteral("XYZ buy 2.5@0 missing"),
            QStringLiteral("XYZ sell 1@0 missing"), QStringLiteral("ABC buy 10@0 missing"),
            QStringLiteral("ABC sell 4@0 missing")}));
    // Row 8 is a transfer, row 9 has a day that doesn't exist and row 10 has no quantity.
    EXPECT_EQ(result.skipped, 3);
    EXPECT_EQ(result.notes,
        (QStringList {
            QStringLiteral("This file does not include prices. Fill in what you paid so your profit is right."),
            QStringLiteral("3 rows were left out because they were not buys or sells.")}));
    const QString prefix = QStringLiteral("file:") + source.contentHash() + QStringLiteral(":txn:");
    // Unlike the fingerprint of a MeroShareTransactionRow, this key holds the trade day itself and
    // writes whole units with one decimal. Changing either form would make rows already imported
    // look new.
    EXPECT_EQ(result.rows[5].key, prefix + QStringLiteral("ABC|2024-03-05|10.0|C|ON-CR TD:1"));
    // The description is put in capitals, so a change of case alone does not make a new key.
    EXPECT_EQ(result.rows[6].key, prefix + QStringLiteral("ABC|2024-05-03|4.0|D|ON-DR TD:2"));
    EXPECT_EQ(result.rows[3].key, prefix + QStringLiteral("XYZ|2023-08-01|2.5|C|"));
    EXPECT_EQ(result.rows[0].source, TransactionSource::Ipo);
    EXPECT_EQ(result.rows[2].source, TransactionSource::Rights);
    EXPECT_EQ(result.rows[6].source, std::nullopt);
    EXPECT_EQ(result.rows[5].date, nepalMidnight(QDate(2024, 3, 5)));

    const ParseResult one = parse(csv("Scrip,Transaction Date,Credit Quantity,Remarks\n"
                                      "ABC,2024-01-01,1,PLEDGE\n"
                                      "ABC,2024-01-02,1,CA-BONUS\n"));
    // Remarks serves as the description column here. The note about prices is absent because the
    // one row brought in, a bonus, needs none.
    EXPECT_EQ(one.notes, (QStringList {QStringLiteral("1 row was left out because they were not buys or sells.")}));
}

// The hash is of the bytes alone; every key carries it.
TEST(FileImportReader, KeysFollowTheBytesNotTheName)
{
    const char *text = "Scrip,Current Balance\nABC,10\n";
    const FileImportSource first = csv(text, "a.csv");
    const FileImportSource renamed = csv(text, "b.csv");
    const FileImportSource edited = csv("Scrip,Current Balance\nABC,10\n\n");
    EXPECT_EQ(first.contentHash().size(), 12);
    // Fixes both the algorithm and the cut to the first 12 hex digits, on which stored keys
    // depend.
    EXPECT_EQ(FileImportSource(QStringLiteral("x"), QString(), QByteArray("abc")).contentHash(),
        QStringLiteral("a9993e364706"))
        << "SHA-1 of \"abc\"";
    EXPECT_EQ(parse(first).rows, parse(renamed).rows);
    // The extra blank line changes no row, yet it changes the hash and with it the key of each
    // row.
    EXPECT_NE(parse(first).rows.first().key, parse(edited).rows.first().key);
}

TEST(FileImportReader, WorkbooksReadTheFirstSheet_AndUnreadableOnesAreRefused)
{
    // The title and the empty row above the header must be passed over as in a CSV.
    const QByteArray workbook = test::workbookOfRows({{QStringLiteral("Holdings")}, {},
        {QStringLiteral("Symbol"), QStringLiteral("CDS Total Balance"), QStringLiteral("LTP")},
        {QStringLiteral("ABC"), QStringLiteral("100"), QStringLiteral("512.5")}});
    const FileImportSource source(QStringLiteral("tms.xlsx"), QStringLiteral("xlsx"), workbook);
    EXPECT_EQ(described(parse(source, FileImportFormat::Tms).rows),
        (QStringList {QStringLiteral("ABC buy 100@512.5 standard")}));

    // The bytes are plain CSV text under other extensions. The reader goes by the extension and
    // does not guess from the content, so even an empty extension ends in the spreadsheet error.
    for (const char *extension : {"xlsx", "xls", ""}) {
        SCOPED_TRACE(extension);
        try {
            readRows(
                FileImportSource(QStringLiteral("x"), QString::fromLatin1(extension), QByteArray("Scrip,Balance")));
            ADD_FAILURE() << "read";
        } catch (const FileImportException &error) {
            EXPECT_EQ(error.message(), QStringLiteral("We could not read that spreadsheet."));
            EXPECT_EQ(error.hint(), QStringLiteral("Try saving it as a CSV and importing again."));
            // The underlying error is kept as the cause, and toString appends it after a bar; an
            // exception built without one, as at the end of this test, has no such tail.
            EXPECT_TRUE(error.cause());
            EXPECT_TRUE(error.toString().startsWith(
                QStringLiteral("FileImportException: We could not read that spreadsheet. | ")));
        }
    }
    // The part after the last dot is taken with its case kept, and an extension given explicitly
    // wins over the one in the name.
    EXPECT_EQ(resolveExtension(QStringLiteral("a.b.CSV"), QString()), QStringLiteral("CSV"));
    EXPECT_EQ(resolveExtension(QStringLiteral("noext"), QString()), QString());
    EXPECT_EQ(resolveExtension(QStringLiteral("dot."), QString()), QString());
    EXPECT_EQ(resolveExtension(QStringLiteral("a.csv"), QStringLiteral("xlsx")), QStringLiteral("xlsx"));
    EXPECT_EQ(FileImportException(QStringLiteral("M"), QStringLiteral("H")).toString(),
        QStringLiteral("FileImportException: M"));
}

} // namespace
} // namespace tessaron
