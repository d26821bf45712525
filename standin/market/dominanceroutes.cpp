/*
 * Answers how far the largest buyers of each stock outweigh its largest sellers, or the reverse,
 * over a span of market days. The route handler has dominanceQuery turn the request into checked
 * values; dominanceList then groups the broker flows by security, asks dominanceSide for each
 * side's leading brokers and compares their summed units. Rows under the asked ratio drop out and
 * the rest are sorted by it. A bad parameter travels as a DominanceRefusal back to the handler,
 * which turns it into a 400 answer.
 */
#include "standin/market/dominanceroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/market/marketservice.h"
#include "standin/market/routeparams.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace tessaron::standin {

namespace {

// The per-stock lists hold at most this many brokers, as the device asks them.
constexpr int kDominanceListSize = 200;

// `first` and `last` are indices into the market data's day list, both read again for the answer's
// date range. A `sector` of -1 and an empty `side` each mean no filter.
struct DominanceQuery {
    int first = 0;
    int last = 0;
    int group = 5;
    double minRatio = 2.0;
    QString side; // "", "buyers" or "sellers"
    int sector = -1;
};

// The rejection the device's reader words: {"error": "<text>"}.
class DominanceRefusal {
public:
    explicit DominanceRefusal(QString text) : message(std::move(text)) { }
    QString message;
};

DominanceQuery dominanceQuery(MarketService &market, const Request &request)
{
    DominanceQuery query;
    try {
        // An ApiError from the window lookup is swapped for a DominanceRefusal, because the route
        // handler catches just that type to build this endpoint's error body.
        std::tie(query.first, query.last)
            = routeparams::window(market.data(), request.queryValue(QStringLiteral("duration"), QStringLiteral("1D")));
    } catch (const ApiError &) {
        throw DominanceRefusal(QStringLiteral("duration must be one of 1D, 3D, 1W, 1M, 3M, 6M, 1Y"));
    }
    // Compared as text, so forms such as "05" are refused and the later toInt cannot fail.
    const QString group = request.queryValue(QStringLiteral("group"), QStringLiteral("5"));
    if (group != QLatin1String("5") && group != QLatin1String("10"))
        throw DominanceRefusal(QStringLiteral("group must be 5 or 10"));
    query.group = group.toInt();
    bool ok = true;
    const QString ratio = request.queryValue(QStringLiteral("minRatio"), QStringLiteral("2.0"));
    query.minRatio = ratio.toDouble(&ok);
    // The parser accepts "inf" and "nan", and a NaN would pass the `< 1` test, hence the finite
    // check. The ratio is the larger sum over the smaller, so a minimum below 1 would filter
    // nothing.
    if (!ok || !std::isfinite(query.minRatio) || query.minRatio < 1)
        throw DominanceRefusal(QStringLiteral("minRatio must be a number of at least 1"));
    query.side = request.queryValue(QStringLiteral("side"));
    if (!query.side.isEmpty() && query.side != QLatin1String("buyers") && query.side != QLatin1String("sellers"))
        throw DominanceRefusal(QStringLiteral("side must be buyers or sellers"));
    if (const QString slug = request.queryValue(QStringLiteral("sector")); !slug.isEmpty()) {
        query.sector = market.data().universe().sectorBySlug(slug);
        if (query.sector < 0)
            throw DominanceRefusal(QStringLiteral("unknown sector"));
    }
    return query;
}

QJsonObject dominanceContributor(const MarketUniverse &universe, const BrokerFlow &flow)
{
    const BrokerFirm *broker = universe.broker(flow.broker);
    return {{QStringLiteral("brokerId"), QString::number(flow.broker)},
        {QStringLiteral("brokerName"), broker ? broker->name : QString()}, {QStringLiteral("buyQty"), flow.buyQuantity},
        {QStringLiteral("sellQty"), flow.sellQuantity}};
}

// One side of a stock as the symbol-filtered list answers it: every broker
// that traded, by net (largest first for buyers, most sold first for
// sellers), cut at the list size; then its N biggest positive quantities.
std::vector<const BrokerFlow *> dominanceSide(
    const std::vector<const BrokerFlow *> &traded, bool buyers, int group, qint64 &listTotal)
{
    // Sorts a copy, because the caller passes the same vector for both sides. `listTotal` adds up
    // the whole cut list, not only the `group` brokers returned.
    std::vector<const BrokerFlow *> list = traded;
    std::stable_sort(list.begin(), list.end(), [buyers](const BrokerFlow *a, const BrokerFlow *b) {
        return buyers ? a->net() > b->net() : a->net() < b->net();
    });
    // The cut goes by net, before the ranking by quantity. In a stock with more than 200 brokers,
    // one that bought 900 and sold 1000 has a net of -100 and may miss the buyers' list in spite
    // of its 900 units.
    if (list.size() > std::size_t(kDominanceListSize))
        list.resize(std::size_t(kDominanceListSize));
    listTotal = 0;
    std::vector<const BrokerFlow *> top;
    for (const BrokerFlow *flow : list) {
        const qint64 quantity = buyers ? flow->buyQuantity : flow->sellQuantity;
        listTotal += quantity;
        if (quantity > 0)
            top.push_back(flow);
    }
    std::stable_sort(top.begin(), top.end(), [buyers](const BrokerFlow *a, const BrokerFlow *b) {
        return buyers ? a->buyQuantity > b->buyQuantity : a->sellQuantity > b->sellQuantity;
    });
    if (top.size() > std::size_t(group))
        top.resize(std::size_t(group));
    return top;
}

QJsonObject dominanceList(MarketService &market, const DominanceQuery &query)
{
    MarketData &data = market.data();
    const MarketUniverse &universe = data.universe();
    std::map<int, std::vector<const BrokerFlow *>> bySecurity;
    for (const BrokerFlow &flow : market.flows(query.first, query.last)) {
        if (flow.buyQuantity > 0 || flow.sellQuantity > 0)
            bySecurity[flow.security].push_back(&flow);
    }

    // The sort keys stand beside the finished JSON, so that ordering the rows does not have to
    // read values back out of it; the ratio itself is not sent.
    struct Row {
        double ratio;
        QString symbol;
        QJsonObject json;
    };
    std::vector<Row> rows;
    for (const auto &[security, traded] : bySecurity) {
        const Security &stock = universe.securities()[std::size_t(security)];
        if (query.sector >= 0 && stock.sector != query.sector)
            continue;
        qint64 boughtTotal = 0, soldTotal = 0;
        const auto buyers = dominanceSide(traded, true, query.group, boughtTotal);
        const auto sellers = dominanceSide(traded, false, query.group, soldTotal);
        qint64 bought = 0, sold = 0;
        QJsonArray topBuyers, topSellers;
        for (const BrokerFlow *flow : buyers) {
            bought += flow->buyQuantity;
            topBuyers.append(dominanceContributor(universe, *flow));
        }
        for (const BrokerFlow *flow : sellers) {
            sold += flow->sellQuantity;
            topSellers.append(dominanceContributor(universe, *flow));
        }
        // With 600 units bought by the top buyers and 250 sold by the top sellers, the ratio is
        // 600 / 250 = 2.4 and passes the default minimum of 2. If one side is 0 the ratio is
        // infinite and passes whatever minimum was asked.
        const qint64 other = std::min(bought, sold);
        // The exact ratio, as the application reads it: 1.996 falls short of a minimum of 2.
        const double ratio
            = other <= 0 ? std::numeric_limits<double>::infinity() : double(std::max(bought, sold)) / double(other);
        // Equal sums count as the buyers leading: at a minRatio of 1 such a stock passes for
        // "buyers" and is dropped for "sellers".
        const bool sellersLead = bought < sold;
        if (ratio < query.minRatio)
            continue;
        if ((query.side == QLatin1String("buyers") && sellersLead)
            || (query.side == QLatin1String("sellers") && !sellersLead))
            continue;
        rows.push_back({ratio, stock.symbol,
            QJsonObject {{QStringLiteral("symbol"), stock.symbol},
                {QStringLiteral("sector"), universe.sectorOf(stock).name}, {QStringLiteral("topBuyersBuyQty"), bought},
                {QStringLiteral("topSellersSellQty"), sold}, {QStringLiteral("totalVol"), boughtTotal + soldTotal},
                {QStringLiteral("topBuyers"), topBuyers}, {QStringLiteral("topSellers"), topSellers}}});
    }
    // The widest gap first; an infinite ratio before any finite one.
    std::stable_sort(rows.begin(), rows.end(),
        [](const Row &a, const Row &b) { return a.ratio != b.ratio ? a.ratio > b.ratio : a.symbol < b.symbol; });
    QJsonArray content;
    for (const Row &row : rows)
        content.append(row.json);
    return {{QStringLiteral("content"), content},
        {QStringLiteral("dateRange"),
            data.days()[std::size_t(query.first)].toString(Qt::ISODate) + QStringLiteral(" to ")
                + data.days()[std::size_t(query.last)].toString(Qt::ISODate)}};
}

} // namespace

void registerDominanceRoutes(Server &server, MarketService &market)
{
    // The handler keeps a pointer to the service, which therefore has to live as long as the
    // server may call the route.
    MarketService *m = &market;
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/broker-dominance"), [m](const Request &request) {
        try {
            return Response::json(dominanceList(*m, dominanceQuery(*m, request)));
        } catch (const DominanceRefusal &refusal) {
            return Response::json(400, QJsonObject {{QStringLiteral("error"), refusal.message}});
        }
    });
}

} // namespace tessaron::standin
