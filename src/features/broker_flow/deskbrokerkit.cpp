/*
 * Helpers for the desk's broker tables: text tones, scroll position, list shares and double
 * clicks. The QML classes convert their input and leave the rules to deskbroker and brokerflow.
 * RowClicks alone keeps state, the last key and time, which tap and tapAt of DeskRowClicks share.
 */
#include "features/broker_flow/deskbrokerkit.h"

#include "features/broker_flow/brokerflow.h"
#include "market/models/brokerstockentry.h"

#include <algorithm>

namespace tessaron {

namespace deskbroker {

QColor toneOn(bool darkPalette, const QColor &colour)
{
    if (darkPalette)
        return colour;
    constexpr double keep = 1.0 - 0.12;
    return QColor::fromRgbF(
        float(colour.redF() * keep), float(colour.greenF() * keep), float(colour.blueF() * keep), colour.alphaF());
}

double revealOffset(int index, double maxExtent)
{
    constexpr double rowHeight = 38;
    constexpr double boxHeight = 280;
    // Row 10 gives 380 - 93.3 = 286.7; row 2 would be negative and stays at 0. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp requires.
    return std::clamp(index * rowHeight - boxHeight / 3, 0.0, std::max(0.0, maxExtent));
}

bool RowClicks::tap(const QString &key, TimePoint at)
{
    const bool isDouble = key == m_lastKey && m_lastAt && at - *m_lastAt < doubleClick;
    m_lastKey = key;
    // Clearing the time makes a third quick click a first one: clicks at 0, 200 and 300 ms give
    // false, true, false.
    if (isDouble)
        m_lastAt.reset();
    else
        m_lastAt = at;
    return isDouble;
}

void RowClicks::reset()
{
    m_lastKey.clear();
    m_lastAt.reset();
}

} // namespace deskbroker

QList<int> DeskBrokerKit::sharesOfList(const QJSValue &entries, int flow)
{
    const QList<BrokerStockEntry> list = BrokerFlowKit::entriesOf(entries);
    const auto side = flow == BrokerFlow::Sell ? BrokerFlow::Sell
        : flow == BrokerFlow::Holding          ? BrokerFlow::Holding
                                               : BrokerFlow::Buy;
    QList<int> shares;
    shares.reserve(list.size());
    // Real shares are at least 1, so -1 cannot be mistaken for one.
    for (const auto &entry : list)
        shares.append(brokerflow::shareOfList(entry, side, list).value_or(-1));
    return shares;
}

bool DeskRowClicks::tap(const QString &key)
{
    return m_clicks.tap(key, std::chrono::steady_clock::now());
}

bool DeskRowClicks::tapAt(const QString &key, double msecs)
{
    const auto at = deskbroker::RowClicks::TimePoint(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(msecs)));
    return m_clicks.tap(key, at);
}

} // namespace tessaron
