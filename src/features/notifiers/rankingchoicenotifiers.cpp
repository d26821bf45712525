/*
 * Holds the period and sector chosen for the rankings and signals when a choice really changes. A
 * picker shows labels() and passes back the chosen row through setStateIndex, which ends in
 * setState. Both walk the same rankingchoices list, so row i of the labels is the choice at index
 * i.
 */
#include "features/notifiers/rankingchoicenotifiers.h"

namespace tessaron {

TopTradersRangeNotifier::TopTradersRangeNotifier(QObject *parent) : QObject(parent) { }
TopTradersRangeNotifier::~TopTradersRangeNotifier() = default;

// Listeners may reload on stateChanged, so choosing the current range again emits nothing.
void TopTradersRangeNotifier::setState(TopTradersRange range)
{
    if (range == m_state)
        return;
    m_state = range;
    Q_EMIT stateChanged();
}

// An index outside the list, such as -1 when nothing is selected, leaves the choice as it was.
void TopTradersRangeNotifier::setStateIndex(int index)
{
    const auto &all = rankingchoices::ranges();
    if (index >= 0 && index < all.size())
        setState(all.at(index));
}

QStringList TopTradersRangeNotifier::labels()
{
    QStringList list;
    for (TopTradersRange range : rankingchoices::ranges())
        list << rankingchoices::value(range);
    return list;
}

TopTradersSectorNotifier::TopTradersSectorNotifier(QObject *parent) : QObject(parent) { }
TopTradersSectorNotifier::~TopTradersSectorNotifier() = default;

void TopTradersSectorNotifier::setState(TopTradersSector sector)
{
    if (sector == m_state)
        return;
    m_state = sector;
    Q_EMIT stateChanged();
}

void TopTradersSectorNotifier::setStateIndex(int index)
{
    const auto &all = rankingchoices::sectors();
    if (index >= 0 && index < all.size())
        setState(all.at(index));
}

QStringList TopTradersSectorNotifier::labels()
{
    QStringList list;
    for (TopTradersSector sector : rankingchoices::sectors())
        list << rankingchoices::label(sector);
    return list;
}

HotTrendingSectorNotifier::~HotTrendingSectorNotifier() = default;

} // namespace tessaron
