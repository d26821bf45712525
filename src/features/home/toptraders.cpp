#include "features/home/toptraders.h"

#include "features/models/turnovervolumeutils.h"
#include "features/notifiers/rankingsproviders.h"

#include <algorithm>

namespace tessaron {

namespace toptraders {

int clampTab(int index)
{
    return std::clamp(index, 0, TabCount - 1);
}

RankingType rankingType(int tab)
{
    return rankingchoices::rankingTypes().at(clampTab(tab));
}

QString percentText(int tab, double percent)
{
    if (clampTab(tab) <= 1)
        return QString::number(percent, 'f', 2) + QLatin1Char('%');
    return TurnoverVolumeUtils::formatChangePercent(percent);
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
    default: return QString::number(entry.change, 'f', 2);
    }
}

QList<QStringList> rows(int tab, const QList<RankingEntry> &entries)
{
    QList<QStringList> table;
    table.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const RankingEntry &entry = entries.at(i);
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

void TopTradersTable::rebuild()
{
    QVariantList next;
    if (m_ranking && m_ranking->value()) {
        for (const QStringList &row : toptraders::rows(m_tab, *m_ranking->value()))
            next.append(QVariant(row));
    }
    if (next == m_rows)
        return;
    m_rows = next;
    Q_EMIT rowsChanged();
}

} // namespace tessaron
