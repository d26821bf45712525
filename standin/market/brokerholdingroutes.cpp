/*
 * Answers a registered function call with, per stock, the brokers whose net units changed most
 * over four periods. The handler resolves an optional sector, then holdings() walks the periods,
 * splits the flows of each window into net buyers and net sellers per stock, and has holdingList()
 * rank and cut them. The result is one object keyed by symbol, built afresh for each call.
 */
#include "standin/market/brokerholdingroutes.h"

#include "standin/core/functionregistry.h"
#include "standin/market/marketservice.h"
#include "standin/market/routeparams.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <vector>

namespace tessaron::standin {

namespace {

// Brokers per list: more than a card shows, so that the device cuts them.
constexpr int kHoldingListLength = 10;

struct HoldingPeriod {
    const char *duration;
    const char *rising;
    const char *falling;
};

const HoldingPeriod kHoldingPeriods[] = {
    {"1D", "one_day", "one_day_asc"},
    {"1W", "one_week", "one_week_asc"},
    {"1M", "one_month", "one_month_asc"},
    {"6M", "six_month", "six_month_asc"},
};

using BrokerNet = std::pair<int, qint64>;

// Takes nets by value, so that sorting leaves the caller's list alone. Falling lists hold negative
// nets and sort upward: -900 comes before -200, and values are sent with their sign.
QJsonArray holdingList(std::vector<BrokerNet> nets, bool rising)
{
    // Largest change first; a tie goes to the lower broker number.
    std::stable_sort(nets.begin(), nets.end(), [rising](const BrokerNet &a, const BrokerNet &b) {
        return rising ? a.second > b.second : a.second < b.second;
    });
    QJsonArray list;
    for (std::size_t i = 0; i < nets.size() && int(i) < kHoldingListLength; ++i)
        list.append(QJsonObject {
            {QStringLiteral("broker"), QString::number(nets[i].first)}, {QStringLiteral("value"), nets[i].second}});
    return list;
}

QJsonObject holdings(MarketService &market, int sector)
{
    MarketData &data = market.data();
    const auto &securities = data.universe().securities();
    // symbol index -> member object, filled period by period.
    std::map<int, QJsonObject> symbols;
    // The longest period first: every symbol of the shorter ones traded in it.
    for (auto it = std::rbegin(kHoldingPeriods); it != std::rend(kHoldingPeriods); ++it) {
        const HoldingPeriod &period = *it;
        const auto [first, last] = routeparams::window(data, QString::fromLatin1(period.duration));
        std::map<int, std::vector<BrokerNet>> gains, losses;
        for (const BrokerFlow &flow : market.flows(first, last)) {
            if (sector >= 0 && securities[std::size_t(flow.security)].sector != sector)
                continue;
            // Entered before the sign of the net is looked at, so a stock whose brokers all net to
            // zero still appears, with empty lists.
            symbols.try_emplace(int(flow.security));
            if (flow.net() > 0)
                gains[flow.security].push_back({flow.broker, flow.net()});
            else if (flow.net() < 0)
                losses[flow.security].push_back({flow.broker, flow.net()});
        }
        // Goes over the stocks met in any period so far: one that traded within 6M but not within
        // 1D gets empty one_day and one_day_asc lists, as operator[] makes the missing entry. With
        // the shortest period first, those keys would be absent.
        for (auto &[security, member] : symbols) {
            member.insert(QLatin1String(period.rising), holdingList(gains[security], true));
            member.insert(QLatin1String(period.falling), holdingList(losses[security], false));
        }
    }
    QJsonObject out;
    for (const auto &[security, member] : symbols)
        out.insert(securities[std::size_t(security)].symbol, member);
    return out;
}

} // namespace

void addBrokerHoldingFunctions(FunctionRegistry &registry, MarketService &market)
{
    // The handler keeps this pointer after the function returns, so the market service must
    // outlive its use by the registry.
    MarketService *m = &market;
    registry.add(QStringLiteral("get_broker_holdings"), [m](const QJsonValue &data, const std::optional<AuthClaims> &) {
        int sector = -1;
        // A missing, non-string or blank sector reads as empty and leaves -1, which holdings()
        // takes as no filter.
        if (const QString slug = data[QLatin1String("sector")].toString().trimmed(); !slug.isEmpty()) {
            sector = m->data().universe().sectorBySlug(slug);
            if (sector < 0)
                return QJsonValue(QJsonObject {{QStringLiteral("success"), false},
                    {QStringLiteral("message"), QStringLiteral("Unknown sector \"%1\"").arg(slug.left(40))}});
        }
        return QJsonValue(
            QJsonObject {{QStringLiteral("success"), true}, {QStringLiteral("data"), holdings(*m, sector)}});
    });
}

} // namespace tessaron::standin
