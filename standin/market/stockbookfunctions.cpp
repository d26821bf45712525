#include "standin/market/stockbookfunctions.h"

#include "standin/core/functionregistry.h"
#include "standin/market/dividendhistory.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

constexpr int DepthLevels = 8;

QJsonObject refusal(const QString &message)
{
    return {{QStringLiteral("success"), false}, {QStringLiteral("error"), message}};
}

int securityOfCall(MarketService &market, const QJsonValue &data)
{
    return market.data().universe().indexOfSymbol(data[QLatin1String("symbol")].toString().trimmed());
}

// The exchange's tick: ten paisa, wider for dear shares so that eight levels
// spread visibly.
double tickOf(double price)
{
    return std::max(0.1, std::round(price * 0.001 * 10) / 10);
}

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
    if (market.isOpen()) {
        const Quote quote = market.quote(security);
        const double buyShare = std::clamp(0.5 + quote.percentChange() / 20, 0.1, 0.9);
        const qint64 book = std::max<qint64>(2000, quote.volume / 3);
        totalBuy = qint64(std::llround(double(book) * buyShare));
        totalSell = book - totalBuy;
        MarketRandom random(MarketRandom::derive(
            data.seed(), company.symbol + QStringLiteral("/depth"), std::uint64_t(market.sessionMinute())));
        const double tick = tickOf(quote.ltp);
        const auto side = [&](bool buy, qint64 total, QJsonArray &levels) {
            qint64 left = total * 3 / 5; // the rest sits beyond the levels shown
            for (int k = 0; k < DepthLevels; ++k) {
                const qint64 quantity = std::max<qint64>(
                    10, k == DepthLevels - 1 ? left : qint64(double(left) * random.uniform(0.15, 0.3)));
                left = std::max<qint64>(0, left - quantity);
                const qint64 orders = std::max<qint64>(1, quantity / std::max(10, 40 + random.below(200)));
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

struct NewsItem {
    QDate date;
    QJsonObject json;
};

QJsonObject newsEntry(int id, const QString &type, const QString &headline, const QString &body, const QDate &date)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("newsType"), type},
        {QStringLiteral("newsSource"), QStringLiteral(" NEPSE ")}, {QStringLiteral("headline"), headline},
        {QStringLiteral("body"), body}, {QStringLiteral("submittedDate"), date.toString(Qt::ISODate)},
        {QStringLiteral("modifiedDate"), QDateTime(date, QTime(10, 30), Qt::UTC).toString(Qt::ISODate)},
        {QStringLiteral("pdfPath"), QJsonValue::Null}};
}

// Up to the market day only: nothing is announced ahead of its date.
QJsonObject companyNews(MarketService &market, int security)
{
    MarketData &data = market.data();
    const Security &company = data.universe().securities()[std::size_t(security)];
    const QDate today = market.marketDay();
    std::vector<NewsItem> items;
    int id = company.id * 100;
    for (int back = 0; back < DividendYears; ++back) {
        const FiscalYear year = declaredYear(market, back);
        const std::optional<Dividend> dividend = dividendOf(market, security, year);
        if (!dividend)
            continue;
        const QDate meeting = dividend->bookClosure.addDays(-21);
        if (meeting <= today) {
            items.push_back({meeting,
                newsEntry(++id, QStringLiteral("Dividend"),
                    QStringLiteral("%1 proposes %2% bonus shares and %3% cash dividend for FY %4")
                        .arg(company.companyName, QString::number(dividend->bonus, 'f', 2),
                            QString::number(dividend->cash, 'f', 2), year.ad()),
                    QStringLiteral("<p>The board of directors of <b>%1</b> has proposed a dividend for fiscal year "
                                   "%2 (%3 BS).</p>\n<p>Bonus: %4%&nbsp;&amp; cash: %5%, subject to the annual "
                                   "general meeting.</p>")
                        .arg(company.companyName, year.ad(), year.bs(), QString::number(dividend->bonus, 'f', 2),
                            QString::number(dividend->cash, 'f', 2)),
                    meeting)});
        }
        const QDate agm = dividend->bookClosure.addDays(7);
        if (agm <= today) {
            items.push_back({agm,
                newsEntry(++id, QStringLiteral("AGM"),
                    QStringLiteral("%1 holds its annual general meeting for FY %2").arg(company.companyName, year.ad()),
                    QStringLiteral("<div><h3>Annual general meeting</h3><ul><li>Approval of the accounts of FY "
                                   "%1</li><li>Approval of the proposed dividend</li></ul></div>")
                        .arg(year.ad()),
                    agm)});
        }
    }
    MarketRandom random(MarketRandom::derive(data.seed(), company.symbol + QStringLiteral("/reports"), 0));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QDate filed = today.addDays(-20 - 91 * quarter - random.below(10));
        const double growth = std::round(random.uniform(-25, 40) * 100) / 100;
        items.push_back({filed,
            newsEntry(++id, quarter == 3 ? QStringLiteral("Others") : QStringLiteral("Financial Report"),
                QStringLiteral("%1 publishes its quarterly report: net profit %2 %3%")
                    .arg(company.companyName, growth >= 0 ? QStringLiteral("up") : QStringLiteral("down"),
                        QString::number(std::abs(growth), 'f', 2)),
                QStringLiteral("<table><tr><td>Net profit change</td><td>%1%</td></tr></table><br/>"
                               "<p>Figures are unaudited.</p>")
                    .arg(QString::number(growth, 'f', 2)),
                filed)});
    }
    std::stable_sort(items.begin(), items.end(), [](const NewsItem &a, const NewsItem &b) { return a.date > b.date; });
    QJsonArray news;
    for (const NewsItem &item : items)
        news.append(item.json);
    return {{QStringLiteral("success"), true}, {QStringLiteral("data"), QJsonObject {{QStringLiteral("news"), news}}}};
}

} // namespace

void addStockBookFunctions(FunctionRegistry &registry, MarketService &market)
{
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
