/*
 * Adds two calls to the function registry, one for a share's order book and one for its news, both
 * answering in JSON. A call resolves the symbol to a security index, then either refuses or builds
 * the reply from the market service. The book is made up from the current quote and a seeded
 * random source, while the news is a reshaping of the company's events. Nothing is stored between
 * calls.
 */
#include "standin/market/stockbookfunctions.h"

#include "standin/core/functionregistry.h"
#include "standin/market/companyevents.h"
#include "standin/market/dividendhistory.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

constexpr int DepthLevels = 8;

// Shares the success key with the good replies, so a caller can test that one field before looking
// for data or error.
QJsonObject refusal(const QString &message)
{
    return {{QStringLiteral("success"), false}, {QStringLiteral("error"), message}};
}

// Spaces around the symbol are ignored, and data that is no object yields an empty text. Callers
// must check for a negative index before using the result.
int securityOfCall(MarketService &market, const QJsonValue &data)
{
    return market.data().universe().indexOfSymbol(data[QLatin1String("symbol")].toString().trimmed());
}

// The exchange's tick: ten paisa, wider for dear shares so that eight levels
// spread visibly.
double tickOf(double price)
{
    // A price of 1234 gives 1.2 and one of 300 gives 0.3; at 40 the rounding gives 0, which the
    // lower bound lifts to 0.1.
    return std::max(0.1, std::round(price * 0.001 * 10) / 10);
}

// The side is sent in three forms, all set from the one flag so they cannot disagree. The price is
// rounded to one decimal, matching the tick.
QJsonObject level(bool buy, double price, qint64 orders, qint64 quantity, int stockId)
{
    return {{QStringLiteral("buy"), buy}, {QStringLiteral("isBuy"), buy ? 1 : 0},
        {QStringLiteral("orderBookOrderPrice"), std::round(price * 10) / 10}, {QStringLiteral("orderCount"), orders},
        {QStringLiteral("quantity"), quantity}, {QStringLiteral("sell"), !buy}, {QStringLiteral("stockId"), stockId}};
}

// Eight levels a side, best first: bids below the last price, asks above.
// The totals (the whole book, more than the levels shown) lean to the buy
// side on a rising day and to the sell side on a falling one.
QJsonObject marketDepth(MarketService &market, int security)
{
    MarketData &data = market.data();
    const Security &company = data.universe().securities()[std::size_t(security)];
    QJsonArray buys, sells;
    qint64 totalBuy = 0, totalSell = 0;
    // With the market closed the reply still succeeds, with empty lists and zero totals.
    if (market.isOpen()) {
        const Quote quote = market.quote(security);
        // The lean follows the move the quote shows (two decimals): a stock
        // shown unchanged has an even book, any shown move a leaning one.
        const double buyShare = std::clamp(0.5 + round2(quote.percentChange()) / 20, 0.1, 0.9);
        // A rise of 4 % makes the buy share 0.7; from 8 % either way it stops at 0.9 or 0.1. A
        // book of 3000 then splits into 2100 to buy and 900 to sell, the second found by
        // subtraction so that the two add up exactly.
        const qint64 book = std::max<qint64>(2000, quote.volume / 3);
        totalBuy = qint64(std::llround(double(book) * buyShare));
        totalSell = book - totalBuy;
        // Seeded by data seed, symbol and session minute, so the draws do not depend on earlier
        // calls. Both sides share the generator, which makes their order below part of the result.
        MarketRandom random(MarketRandom::derive(
            data.seed(), company.symbol + QStringLiteral("/depth"), std::uint64_t(market.sessionMinute())));
        const double tick = tickOf(quote.ltp);
        const auto side = [&](bool buy, qint64 total, QJsonArray &levels) {
            qint64 left = total * 3 / 5; // the rest sits beyond the levels shown
            for (int k = 0; k < DepthLevels; ++k) {
                // A level takes 15 to 30 % of what is left and the last takes the remainder. Of a
                // total of 2100, 1260 are spread and the first level gets between 189 and 378. The
                // minimum of 10 can exceed what is left, hence the floor of zero on the next line.
                const qint64 quantity = std::max<qint64>(
                    10, k == DepthLevels - 1 ? left : qint64(double(left) * random.uniform(0.15, 0.3)));
                left = std::max<qint64>(0, left - quantity);
                const qint64 orders = std::max<qint64>(1, quantity / std::max(10, 40 + random.below(200)));
                // At a last price of 500 and a tick of 0.5, bids run from 500 down to 496.5 and
                // asks from 500.5 up to 504. For very cheap shares the lower bids would reach
                // zero, so the price is held at one tick or more.
                const double price = buy ? quote.ltp - tick * k : quote.ltp + tick * (k + 1);
                levels.append(level(buy, std::max(tick, price), orders, quantity, company.id));
            }
        };
        side(true, totalBuy, buys);
        side(false, totalSell, sells);
    }
    return {{QStringLiteral("success"), true},
        {QStringLiteral("data"),
            QJsonObject {{QStringLiteral("symbol"), company.symbol}, {QStringLiteral("buyMarketDepthList"), buys},
                {QStringLiteral("sellMarketDepthList"), sells}, {QStringLiteral("totalBuyQty"), totalBuy},
                {QStringLiteral("totalSellQty"), totalSell}}}};
}

QJsonObject newsEntry(int id, const QString &type, const QString &headline, const QString &body, const QDate &date)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("newsType"), type},
        {QStringLiteral("newsSource"), QStringLiteral(" NEPSE ")}, {QStringLiteral("headline"), headline},
        {QStringLiteral("body"), body}, {QStringLiteral("submittedDate"), date.toString(Qt::ISODate)},
        {QStringLiteral("modifiedDate"), QDateTime(date, QTime(10, 30), Qt::UTC).toString(Qt::ISODate)},
        {QStringLiteral("pdfPath"), QJsonValue::Null}};
}

// The switch has no default, so compilers can warn when a kind is added without a case; a value
// outside the cases is sent as Others.
QString newsTypeOf(CompanyEvent::Kind kind)
{
    switch (kind) {
    case CompanyEvent::Kind::dividend: return QStringLiteral("Dividend");
    case CompanyEvent::Kind::meeting: return QStringLiteral("AGM");
    case CompanyEvent::Kind::report: return QStringLiteral("Financial Report");
    case CompanyEvent::Kind::otherReport: return QStringLiteral("Others");
    }
    return QStringLiteral("Others");
}

QJsonObject companyNews(MarketService &market, int security)
{
    const Security &company = market.data().universe().securities()[std::size_t(security)];
    // Ids count up from the company's own block: company 12 gets 1201, 1202 and so on. They stay
    // distinct between companies for up to 100 events each, and follow the position in the list,
    // not the event itself.
    int id = company.id * 100;
    QJsonArray news;
    for (const CompanyEvent &event : companyEvents(market, security))
        news.append(newsEntry(++id, newsTypeOf(event.kind), event.headline, event.body, event.date));
    return {{QStringLiteral("success"), true}, {QStringLiteral("data"), QJsonObject {{QStringLiteral("news"), news}}}};
}

} // namespace

void addStockBookFunctions(FunctionRegistry &registry, MarketService &market)
{
    // The handlers copy this pointer, so the market service must outlive the registry's use of
    // them.
    MarketService *m = &market;
    registry.add(QStringLiteral("get_market_depth"), [m](const QJsonValue &data, const std::optional<AuthClaims> &) {
        const int security = securityOfCall(*m, data);
        return QJsonValue(security < 0 ? refusal(QStringLiteral("Unknown symbol")) : marketDepth(*m, security));
    });
    registry.add(QStringLiteral("get_company_news"), [m](const QJsonValue &data, const std::optional<AuthClaims> &) {
        const int security = securityOfCall(*m, data);
        return QJsonValue(security < 0 ? refusal(QStringLiteral("Unknown symbol")) : companyNews(*m, security));
    });
}

} // namespace tessaron::standin
