/*
 * Checks how portfolios, transactions and holdings are read from stored maps and written back. The
 * current time is passed in, so a missing date has a predictable result. Optional keys fall back
 * to defaults, while a required key that is absent, or a value of the wrong kind, raises an error
 * naming the record and the key. Several tests start from transactionDocument() and change one
 * key, so a failure points at that key.
 */
#include "market/models/portfoliorecords.h"

#include "core/firebase/timestamp.h"
#include "market/models/jsonreaderror.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QDateTime Now = QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);

Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The optional keys and the date are left out on purpose, as the defaults test relies on their
// absence. The price is a double, so it also exercises the conversion to Decimal.
QVariantMap transactionDocument()
{
    return {{"id", "t1"}, {"symbol", "NABIL"}, {"portfolioId", "p1"}, {"type", "buy"}, {"units", 10}, {"price", 501.9}};
}

// An empty result means the read succeeded. The callers look for a name inside the message, so a
// read that should have failed also fails their check.
QString readFailure(const std::function<void()> &read)
{
    try {
        read();
    } catch (const JsonReadError &error) {
        return error.message();
    }
    return {};
}

} // namespace

TEST(PortfolioRecords, APortfolioWithOnlyANameAndAPendingTime_ReadsWithItsDefaults)
{
    // A pending server time reads back as no value at all.
    const Portfolio p = Portfolio::fromJson({{"id", "p1"}, {"name", "Long term"}, {"createdAt", QVariant()}}, Now);
    EXPECT_EQ(p.type, PortfolioType::Real);
    EXPECT_FALSE(p.isDefault);
    EXPECT_EQ(p.virtualCapital, Decimal());
    EXPECT_EQ(p.virtualBalance, Decimal());
    EXPECT_EQ(p.colorValue, 0xFF009E72u);
    EXPECT_EQ(p.createdAt, Now);
    // An empty name is accepted; only a missing one is refused. The colour 4278230642.9 loses its
    // fraction and gives 0xFF009E72.
    EXPECT_EQ(
        Portfolio::fromJson({{"id", "p"}, {"name", ""}, {"colorValue", 4278230642.9}}, Now).colorValue, 0xFF009E72u)
        << "a real colour is cut to its integer part";
}

TEST(PortfolioRecords, ATransactionReadsItsDefaults_AndItsNumbersExactly)
{
    const StockTransaction t = StockTransaction::fromJson(transactionDocument(), Now);
    EXPECT_EQ(t.units, dec("10"));
    EXPECT_EQ(t.price, dec("501.9")) << "a stored double reads as its shortest text";
    EXPECT_EQ(t.cgtRate, dec("0.075"));
    EXPECT_EQ(t.commission, Decimal());
    EXPECT_EQ(t.reason, QString());
    EXPECT_FALSE(t.source);
    EXPECT_FALSE(t.customWacc);
    EXPECT_EQ(t.date, Now);

    QVariantMap nullSource = transactionDocument();
    // This variant is valid but holds a null, unlike the invalid QVariant() used elsewhere; both
    // mean that there is no value.
    nullSource["source"] = QVariant::fromValue(nullptr);
    EXPECT_FALSE(StockTransaction::fromJson(nullSource, Now).source);
}

TEST(PortfolioRecords, TheDateRule)
{
    // Absent values and values of an unsupported kind, such as a boolean, fall back to the given
    // time. A text is different: it must parse, and an unreadable one is an error, as the failure
    // table shows with "yesterday".
    const struct {
        QVariant date;
        QDateTime expected;
    } cases[] = {
        {QVariant(qint64(0)), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)},
        {QVariant(true), Now},
        {QVariant(), Now},
        {QVariant::fromValue(Timestamp(1700000000, 0)), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)},
        {QVariant(QStringLiteral("2024-05-01T10:15:00Z")), QDateTime(QDate(2024, 5, 1), QTime(10, 15), Qt::UTC)},
    };
    for (const auto &c : cases) {
        QVariantMap json = transactionDocument();
        json["date"] = c.date;
        // Comparing milliseconds checks the instant alone, so the time zone a date is held in does
        // not matter.
        EXPECT_EQ(StockTransaction::fromJson(json, Now).date.toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch())
            << c.date.toString().toStdString();
    }
}

TEST(PortfolioRecords, ReadsFailNamingTheRecordAndTheKey)
{
    // Being optional does not excuse a bad value: an unknown source is refused, although a missing
    // or null one is fine. Units sent as text are refused too.
    const struct {
        const char *key;
        QVariant value;
    } cases[] = {
        {"type", QStringLiteral("transfer")},
        {"type", QVariant()},
        {"units", QStringLiteral("10")},
        {"price", QVariant()},
        {"symbol", 5},
        {"date", QStringLiteral("yesterday")},
        {"source", QStringLiteral("gift")},
    };
    for (const auto &c : cases) {
        QVariantMap json = transactionDocument();
        json[QString::fromLatin1(c.key)] = c.value;
        const QString failure = readFailure([&] { StockTransaction::fromJson(json, Now); });
        EXPECT_TRUE(failure.contains(QStringLiteral("_StockTransaction")) && failure.contains(QLatin1String(c.key)))
            << c.key << ": " << failure.toStdString();
    }
    EXPECT_TRUE(readFailure([] {
        PortfolioItem::fromJson({{"symbol", "A"}, {"name", "A"}});
    }).contains(QStringLiteral("_PortfolioItem")));
    EXPECT_TRUE(readFailure([] { Portfolio::fromJson({{"id", "p"}}, Now); }).contains(QStringLiteral("_Portfolio")));
}

TEST(PortfolioRecords, JsonFormsRoundTrip_AndHoldingsWriteOnlyTheirStoredKeys)
{
    StockTransaction t = StockTransaction::fromJson(transactionDocument(), Now);
    t.source = TransactionSource::Ipo;
    t.customWacc = dec("480.25");
    t.commission = dec("35.17");
    const QVariantMap json = t.toJson();
    EXPECT_EQ(json.value("source"), QStringLiteral("ipo"));
    EXPECT_EQ(StockTransaction::fromJson(json, Now), t);
    // isNull() holds both for a key that is left out and for one stored as null, so either form of
    // an unset cost passes.
    EXPECT_TRUE(StockTransaction::fromJson(transactionDocument(), Now).toJson().value("customWacc").isNull());

    PortfolioItem item = PortfolioItem::fromJson(
        {{"symbol", "NABIL"}, {"name", "NABIL"}, {"portfolioId", "p1"}, {"currentUnits", 10}, {"investment", 5054.17}});
    // These two are set so that the check below can show that they stay out of the stored map:
    // market values belong to the moment, and a stored copy would go stale.
    item.lastTradedPrice = dec("520");
    item.currentValue = dec("5200");
    const QVariantMap stored = item.toJson();
    EXPECT_EQ(stored.size(), 10);
    EXPECT_FALSE(stored.contains("lastTradedPrice"));
    // 5054.17 passes through storage and must come back exact, with no binary rounding tail.
    EXPECT_EQ(PortfolioItem::fromJson(stored).investment, dec("5054.17"));

    // The colour has its top byte set and does not fit a signed 32-bit integer, so it is passed
    // and must be kept as a wider number.
    Portfolio p = Portfolio::fromJson({{"id", "p1"}, {"name", "Paper"}, {"type", "paper"}, {"isDefault", true},
                                          {"virtualCapital", 1000000}, {"colorValue", 0xFF3B82F6LL}},
        Now);
    EXPECT_EQ(Portfolio::fromJson(p.toJson(), Now), p);
    EXPECT_EQ(p.toString().left(30), QStringLiteral("Portfolio(id: p1, name: Paper,"));
}

TEST(PortfolioRecords, ColourAndTextForms)
{
    Portfolio p;
    // The value is laid out as alpha, red, green, blue from the top byte down: 0x80 is alpha 128
    // and 0xFF is red 255. Reading alpha from the low byte would give 0.
    p.colorValue = 0x80FF0000;
    const QColor c = p.color();
    EXPECT_EQ(c.red(), 255);
    EXPECT_EQ(c.green(), 0);
    EXPECT_EQ(c.blue(), 0);
    EXPECT_EQ(c.alpha(), 128);
    EXPECT_EQ(textForm(TransactionType::Buy), QStringLiteral("TransactionType.buy"));
    EXPECT_EQ(textForm(PortfolioType::Paper), QStringLiteral("PortfolioType.paper"));
    EXPECT_EQ(textForm(TransactionSource::Ipo), QStringLiteral("TransactionSource.ipo"));
    // Units and price must print in their shortest form, 10 and 501.9, with no padding zeros.
    EXPECT_TRUE(StockTransaction::fromJson(transactionDocument(), Now)
                    .toString()
                    .startsWith(QStringLiteral("StockTransaction(id: t1, symbol: NABIL, portfolioId: p1, type: "
                                               "TransactionType.buy, units: 10, price: 501.9,")));
    EXPECT_EQ(PortfolioSummary().toJson().size(), 13);
}
