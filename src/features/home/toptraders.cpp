/*
 * Builds the ranking table for one tab at a time and picks the ranking that goes with a tab. The
 * toptraders functions map a tab number to labels, headers and cell texts, with the number clamped
 * first. TopTradersTable rebuilds its rows whenever its tab, ranking, range or sector object is
 * replaced or the ranking reports a change, and it remembers which range and sector its rows were
 * loaded for. TopTradersRankingWatch changes the watched ranking along with the tab.
 */
#include "features/home/toptraders.h"

#include "core/time/figureformat.h"
#include "market/models/turnovervolumeutils.h"
#include "market/notifiers/rankingsproviders.h"

#include <algorithm>

namespace tessaron {

namespace toptraders {

// Every lookup by tab goes through this, since QList::at must not get an index outside the list:
// -1 becomes 0, and a number too high becomes the last tab. Each list of texts therefore needs an
// entry per tab, in tab order.
int clampTab(int index)
{
    return std::clamp(index, 0, TabCount - 1);
}

RankingType rankingType(int tab)
{
    // Relies on rankingTypes() having the same order as the tabs.
    return rankingchoices::rankingTypes().at(clampTab(tab));
}

QString tabLabel(int tab)
{
    static const QStringList labels {QStringLiteral("Top Gainers"), QStringLiteral("Top Losers"),
        QStringLiteral("Turnover Leaders"), QStringLiteral("Volume Leaders"), QStringLiteral("Top Traded")};
    return labels.at(clampTab(tab));
}

QString metricHeader(int tab)
{
    static const QStringList headers {QStringLiteral("CH"), QStringLiteral("CH"), QStringLiteral("TURNOVER"),
        QStringLiteral("VOLUME"), QStringLiteral("TRADES")};
    return headers.at(clampTab(tab));
}

QString emptyText(int tab)
{
    static const QStringList names {QStringLiteral("gainers"), QStringLiteral("losers"), QStringLiteral("turnover"),
        QStringLiteral("volume"), QStringLiteral("traded")};
    return QStringLiteral("No top %1 data available").arg(names.at(clampTab(tab)));
}

QString metricText(int tab, const RankingEntry &entry)
{
    switch (clampTab(tab)) {
    case 2: return TurnoverVolumeUtils::formatTurnover(entry.turnover);
    case 3: return TurnoverVolumeUtils::formatVolume(entry.volume);
    case 4: return TurnoverVolumeUtils::formatVolume(entry.transactions);
    // Reached by tabs 0 and 1, gainers and losers, which both show the price change.
    default: return FigureFormat::price(entry.change);
    }
}

// The gainers and losers tabs colour the move instead of signing a rise.
QString percentText(int tab, double percent)
{
    return clampTab(tab) >= 2 ? TurnoverVolumeUtils::formatChangePercent(percent)
                              : TurnoverVolumeUtils::formatPercent(percent);
}

QList<QStringList> rows(int tab, const QList<RankingEntry> &entries)
{
    QList<QStringList> table;
    table.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const RankingEntry &entry = entries.at(i);
        // Five cells in the order of TopTradersTable::headers(); the third changes its meaning
        // with the tab, as metricHeader does.
        table.append({QString::number(i + 1), entry.symbol, metricText(tab, entry),
            percentText(tab, entry.percentChange), TurnoverVolumeUtils::formatPrice(entry.ltp)});
    }
    return table;
}

} // namespace toptraders

TopTradersTable::TopTradersTable(QObject *parent) : QObject(parent) { }

TopTradersTable::~TopTradersTable() = default;

TopRankingsNotifier *TopTradersTable::ranking() const
{
    return m_ranking;
}

void TopTradersTable::setTab(int tab)
{
    // Clamped before the comparison, so an out-of-range number that lands on the current tab emits
    // nothing.
    tab = toptraders::clampTab(tab);
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
    rebuild();
}

void TopTradersTable::setRanking(TopRankingsNotifier *ranking)
{
    if (ranking == m_ranking)
        return;
    disconnect(m_follow);
    m_ranking = ranking;
    // The remembered choice described the old notifier's rows. Cleared, it cannot vouch for the
    // new one's value before that has loaded without error.
    m_rowsChoice.reset();
    if (ranking)
        m_follow = connect(ranking, &StateNotifier::stateChanged, this, &TopTradersTable::rebuild);
    Q_EMIT rankingChanged();
    rebuild();
}

QStringList TopTradersTable::headers() const
{
    return {QStringLiteral("SN"), QStringLiteral("SYM"), toptraders::metricHeader(m_tab), QStringLiteral("CH%"),
        QStringLiteral("LTP")};
}

TopTradersRangeNotifier *TopTradersTable::range() const
{
    return m_range;
}

void TopTradersTable::setRange(TopTradersRangeNotifier *range)
{
    if (range == m_range)
        return;
    m_range = range;
    Q_EMIT choiceChanged();
    // Only a swap of the notifier object is seen here. A new range chosen inside it reaches the
    // table through the ranking's stateChanged.
    rebuild();
}

TopTradersSectorNotifier *TopTradersTable::sector() const
{
    return m_sector;
}

void TopTradersTable::setSector(TopTradersSectorNotifier *sector)
{
    if (sector == m_sector)
        return;
    m_sector = sector;
    Q_EMIT choiceChanged();
    rebuild();
}

// The choice the ranking loads for: a new one starts its load before anyone
// else hears of it, so reading it here matches the load in flight.
std::optional<std::pair<TopTradersRange, TopTradersSector>> TopTradersTable::choice() const
{
    // Two empty choices compare equal in rebuild, so a table without a range or sector notifier
    // still shows its ranking's rows.
    if (!m_range || !m_sector)
        return std::nullopt;
    return std::pair {m_range->state(), m_sector->state()};
}

void TopTradersTable::rebuild()
{
    QList<QStringList> next;
    // The choice is recorded only when a load has ended without error. If the range then changes
    // from A to B, the ranking still holds A's value while loading, but A differs from B and the
    // rows are cleared. Reloading A keeps them, and so does a failed reload of A.
    if (m_ranking && !m_ranking->loading() && m_ranking->error().isEmpty())
        m_rowsChoice = choice();
    if (m_ranking && m_ranking->value() && m_rowsChoice == choice()) {
        next = toptraders::rows(m_tab, *m_ranking->value());
    }
    // Loading and error changes also lead here; equal rows end quietly, so a view is not told to
    // redraw for nothing.
    if (next == m_rows)
        return;
    m_rows = next;
    Q_EMIT rowsChanged();
}

TopTradersRankingWatch::TopTradersRankingWatch(QObject *parent) : ProviderWatchBase(parent) { }

TopRankingsNotifier *TopTradersRankingWatch::value() const
{
    // The cast holds because setTab watches topRankingsProvider, whose object is a
    // TopRankingsNotifier.
    return static_cast<TopRankingsNotifier *>(object());
}

void TopTradersRankingWatch::setTab(int tab)
{
    tab = toptraders::clampTab(tab);
    if (m_tab == tab)
        return;
    m_tab = tab;
    // Switched before the signal, so handlers of tabChanged run after the new ranking has been
    // asked for.
    watch(topRankingsProvider, toptraders::rankingType(tab));
    Q_EMIT tabChanged();
}

} // namespace tessaron

#include "moc_toptraders.cpp"
