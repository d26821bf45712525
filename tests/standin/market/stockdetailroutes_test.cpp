/*
 * Compares the detail reply of one stock with the sources it should agree with: the security's own
 * record, the market's quote and the corporate actions route. The stock is not fixed but searched
 * for, so that the dividend part has something to compare. Some figures are recomputed from
 * shares, price and earnings, while others are only held to an order, such as a year's low lying
 * at or under the price.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"

#include <QJsonArray>

#include <cmath>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class StockDetailRoutes : public ClosedMarketRoutes {
protected:
    // The first ordinary equity that declared a dividend in the served years.
    int dividendPayer()
    {
        // The index returned is a position in securities() and is passed to market->quote() as
        // well, so both must count in the same order.
        const auto &all = data().universe().securities();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QString path = QStringLiteral("/api/stocks/%1/corporate-actions?limit=50").arg(all[i].symbol);
            for (const QJsonValue entry : getJson(path)[u"entries"].toArray()) {
                if (entry[u"kind"] == QLatin1String("dividend"))
                    return int(i);
            }
        }
        // No dividend anywhere gives -1, which the caller has to rule out before using it as an
        // index.
        return -1;
    }
};

} // namespace

TEST_F(StockDetailRoutes, UnknownSymbolIsNotFound)
{
    const HttpReply reply = send("GET", QStringLiteral("/api/stocks/NOSUCH/detail"));
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QStringLiteral("not_found")}}))
        << reply.body.toStdString();
}

TEST_F(StockDetailRoutes, DetailAgreesWithTheQuote_TheSecurityAndItsCorporateActions)
{
    const int index = dividendPayer();
    // Must come before the cast below: -1 as a std::size_t would be a huge index.
    ASSERT_GE(index, 0);
    const Security &company = data().universe().securities()[std::size_t(index)];
    const QJsonObject detail = getJson(QStringLiteral("/api/stocks/%1/detail").arg(company.symbol.toLower()));
    EXPECT_EQ(detail[u"symbol"].toString(), company.symbol) << "the symbol is upper-cased";

    // Read separately from the detail reply, so the comparisons below hold only while the quote
    // does not move between the two.
    const Quote quote = market->quote(index);
    EXPECT_EQ(detail[u"today"][u"totalTrades"].toInteger(), quote.trades);

    const QJsonObject general = detail[u"general"].toObject();
    EXPECT_EQ(general[u"companyName"].toString(), company.companyName);
    EXPECT_EQ(general[u"sector"].toString(), data().universe().sectorOf(company).name);
    // 1,000 listed shares would give a paid-up capital of 100,000.
    EXPECT_EQ(general[u"paidUpCapital"].toDouble(), double(company.listedShares) * 100);
    EXPECT_NEAR(general[u"marketCapitalization"].toDouble(), double(company.listedShares) * quote.ltp, 0.01);
    EXPECT_LE(general[u"fiftyTwoWeekLow"].toDouble(), quote.ltp);
    EXPECT_GE(general[u"fiftyTwoWeekHigh"].toDouble(), quote.ltp);
    // An average cannot lie outside the lowest and highest price of the days it covers, so these
    // two hold as long as the 120 and 180 days fall within the 52 weeks.
    EXPECT_LE(general[u"fiftyTwoWeekLow"].toDouble(), general[u"average120Days"].toDouble());
    EXPECT_GE(general[u"fiftyTwoWeekHigh"].toDouble(), general[u"average180Days"].toDouble());
    const QDate listedOn = QDate::fromString(general[u"listingDate"].toString(), Qt::ISODate);
    // Checked by itself because addYears keeps an invalid date invalid, and two invalid dates
    // would pass the next comparison as equal.
    EXPECT_TRUE(listedOn.isValid());
    EXPECT_EQ(QDate::fromString(general[u"unlockingDate"].toString(), Qt::ISODate), listedOn.addYears(3));
    EXPECT_EQ(general[u"fiftyTwoWeekHighAdj"], general[u"fiftyTwoWeekHigh"]);
    EXPECT_EQ(general[u"fiftyTwoWeekLowAdj"], general[u"fiftyTwoWeekLow"]);
    // The all-time range has to enclose the 52-week range; equality is allowed for a stock whose
    // extremes are recent.
    EXPECT_GE(general[u"allTimeHigh"].toDouble(), general[u"fiftyTwoWeekHigh"].toDouble());
    EXPECT_LE(general[u"allTimeLow"].toDouble(), general[u"fiftyTwoWeekLow"].toDouble());
    EXPECT_GT(general[u"allTimeLow"].toDouble(), 0);

    const QJsonObject ownership = detail[u"ownership"].toObject();
    EXPECT_EQ(ownership[u"totalListedShares"].toDouble(), double(company.listedShares));
    EXPECT_EQ(
        ownership[u"publicShares"].toDouble() + ownership[u"promoterShares"].toDouble(), double(company.listedShares));
    // Two shares each rounded to two decimals can miss 100 by 0.01: 33.335 and 66.665 may be shown
    // as 33.34 and 66.67. The extra 0.001 absorbs floating-point error.
    EXPECT_NEAR(ownership[u"publicPercentage"].toDouble() + ownership[u"promoterPercentage"].toDouble(), 100, 0.011);
    EXPECT_NEAR(
        general[u"marketCapitalizationFloat"].toDouble(), ownership[u"publicShares"].toDouble() * quote.ltp, 0.01)
        << "the float is the public's part";

    const QJsonObject performance = detail[u"performance"].toObject();
    EXPECT_NEAR(performance[u"eps"].toDouble(), company.eps, 0.005);
    // The ratio is recomputed only for positive earnings, which also keeps zero out of the
    // division.
    if (company.eps > 0) {
        EXPECT_NEAR(performance[u"peRatio"].toDouble(), quote.ltp / company.eps, 0.01);
    }

    // The dividends are the corporate actions' dividends, newest first.
    QJsonArray served;
    const QString actions = QStringLiteral("/api/stocks/%1/corporate-actions?limit=50").arg(company.symbol);
    for (const QJsonValue entry : getJson(actions)[u"entries"].toArray()) {
        if (entry[u"kind"] != QLatin1String("dividend"))
            continue;
        QJsonObject dividend = entry.toObject();
        // Removed because objects are equal only if their keys match too, and the detail's
        // dividends are expected without a kind.
        dividend.remove(QStringLiteral("kind"));
        served.append(dividend);
    }
    // Without this, an empty list on both sides would pass as agreement.
    ASSERT_FALSE(served.isEmpty());
    EXPECT_EQ(detail[u"recentDividends"].toArray(), served);
}
