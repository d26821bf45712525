/*
 * Derives broker rows, the balance of buying and selling, and the current selection from a broker
 * analysis state. The functions in deskstockbrokers work on the plain state; DeskStockBrokers
 * wraps them for QML and reads the notifier's state at each call, while DeskStockBrokerList holds
 * on to a notifier and a flow and refills its rows when either changes. Flows come in as plain
 * ints, which listOf() maps through flowOf(), taking an unknown one as Buy. In the entries used
 * here, sector carries the broker's number and symbol its name.
 */
#include "features/stock_detail/deskstockbrokers.h"

#include "features/broker_flow/brokerflow.h"
#include "kits/desk/deskformat.h"
#include "market/models/accdisttimeframe.h"
#include "market/models/brokeranalysisstate.h"
#include "market/models/brokerstockentry.h"
#include "market/notifiers/brokeranalysisnotifierbase.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Marks a number that is missing: an id that isn't numeric or a share that can't be given.
constexpr double noKey = std::numeric_limits<double>::quiet_NaN();

// NaN never equals itself, so with a plain == a row with a missing number would differ from its
// own copy.
bool sameKey(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The pointer leads into the notifier's own state, so callers use it within one call and don't
// keep it. It is null for no object or one of another type.
const BrokerAnalysisState *stateOf(QObject *analysis)
{
    const auto *notifier = qobject_cast<BrokerAnalysisNotifierBase *>(analysis);
    return notifier ? &notifier->state() : nullptr;
}

BrokerFlow flowOf(int flow)
{
    return flow == int(BrokerFlow::Holding) ? BrokerFlow::Holding
        : flow == int(BrokerFlow::Sell)     ? BrokerFlow::Sell
                                            : BrokerFlow::Buy;
}

} // namespace

// Written out by hand because idKey and share may be NaN. A field added to the row must be added
// here too, or a change in it goes unnoticed.
bool DeskBrokerRow::operator==(const DeskBrokerRow &o) const
{
    return key == o.key && rank == o.rank && brokerId == o.brokerId && sameKey(idKey, o.idKey) && name == o.name
        && shortName == o.shortName && qty == o.qty && amount == o.amount && avgRate == o.avgRate
        && sameKey(share, o.share) && shareText == o.shareText && qtyText == o.qtyText && amountText == o.amountText
        && avgRateText == o.avgRateText;
}

namespace deskstockbrokers {

QString brokerName(const BrokerStockEntry &entry)
{
    const QString name = entry.symbol.trimmed();
    // A symbol that only repeats the number is no name: "Broker 58" with sector "58" gives an
    // empty string, and callers then choose their own fallback.
    return name == QStringLiteral("Broker ") + entry.sector.trimmed() ? QString() : name;
}

QString brokerTitle(const BrokerStockEntry &entry)
{
    const QString name = brokerName(entry);
    return name.isEmpty() ? QStringLiteral("Broker ") + entry.sector.trimmed() : brokerflow::shortBrokerName(name);
}

QString detailLine(const QString &brokerId, int flow, int rank, int timeframe)
{
    static const char *const sides[] = {"buyer", "holder", "seller"};
    // The flow is an index into the names above, and one out of range reads as "buyer". Broker 58
    // with flow 2 and rank 3 starts "No. 58", then "Top seller #3", then the period in lower case.
    const int side = flow >= 0 && flow <= 2 ? flow : 0;
    // Clamped first, so that a number outside the enum never reaches label().
    const auto period = AccDistTimeframe(std::clamp(timeframe, 0, int(AccDistTimeframe::oneYear)));
    const QString separator = QStringLiteral("  \u00B7  ");
    return QStringLiteral("No. ") + brokerId + separator + QStringLiteral("Top ") + QLatin1String(sides[side])
        + QStringLiteral(" #") + QString::number(rank) + separator + accdisttimeframe::label(period).toLower();
}

QList<int> visibleFlows(double width, bool netMode, int flow)
{
    // With enough width, net mode shows the holding list alone and the other mode shows buy and
    // sell together. A narrow view shows the one list the flow picks, whatever the mode.
    if (width >= WideFrom)
        return netMode ? QList<int> {int(BrokerFlow::Holding)}
                       : QList<int> {int(BrokerFlow::Buy), int(BrokerFlow::Sell)};
    return {int(flowOf(flow))};
}

const QList<BrokerStockEntry> &listOf(const BrokerAnalysisState &state, int flow)
{
    switch (flowOf(flow)) {
    case BrokerFlow::Holding: return state.topHoldingStocks;
    case BrokerFlow::Sell: return state.topSellStocks;
    case BrokerFlow::Buy: break;
    }
    return state.topBuyStocks;
}

std::optional<Selection> resolve(const BrokerAnalysisState &state, const QList<int> &flows, bool inspector,
    std::optional<int> storedFlow, const QString &storedId)
{
    // A stored choice holds only while its flow is visible and its broker is still in that list.
    // It is found by id, so it follows the broker to a new position.
    if (storedFlow && flows.contains(*storedFlow)) {
        const QList<BrokerStockEntry> &list = listOf(state, *storedFlow);
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].sector == storedId)
                return Selection {*storedFlow, i};
        }
    }
    // Without the inspector nothing has to be selected. With it, the first row of the first
    // visible list that isn't empty is taken: if buy is empty and sell is not, that is row 0 of
    // sell.
    if (!inspector)
        return std::nullopt;
    for (int flow : flows) {
        if (!listOf(state, flow).isEmpty())
            return Selection {flow, 0};
    }
    return std::nullopt;
}

Balance balance(const BrokerAnalysisState &state)
{
    Balance result;
    // Only the brokers in the two top lists count here: bought shares come from the buy list, sold
    // ones from the sell list.
    for (const BrokerStockEntry &entry : state.topBuyStocks)
        result.bought += entry.buyQty;
    for (const BrokerStockEntry &entry : state.topSellStocks)
        result.sold += entry.sellQty;
    const qint64 both = result.bought + result.sold;
    // 300 bought and 100 sold give 75. Without any shares the division is skipped and buyPercent
    // keeps its initial value.
    if (both >= 1)
        result.buyPercent = int(std::lround(double(result.bought) / double(both) * 100));
    return result;
}

QList<DeskBrokerRow> rows(const QList<BrokerStockEntry> &entries, int flow)
{
    // A broker listed twice takes the later rank.
    QHash<QString, int> ranks;
    // A broker at positions 1 and 4 gets rank 4 in both of its rows.
    for (int i = 0; i < entries.size(); ++i)
        ranks[entries[i].sector] = i + 1;
    QList<DeskBrokerRow> result;
    result.reserve(entries.size());
    for (const BrokerStockEntry &entry : entries) {
        DeskBrokerRow row;
        row.rank = ranks.value(entry.sector);
        // The row's index keeps keys unique even for a broker listed twice, such as "58:0" and
        // "58:3".
        row.key = entry.sector + QLatin1Char(':') + QString::number(result.size());
        row.brokerId = entry.sector.trimmed();
        bool ok = false;
        const qint64 id = row.brokerId.toLongLong(&ok);
        row.idKey = ok ? double(id) : noKey;
        row.name = brokerName(entry);
        row.shortName = row.name.isEmpty() ? QString() : brokerflow::shortBrokerName(row.name);
        row.qty = double(entry.qty);
        row.amount = entry.amount;
        row.avgRate = entry.avgRate;
        // A missing share needs both forms: NaN for the number and the placeholder for the text.
        const std::optional<int> share = brokerflow::shareOfList(entry, flowOf(flow), entries);
        row.share = share ? double(*share) : noKey;
        row.shareText = share ? DeskFormat::percent(double(*share), 0, false) : DeskFormat::placeholder;
        row.qtyText = DeskFormat::whole(row.qty);
        row.amountText = DeskFormat::compact(row.amount);
        row.avgRateText = DeskFormat::price(row.avgRate);
        result.append(row);
    }
    return result;
}

} // namespace deskstockbrokers

QVariantMap DeskStockBrokers::resolve(
    QObject *analysis, const QVariant &flows, bool inspector, int storedFlow, const QString &storedId)
{
    const BrokerAnalysisState *state = stateOf(analysis);
    if (!state)
        return {};
    QList<int> flowList;
    // The flows may come as a typed list, a JavaScript array or a plain variant list. The array is
    // unwrapped first and then read like the plain list, element by element.
    if (flows.metaType() == QMetaType::fromType<QList<int>>()) {
        flowList = flows.value<QList<int>>();
    } else {
        const QVariant plain
            = flows.metaType() == QMetaType::fromType<QJSValue>() ? flows.value<QJSValue>().toVariant() : flows;
        for (const QVariant &flow : plain.toList())
            flowList.append(flow.toInt());
    }
    // A negative stored flow means that nothing is stored.
    const auto selection = deskstockbrokers::resolve(
        *state, flowList, inspector, storedFlow >= 0 ? std::optional(storedFlow) : std::nullopt, storedId);
    if (!selection)
        return {};
    // The index counts from 0, the rank from 1, as entryAt() expects it.
    return {{QStringLiteral("flow"), selection->flow}, {QStringLiteral("rank"), selection->index + 1},
        {QStringLiteral("entry"),
            QVariant::fromValue(deskstockbrokers::listOf(*state, selection->flow).at(selection->index))}};
}

QVariantMap DeskStockBrokers::balance(QObject *analysis)
{
    const BrokerAnalysisState *state = stateOf(analysis);
    const deskstockbrokers::Balance b = state ? deskstockbrokers::balance(*state) : deskstockbrokers::Balance {};
    const qint64 net = b.bought - b.sold;
    // Counts go out as doubles, the number type of JavaScript. The sell share is taken as the rest
    // to 100, so the two always add up, which rounding each by itself would not ensure. Without an
    // analysis the amounts come from a default Balance.
    return {{QStringLiteral("bought"), double(b.bought)}, {QStringLiteral("sold"), double(b.sold)},
        {QStringLiteral("buyPercent"), b.buyPercent}, {QStringLiteral("sellPercent"), 100 - b.buyPercent},
        {QStringLiteral("net"), double(net)},
        {QStringLiteral("netText"), (net >= 1 ? QStringLiteral("+") : QString()) + DeskFormat::whole(double(net))},
        {QStringLiteral("netTone"),
            net > 0       ? QStringLiteral("up")
                : net < 0 ? QStringLiteral("down")
                          : QStringLiteral("flat")}};
}

QString DeskStockBrokers::brokerTitle(const QJSValue &entry)
{
    return deskstockbrokers::brokerTitle(BrokerFlowKit::entryOf(entry));
}

int DeskStockBrokers::shareOfList(const QJSValue &entry, int flow, QObject *analysis)
{
    const BrokerAnalysisState *state = stateOf(analysis);
    if (!state)
        return -1;
    // -1 stands for no share, as it does above for no analysis.
    return brokerflow::shareOfList(BrokerFlowKit::entryOf(entry), flowOf(flow), deskstockbrokers::listOf(*state, flow))
        .value_or(-1);
}

DeskStockBrokerList::DeskStockBrokerList(QObject *parent) : QObject(parent) { }

DeskStockBrokerList::~DeskStockBrokerList() = default;

QObject *DeskStockBrokerList::analysis() const
{
    return m_analysis.data();
}

void DeskStockBrokerList::setAnalysis(QObject *analysis)
{
    auto *next = qobject_cast<BrokerAnalysisNotifierBase *>(analysis);
    if (next == m_analysis)
        return;
    // Dropped before the switch, so that the previous notifier can't refill the rows any more.
    disconnect(m_connection);
    m_analysis = next;
    if (next)
        m_connection = connect(next, &StateNotifier::stateChanged, this, &DeskStockBrokerList::recompute);
    recompute();
}

void DeskStockBrokerList::setFlow(int flow)
{
    if (flow == m_flow)
        return;
    m_flow = flow;
    recompute();
}

void DeskStockBrokerList::recompute()
{
    // Rows are replaced before changed() goes out, so a handler that reads them with entries() or
    // entryAt() sees the same list. Without an analysis they are emptied.
    m_rows.setRows(m_analysis ? deskstockbrokers::rows(deskstockbrokers::listOf(m_analysis->state(), m_flow), m_flow)
                              : QList<DeskBrokerRow> {});
    Q_EMIT changed();
}

QVariantList DeskStockBrokerList::entries() const
{
    QVariantList list;
    if (m_analysis) {
        for (const BrokerStockEntry &entry : deskstockbrokers::listOf(m_analysis->state(), m_flow))
            list.append(QVariant::fromValue(entry));
    }
    return list;
}

QVariant DeskStockBrokerList::entryAt(int rank) const
{
    if (!m_analysis)
        return {};
    const QList<BrokerStockEntry> &list = deskstockbrokers::listOf(m_analysis->state(), m_flow);
    // Ranks count from 1, and one outside the list gives an invalid variant. For a broker listed
    // twice, the rank in its rows leads to the later entry.
    return rank >= 1 && rank <= list.size() ? QVariant::fromValue(list.at(rank - 1)) : QVariant();
}

} // namespace tessaron
