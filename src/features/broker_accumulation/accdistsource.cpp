/*
 * Takes the shared notifiers from the engine's container and turns a view's inputs into one
 * notifier call. readFrom() or set() must run before the pointers are used, and attached() tells
 * whether one has. A query falls through day, stock and side in that order, with empty texts
 * passed on as no value.
 */
#include "features/broker_accumulation/accdistsource.h"

#include "core/di/providerwatch.h"

#include <QQmlEngine>

namespace tessaron {

namespace {

std::optional<QString> givenOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

bool AccDistSource::readFrom(QObject *owner, const char *who)
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(owner));
    if (!container) {
        qWarning("%s: no provider container is set for this engine", who);
        return false;
    }
    // Held as shared pointers because set() stores plain addresses; a caller of set() alone must
    // keep the three alive itself.
    m_heldAccDist = container->read(accDistProvider);
    m_heldFilter = container->read(accDistSubIndexFilterProvider);
    m_heldMap = container->read(symbolToSubIndexMapProvider);
    set(*m_heldAccDist, *m_heldFilter, *m_heldMap);
    return true;
}

void AccDistSource::set(AccDistNotifier &notifier, AccDistSubIndexFilter &subIndexFilter, SubIndexMap &map)
{
    accDist = &notifier;
    filter = &subIndexFilter;
    subIndexMap = &map;
}

std::optional<AccDistTimeframe> AccDistQuery::timeframeAt(int index)
{
    const auto &all = accdisttimeframe::apiSupported();
    if (index < 0 || index >= all.size())
        return std::nullopt;
    return all[index];
}

int AccDistQuery::timeframeIndex() const
{
    // -1 for a period the API list lacks.
    return int(accdisttimeframe::apiSupported().indexOf(timeframe));
}

QDate AccDistQuery::dateOf(const QString &isoText)
{
    // Malformed text also gives an invalid date, which fetchOn() treats as no day.
    return isoText.isEmpty() ? QDate() : QDate::fromString(isoText, Qt::ISODate);
}

QCoro::Task<> AccDistQuery::fetchOn(AccDistNotifier &accDist) const
{
    // The notifier's calls copy their arguments: the task needs nothing of this query.
    const auto sectorGiven = givenOrNone(sector);
    if (date.isValid())
        return accDist.fetchByDate(date, timeframe, sectorGiven, givenOrNone(symbol));
    if (!symbol.isEmpty())
        return accDist.fetchBySymbol(timeframe, sectorGiven, symbol);
    if (distributors)
        return accDist.fetchDistributors(timeframe, sectorGiven);
    // The empty argument is the quantity band, which a query does not carry.
    return accDist.fetchAccumulators(timeframe, std::nullopt, sectorGiven);
}

} // namespace tessaron
