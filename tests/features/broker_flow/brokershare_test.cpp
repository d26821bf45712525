/*
 * Checks the texts and numbers that a list of top brokers or top stocks is shared with:
 * quantities, labels, titles, the data's day, the content key, the plain-text summary and the bar
 * sizes. The functions under test are called with plain values, and the tests share no state. Rows
 * come from two helpers, one for a single row and one for a ranked list with predictable numbers.
 * The expected strings are written out in full, so a change of wording, spacing or rounding in the
 * shared text fails here.
 */
#include "features/broker_flow/brokershare.h"
#include "market/models/brokerstockentry.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::brokershare;

namespace {

// In a broker row the symbol holds the broker's name and the sector its number; in a stock row
// they are the stock's symbol and its sector. The amount defaults to 0, which the summary prints
// as "Rs N/A".
BrokerStockEntry row(QString symbol, QString sector, qint64 qty, double amount = 0)
{
    BrokerStockEntry entry;
    entry.symbol = std::move(symbol);
    entry.sector = std::move(sector);
    entry.qty = qty;
    entry.amount = amount;
    return entry;
}

// Quantities fall by 1000 a row: ranked(25) runs from S1 with 25000 to S25 with 1000. The sector
// stays empty, so a row's broker label is just its symbol.
QList<BrokerStockEntry> ranked(int count)
{
    QList<BrokerStockEntry> rows;
    for (int i = 0; i < count; ++i)
        rows.append(row(QStringLiteral("S%1").arg(i + 1), QString(), 1000 * (count - i), 5000));
    return rows;
}

// The unit is chosen after rounding: 99999 would read "100.0 K" and 9999999 "100.00 L", so both
// move up to the next unit. The smallest qint64 has no positive counterpart in 64 bits, so
// negating it as an integer would overflow; its crores also show the Indian grouping, three digits
// and then pairs.
TEST(BrokerShare, QuantitiesAreWrittenOfTheirAbsoluteValue)
{
    const struct {
        qint64 quantity;
        const char *text;
    } cases[] = {
        {0, "0"},
        {700, "700"},
        {-999, "999"},
        {1000, "1.0 K"},
        {-12345, "12.3 K"},
        {99999, "1.00 L"},
        {100000, "1.00 L"},
        {-1500000, "15.00 L"},
        {9999999, "1.00 Cr"},
        {10000000, "1.00 Cr"},
        {-250000000, "25.00 Cr"},
        {std::numeric_limits<qint64>::min(), "9,22,33,72,03,685.48 Cr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qty(c.quantity), QString::fromUtf8(c.text)) << c.quantity;
}

// A name equal to the number is not repeated, and a blank name without a number becomes a dash.
// Without a number the short label is the first eight characters of the name, so "Example " keeps
// its trailing space.
TEST(BrokerShare, BrokerLabelsFromTheNumberAndTheName)
{
    const struct {
        const char *symbol;
        const char *sector;
        const char *label;
        const char *shortLabel;
    } cases[] = {
        {"Example Capital", "58", "Broker 58 · Example Capital", "B58"},
        {"  Example Capital ", "#58", "Broker 58 · Example Capital", "B58"}, // only the digits count
        {"58", "58", "Broker 58", "B58"},
        {"", "58", "Broker 58", "B58"},
        {"Example Capital Markets", "", "Example Capital Markets", "Example "},
        {"Short", "", "Short", "Short"},
        {"", "", "—", "—"},
        {"   ", "no number", "—", "—"},
    };
    for (const auto &c : cases) {
        const auto entry = row(QString::fromUtf8(c.symbol), QString::fromUtf8(c.sector), 0);
        EXPECT_EQ(brokerLabel(entry), QString::fromUtf8(c.label)) << c.symbol << "/" << c.sector;
        EXPECT_EQ(brokerShort(entry), QString::fromUtf8(c.shortLabel)) << c.symbol << "/" << c.sector;
    }
    // The sector of a stock row is a real sector name, and it must not leak into the label.
    const auto stock = row(QStringLiteral("NABIL"), QStringLiteral("Commercial Banks"), 0);
    EXPECT_EQ(rowLabel(stock, BrokerRowSubject::Stock), QStringLiteral("NABIL")) << "a stock row is its symbol";
}

// The wording depends on both arguments: broker rows give people ("Top Buyers"), stock rows give
// deals ("Top Buys").
TEST(BrokerShare, TitlesOfEachSide)
{
    const struct {
        BrokerFlow flow;
        BrokerRowSubject subject;
        const char *title;
    } cases[] = {
        {BrokerFlow::Buy, BrokerRowSubject::Broker, "Top Buyers · NABIL"},
        {BrokerFlow::Holding, BrokerRowSubject::Broker, "Top Holders · NABIL"},
        {BrokerFlow::Sell, BrokerRowSubject::Broker, "Top Sellers · NABIL"},
        {BrokerFlow::Buy, BrokerRowSubject::Stock, "Top Buys · NABIL"},
        {BrokerFlow::Holding, BrokerRowSubject::Stock, "Top Holdings · NABIL"},
        {BrokerFlow::Sell, BrokerRowSubject::Stock, "Top Sells · NABIL"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(title(c.flow, c.subject, QStringLiteral("NABIL")), QString::fromUtf8(c.title));
}

// The data's day is Nepal's: 20:00 UTC is already the next morning there.
TEST(BrokerShare, TheDataDayIsNepalsWhateverTheZoneOfTheInstant)
{
    const QDateTime lateUtc(QDate(2025, 12, 4), QTime(20, 0), Qt::UTC);
    EXPECT_EQ(dataDate(lateUtc), QStringLiteral("Dec 05, 2025"));
    // The same instant reads 15:00 on Dec 4 in New York. The date has to follow the instant, not
    // the zone the QDateTime carries.
    EXPECT_EQ(dataDate(lateUtc.toTimeZone(QTimeZone("America/New_York"))), QStringLiteral("Dec 05, 2025"));
    // Nepal is 5:45 ahead of UTC, so the date turns at 18:15 UTC; this is the last minute before
    // it.
    const QDateTime earlyUtc(QDate(2025, 12, 4), QTime(18, 14), Qt::UTC);
    EXPECT_EQ(dataDate(earlyUtc), QStringLiteral("Dec 04, 2025")) << "23:59 in Nepal";
}

TEST(BrokerShare, TheKeyNamesTheFirstTenRowsAndChangesWithEveryInput)
{
    const auto rows = ranked(25);
    const QDateTime day(QDate(2025, 12, 4), QTime(9, 15), Qt::UTC);
    const QString key = contentKey(
        BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NABIL"), QStringLiteral("1 Day"), day, rows);
    EXPECT_TRUE(key.startsWith(
        QStringLiteral("broker|broker|buy|NABIL|1 Day|%1|S1:25000,S2:24000,").arg(day.toMSecsSinceEpoch())))
        << key.toStdString();
    // The tenth row has index 9, hence 1000 * (25 - 9) = 16000. The check also shows that no comma
    // follows the last row.
    EXPECT_TRUE(key.endsWith(QStringLiteral("S10:16000"))) << "ten rows, no more";
    // Without a day the key holds 0, and without rows it ends at the last bar.
    EXPECT_EQ(contentKey(BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NABIL"), QStringLiteral("1 Day"),
                  std::nullopt, {}),
        QStringLiteral("broker|broker|buy|NABIL|1 Day|0|"));

    // Index 9 is the last row that counts, so this guards the edge of the ten.
    auto changedQty = rows;
    changedQty[9].qty = 1;
    // Each key differs from the first in one input only, so an input left out of the key makes its
    // own comparison fail.
    const QStringList others {
        contentKey(
            BrokerFlow::Sell, BrokerRowSubject::Broker, QStringLiteral("NABIL"), QStringLiteral("1 Day"), day, rows),
        contentKey(
            BrokerFlow::Buy, BrokerRowSubject::Stock, QStringLiteral("NABIL"), QStringLiteral("1 Day"), day, rows),
        contentKey(
            BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NICA"), QStringLiteral("1 Day"), day, rows),
        contentKey(
            BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NABIL"), QStringLiteral("1 Week"), day, rows),
        contentKey(BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NABIL"), QStringLiteral("1 Day"),
            day.addDays(1), rows),
        contentKey(BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NABIL"), QStringLiteral("1 Day"), day,
            changedQty),
    };
    for (const auto &other : others)
        EXPECT_NE(other, key) << other.toStdString();
    auto changedBeyondTen = rows;
    changedBeyondTen[12].qty = 1;
    EXPECT_EQ(contentKey(BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NABIL"), QStringLiteral("1 Day"),
                  day, changedBeyondTen),
        key)
        << "rows beyond the tenth are not in the picture";
}

TEST(BrokerShare, TheSummaryListsTenRowsAndTheNepalDay)
{
    QList<BrokerStockEntry> rows = ranked(25);
    // A negative quantity with a positive amount: the line must show 15.00 L without a sign.
    rows[0] = row(QStringLiteral("Example Capital"), QStringLiteral("58"), -1500000, 25000000);
    // The summary is plain text, so markup in a name has to come through unchanged, neither
    // escaped nor dropped.
    rows[1] = row(QStringLiteral("<b>Bold</b>"), QStringLiteral(""), 950, 0);
    const QDateTime day(QDate(2025, 12, 4), QTime(20, 0), Qt::UTC);
    const QStringList lines = summary(BrokerFlow::Buy, BrokerRowSubject::Broker, QStringLiteral("NABIL"), rows, day,
        QStringLiteral("https://example.invalid"))
                                  .split(QLatin1Char('\n'));
    // One title, ten rows, then a blank line with the date and a blank line with the link.
    ASSERT_EQ(lines.size(), 1 + 10 + 2 + 2);
    EXPECT_EQ(lines[0], QStringLiteral("Top Buyers · NABIL · NEPSE"));
    EXPECT_EQ(lines[1], QStringLiteral("1. Broker 58 · Example Capital  15.00 L  Rs 2.50 Cr"));
    EXPECT_EQ(lines[2], QStringLiteral("2. <b>Bold</b>  950  Rs N/A")) << "a zero amount is N/A";
    EXPECT_EQ(lines[3], QStringLiteral("3. S3  23.0 K  Rs 5.0 K")) << "a share count has no \"Rs\", an amount has";
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("10. S10  "))) << lines[10].toStdString();
    EXPECT_EQ(lines[11], QString());
    // The day is 20:00 UTC on Dec 4, so the summary must use the same Nepal date as dataDate.
    EXPECT_EQ(lines[12], QStringLiteral("Data as of Dec 05, 2025"));
    EXPECT_EQ(lines[13], QString());
    EXPECT_EQ(lines[14], QStringLiteral("NEPSE broker insights on Tessaron \U0001F449 https://example.invalid"));

    // With no day the date line goes together with its blank line, which leaves title, blank and
    // link.
    const QStringList empty = summary(
        BrokerFlow::Sell, BrokerRowSubject::Stock, QStringLiteral("Example"), {}, std::nullopt, QStringLiteral("L"))
                                  .split(QLatin1Char('\n'));
    EXPECT_EQ(
        empty, (QStringList {"Top Sells · Example · NEPSE", "", "NEPSE broker insights on Tessaron \U0001F449 L"}));
}

TEST(BrokerShare, BarsScaleToTheLargestAbsoluteQuantityAndFade)
{
    // The largest absolute quantity is 2000, so -2000 fills the bar and 1000 fills half of it.
    const QList<BrokerStockEntry> rows {row("A", "", -2000), row("B", "", 1000), row("C", "", 0)};
    EXPECT_EQ(barFractions(rows), (QList<double> {1.0, 0.5, 0.0}));
    EXPECT_EQ(barFractions({row("A", "", 0), row("B", "", 0)}), (QList<double> {0.0, 0.0})) << "no division by zero";

    // The first bar is solid. After it the values fit 0.45 - 0.02 * index, as in 0.45 - 0.10 =
    // 0.35 at index 5; index 20 would give 0.05 and is held at 0.15.
    const struct {
        int index;
        double opacity;
    } cases[] = {{0, 1.0}, {1, 0.43}, {5, 0.35}, {9, 0.27}, {20, 0.15}};
    for (const auto &c : cases)
        EXPECT_NEAR(barOpacity(c.index), c.opacity, 1e-9) << c.index;
}

} // namespace
