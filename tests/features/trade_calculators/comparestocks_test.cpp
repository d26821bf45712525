/*
 * Checks the stock comparison at three levels: facts merged from a live stock and its detail
 * document, the text and tone given to a figure, and the finished rows of the board. Two builders
 * supply the live stock and the document, and tests set single fields on a fresh stock to steer
 * which source wins. Board tests pick a stock for side 0 and read the rows back through a map
 * keyed by label.
 */
#include "features/trade_calculators/comparestocks.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QVariantMap>

using namespace tessaron;

namespace {

// The odd entries are deliberate input: peRatio is a number written as text, and recentDividends
// mixes two objects with a bare number and a string. Changing them changes what the fallback
// assertions prove.
StockDetail compareDocument()
{
    return StockDetail::fromJson(QJsonDocument::fromJson(R"({
        "symbol": "NABIL",
        "performance": {"eps": 31.5, "peRatio": "16.2", "bookValue": 243.5, "pbv": 2.1, "oneYearYield": -4.5},
        "ownership": {"totalListedShares": 270500000},
        "general": {"companyName": "Nabil Bank Limited", "sector": "Commercial Banks", "listingDate": "1986-01-01",
                    "paidUpCapital": 27050000000, "faceValue": 100, "marketCapitalization": 138500000000,
                    "fiftyTwoWeekHigh": 620, "fiftyTwoWeekLow": 450, "average120Days": 510, "average180Days": 505.5},
        "recentDividends": [{"totalDividendPct": 15.5}, 5, "x", {"totalDividendPct": 20}]
    })")
                                     .object());
}

StockModel liveStock()
{
    StockModel stock;
    stock.symbol = QStringLiteral("NABIL");
    stock.ltp = 512.3;
    stock.change = -12.5;
    // Set to 0 rather than left alone, so the board test can tell a real zero, shown as +0.00%,
    // from an absent value.
    stock.changePercent = 0;
    stock.totalTradeQuantity = 1234567;
    return stock;
}

// label -> {value1, value2, tone1}
QMap<QString, QStringList> tableOf(const CompareStocksBoard &board)
{
    // Keyed by label, so if two rows shared a label the later one would replace the earlier.
    // Looking up an unknown label gives an empty list, and value(0) on that gives an empty string,
    // so a renamed row fails its comparison instead of crashing.
    QMap<QString, QStringList> out;
    for (const QVariant &row : board.rows()) {
        const QVariantMap r = row.toMap();
        out.insert(r.value(QStringLiteral("label")).toString(),
            {r.value(QStringLiteral("value1")).toString(), r.value(QStringLiteral("value2")).toString(),
                r.value(QStringLiteral("tone1")).toString()});
    }
    return out;
}

} // namespace

TEST(CompareFacts, LiveValuesWinEvenAtZero_AbsentOnesFallBackToTheDocument)
{
    const StockDetail document = compareDocument();
    StockModel stock = liveStock();
    // The document holds 31.5 for the same figure, so reading back 0 shows that presence decides,
    // not whether the number is non-zero. An empty result would not compare equal to 0.0 either.
    stock.eps = 0;
    stock.sectorName = QString();
    stock.companyName = QStringLiteral("Nabil Live");
    stock.bookValue = 250;
    // The facts are built from addresses, so both sources are named locals that outlive them.
    const CompareFacts facts {&stock, &document};
    EXPECT_EQ(facts.eps(), 0.0) << "a live 0 wins";
    EXPECT_EQ(facts.sector(), QStringLiteral("Commercial Banks")) << "an empty live sector falls back";
    EXPECT_EQ(facts.companyName(), QStringLiteral("Nabil Live"));
    EXPECT_EQ(facts.bookValue(), 250.0);
    EXPECT_EQ(facts.peRatio(), 16.2) << "a number in text reads";
    EXPECT_EQ(facts.listedShares(), 270500000.0);
    // The stock sets no share count of its own, so this and the listed shares both come from
    // totalListedShares in the document.
    EXPECT_EQ(facts.sharesOutstanding(), 270500000.0);
    EXPECT_EQ(facts.dividendPercent(), 15.5) << "the first dividend object, non-objects skipped";
    EXPECT_EQ(facts.listingDate(), QStringLiteral("1986-01-01"));
    EXPECT_EQ(document.recentDividends.size(), 2);

    // With neither source given, a getter returns an empty value, not a zero or an empty string.
    const CompareFacts none;
    EXPECT_FALSE(none.eps());
    EXPECT_FALSE(none.sector());
    // Here general is a number where an object is expected. Parsing still yields a usable
    // document, and its market capitalization is simply absent.
    StockDetail empty = StockDetail::fromJson(QJsonObject {{QStringLiteral("general"), 5}});
    const CompareFacts bare {&stock, &empty};
    EXPECT_FALSE(bare.dividendPercent()) << "no dividend entries";
    EXPECT_FALSE(bare.marketCap()) << "a malformed part is an empty part";
}

TEST(CompareFormat, MoneyChangePercentAndLargeNumbers)
{
    // Signs are chosen after rounding to two decimals, so -0.004 becomes +0.00. Units are chosen
    // after rounding too: 99,999 would round to 100.0 K, so it moves up to 1.00 L. Grouping takes
    // the last three digits, then pairs, as in 12,34,567.
    const struct {
        QString (*format)(double);
        double value;
        const char *text;
    } cases[] = {
        {CompareFormat::money, 1234.5, "Rs 1,234.50"},
        {CompareFormat::change, -12.5, "-Rs 12.50"},
        {CompareFormat::change, -0.004, "+Rs 0.00"},
        {CompareFormat::change, 12.5, "+Rs 12.50"},
        {CompareFormat::change, 0, "+Rs 0.00"},
        {CompareFormat::percentage, 1.234, "+1.23%"},
        {CompareFormat::percentage, -1.5, "-1.50%"},
        {CompareFormat::percentage, 0, "+0.00%"},
        {CompareFormat::percentage, 0.004, "+0.00%"},
        {CompareFormat::percentage, -0.004, "+0.00%"},
        // The shared money style: one decimal for thousands, none for a whole amount below.
        {CompareFormat::largeNumber, 999, "Rs 999"},
        {CompareFormat::largeNumber, 999.5, "Rs 999.50"},
        {CompareFormat::largeNumber, 1000, "Rs 1.0 K"},
        {CompareFormat::largeNumber, 99999, "Rs 1.00 L"},
        {CompareFormat::largeNumber, 100000, "Rs 1.00 L"},
        {CompareFormat::largeNumber, 12345678, "Rs 1.23 Cr"},
        {CompareFormat::largeCount, 270500000, "27.05 Cr"},
        {CompareFormat::largeCount, 999, "999"},
        {CompareFormat::whole, 1234567, "12,34,567"},
        {CompareFormat::money, -1234567.5, "-Rs 12,34,567.50"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.format(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(CompareFormat, TheToneFollowsTheShownFigure)
{
    // The tone uses the same rounding as the text: 0.005 rounds to 0.01 and is a gain, while 0.004
    // shows as 0.00 and stays secondary. Otherwise a figure shown as zero could be coloured.
    const struct {
        double value;
        const char *tone;
    } cases[] = {{12.5, "gain"}, {-12.5, "loss"}, {0, "secondary"}, {-0.004, "secondary"}, {0.004, "secondary"},
        {0.005, "gain"}};
    for (const auto &c : cases)
        EXPECT_EQ(CompareFormat::changeTone(c.value), QString::fromLatin1(c.tone)) << c.value;
}

TEST(CompareStocksBoard, ShareCountsCarryNoRupeeMark)
{
    CompareStocksBoard board;
    StockModel stock = liveStock();
    stock.sharesOutstanding = 270500000;
    // 1,500 gives 1.5 K, one decimal for thousands as with money, but without the Rs prefix.
    stock.listedSharesMerolagani = 1500;
    board.pickStock(0, stock);
    const auto table = tableOf(board);
    EXPECT_EQ(table.value(QStringLiteral("Shares Outstanding")).value(0), QStringLiteral("27.05 Cr"));
    EXPECT_EQ(table.value(QStringLiteral("Listed Shares")).value(0), QStringLiteral("1.5 K"));
}

TEST(CompareStocksBoard, OneSidePicked_TheOtherShowsDashesAndNotAvailable)
{
    CompareStocksBoard board;
    EXPECT_FALSE(board.hasAny());
    board.pickStock(0, liveStock());
    EXPECT_TRUE(board.hasAny());
    EXPECT_EQ(board.symbol1(), QStringLiteral("NABIL"));
    EXPECT_EQ(board.symbol2(), QString());
    // The row count is fixed with only one side filled, because missing values become placeholder
    // text instead of dropping the row.
    EXPECT_EQ(board.rows().size(), 37);
    const auto table = tableOf(board);
    // Two placeholders are in use: these trading rows show -- for an unpicked side, and the rows
    // in the next loop show N/A.
    for (const char *row : {"LTP", "Change", "Change %", "Pr. Close", "Open Price", "High Price", "Low Price",
             "Traded Qty", "Turnover", "Total Buy Qty", "Total Sell Qty"})
        EXPECT_EQ(table.value(QString::fromLatin1(row)).value(1), QStringLiteral("--")) << row;
    for (const char *row : {"52W High", "Total Trades", "P/E Ratio", "EPS", "Company", "Listed On"})
        EXPECT_EQ(table.value(QString::fromLatin1(row)).value(1), QStringLiteral("N/A")) << row;
    EXPECT_EQ(table.value(QStringLiteral("Total Trades")).value(0), QStringLiteral("N/A")) << "no live trade count";
    EXPECT_EQ(table.value(QStringLiteral("Traded Qty")).value(0), QStringLiteral("12,34,567"));
    // Comparing the whole list ties the tone to the left value: the zero change is secondary even
    // though the right side is empty.
    EXPECT_EQ(table.value(QStringLiteral("Change %")),
        (QStringList {QStringLiteral("+0.00%"), QStringLiteral("--"), QStringLiteral("secondary")}));
    EXPECT_EQ(table.value(QStringLiteral("Change")),
        (QStringList {QStringLiteral("-Rs 12.50"), QStringLiteral("--"), QStringLiteral("loss")}));

    board.pick(1, QVariant(QStringLiteral("not a stock")));
    EXPECT_EQ(board.symbol2(), QString()) << "anything but a stock leaves the side";
}
