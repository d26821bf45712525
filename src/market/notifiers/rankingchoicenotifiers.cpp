/*
 * Holds the chosen period and sector and signals only real changes. Pickers show labels() and
 * write back an index, which setStateIndex() looks up in the same rankingchoices list before
 * calling setState().
 */
#include "market/notifiers/rankingchoicenotifiers.h"

namespace tessaron {

TopTradersRangeNotifier::TopTradersRangeNotifier(QObject *parent) : StateNotifier(parent) { }
TopTradersRangeNotifier::~TopTradersRangeNotifier() = default;

void TopTradersRangeNotifier::setState(TopTradersRange range)
{
    // Setting the current value again stays silent, so bindings aren't woken for nothing.
    if (range == m_state)
        return;
    m_state = range;
    notify();
}

void TopTradersRangeNotifier::setStateIndex(int index)
{
    const auto &all = rankingchoices::ranges();
    // An index outside the list, such as -1, leaves the choice as it is. The list must follow the
    // enum's order, because stateIndex() returns the enum number.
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

QCoro::Task<> TopTradersRangeNotifier::load()
{
    // Ends a refresh at once with an empty error text; co_return makes this body a coroutine.
    finishWith({});
    co_return;
}

TopTradersSectorNotifier::TopTradersSectorNotifier(QObject *parent) : StateNotifier(parent) { }
TopTradersSectorNotifier::~TopTradersSectorNotifier() = default;

void TopTradersSectorNotifier::setState(TopTradersSector sector)
{
    if (sector == m_state)
        return;
    m_state = sector;
    notify();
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

QCoro::Task<> TopTradersSectorNotifier::load()
{
    finishWith({});
    co_return;
}

HotTrendingSectorNotifier::~HotTrendingSectorNotifier() = default;

} // namespace tessaron

#include "moc_rankingchoicenotifiers.cpp"
