/*
 * Checks the financials route against the market data it is served from and against the
 * fundamental and detail routes. The fixture picks a security out of the universe by position, and
 * the tests turn that position into a symbol and query the routes with it. The newest filing has
 * to repeat the scan's figures, so a change to rounding or to the choice of quarter in one route
 * shows up here as a mismatch with the other.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"

#include <QDate>
#include <QJsonArray>

#include <set>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class FinancialsRoutes : public ClosedMarketRoutes {
protected:
    // Gives a position in the universe's list, or -1 when nothing fits. A company has to earn
    // money to be chosen, because the P/E compared later exists only with positive earnings; a
    // debenture is taken whatever its earnings.
    int firstOf(bool debenture)
    {
        const auto &all = data().universe().securities();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool isDebenture
                = data().universe().sectorOf(all[i]).instrumentType == QLatin1String("Corporate Debenture");
            if (isDebenture == debenture && (debenture || all[i].eps > 0))
                return int(i);
        }
        return -1;
    }
};

} // namespace

TEST_F(FinancialsRoutes, UnknownSymbolIsNotFound_ADebentureFilesNothing)
{
    const HttpReply reply = send("GET", QStringLiteral("/api/stocks/NOSUCH/financials"));
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QStringLiteral("not_found")}}));

    const int bond = firstOf(true);
    // The check must come before the cast below, where -1 would become a huge unsigned index.
    ASSERT_GE(bond, 0);
    const QString symbol = data().universe().securities()[std::size_t(bond)].symbol;
    EXPECT_EQ(getJson(QStringLiteral("/api/stocks/%1/financials").arg(symbol))[u"entries"].toArray(), QJsonArray());
}

TEST_F(FinancialsRoutes, FourYearsNewestFirst_TheNewestIsTheScansFiling)
{
    const int index = firstOf(false);
    ASSERT_GE(index, 0);
    const Security &company = data().universe().securities()[std::size_t(index)];
    const QJsonArray entries
        = getJson(QStringLiteral("/api/stocks/%1/financials").arg(company.symbol.toLower()))[u"entries"].toArray();
    ASSERT_GE(entries.size(), 13) << "three finished years of four quarters and an annual report, and more";

    const QJsonObject scan = getJson(QStringLiteral("/api/fundamental/symbol/") + company.symbol);
    const QJsonObject newest = entries.first().toObject();
    const QString scanYear = scan[u"epsFiscalYear"].toString(); // "2081/82"
    EXPECT_EQ(newest[u"fiscalYearNepali"].toString(), QString(scanYear).replace(u'/', u'-'));
    const QStringList quarters {"First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter"};
    // The first character of the scan's quarter is dropped and the rest read as a number: 3 gives
    // index 2, "Third Quarter". An index outside the list yields an empty string from value()
    // instead of a crash.
    EXPECT_EQ(newest[u"quarter"].toString(), quarters.value(scan[u"epsQuarter"].toString().mid(1).toInt() - 1));
    EXPECT_EQ(newest[u"eps"], scan[u"eps"]);
    EXPECT_EQ(newest[u"peValue"], scan[u"pe"]);
    EXPECT_EQ(newest[u"netWorthPerShare"], scan[u"bvps"]);
    // The margin is 0.01 per listed share, so it grows with the company: ten million shares allow
    // a difference of 100,000.
    EXPECT_NEAR(newest[u"profitAmount"].toDouble(), scan[u"netProfitAnnual"].toDouble(), 0.01 * company.listedShares);

    const QJsonObject detail = getJson(QStringLiteral("/api/stocks/%1/detail").arg(company.symbol));
    std::set<QString> years;
    int annual = 0;
    // Dates are compared as ISO text, which sorts in date order; "9999" sorts after any four-digit
    // year before it, so the first entry passes.
    QString previous = QStringLiteral("9999");
    const QString today = data().days().back().toString(Qt::ISODate);
    for (const QJsonValue entry : entries) {
        years.insert(entry[u"fiscalYearNepali"].toString());
        annual += entry[u"quarter"] == QLatin1String("Annual") ? 1 : 0;
        const QString submitted = entry[u"submittedDate"].toString();
        EXPECT_TRUE(QDate::fromString(submitted, Qt::ISODate).isValid()) << submitted.toStdString();
        EXPECT_LT(submitted, previous) << "newest first, one filing a day at most";
        EXPECT_LE(submitted, today) << "nothing filed after the market day";
        previous = submitted;
        EXPECT_EQ(entry[u"paidUpCapital"], detail[u"general"][u"paidUpCapital"]);
        const bool isAnnual = entry[u"quarter"] == QLatin1String("Annual");
        EXPECT_EQ(entry[u"reportType"].toString(), isAnnual ? "Annual Report" : "Quarterly Report");
    }
    EXPECT_EQ(years.size(), 4u);
    EXPECT_EQ(annual, 3) << "the years that have ended";
}
