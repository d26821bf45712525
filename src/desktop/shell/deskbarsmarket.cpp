#include "desktop/shell/deskbarsmarket.h"

#include "desktop/shell/deskbars.h"
#include "market/models/marketasof.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <QVariantMap>

namespace tessaron {

DeskBarsMarket::DeskBarsMarket(QObject *parent) : QObject(parent) { }

DeskBarsMarket::~DeskBarsMarket() = default;

MarketSummaryStream *DeskBarsMarket::summaries() const
{
    return m_summaries;
}

MarketIndexListStream *DeskBarsMarket::indices() const
{
    return m_indices;
}

void DeskBarsMarket::setSummaries(MarketSummaryStream *summaries)
{
    if (m_summaries == summaries)
        return;
    disconnect(m_summaryConnection);
    m_summaries = summaries;
    if (summaries)
        m_summaryConnection = connect(summaries, &MarketSummaryStream::summaryChanged, this, &DeskBarsMarket::refresh);
    Q_EMIT summariesChanged();
    refresh();
}

void DeskBarsMarket::setIndices(MarketIndexListStream *indices)
{
    if (m_indices == indices)
        return;
    disconnect(m_indicesConnection);
    m_indices = indices;
    if (indices)
        m_indicesConnection = connect(indices, &MarketIndexListStream::published, this, &DeskBarsMarket::refresh);
    Q_EMIT indicesChanged();
    refresh();
}

void DeskBarsMarket::setStripWidth(double width)
{
    if (qFuzzyCompare(m_stripWidth, width))
        return;
    const DeskStatusFill before = deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size()));
    m_stripWidth = width;
    Q_EMIT stripWidthChanged();
    if (deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size())) != before)
        Q_EMIT fillChanged();
}

QString DeskBarsMarket::statusText() const
{
    return deskMarketStatusText(m_summary);
}

QVariantList DeskBarsMarket::chips() const
{
    const int shown = deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size())).chips;
    QVariantList chips;
    for (int i = 0; i < shown; ++i) {
        const MarketIndexModel &index = m_main.at(i);
        chips.append(QVariantMap {{QStringLiteral("name"), deskIndexChipName(index.index)},
            {QStringLiteral("value"), index.currentValue}, {QStringLiteral("percent"), index.perChange}});
    }
    return chips;
}

bool DeskBarsMarket::showsBreadth() const
{
    return deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size())).breadth;
}

bool DeskBarsMarket::showsTurnover() const
{
    return deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size())).turnover;
}

void DeskBarsMarket::refresh()
{
    // A list that has not come yet counts as empty.
    const QList<MarketIndexModel> list
        = m_indices && m_indices->latest() ? *m_indices->latest() : QList<MarketIndexModel> {};
    std::optional<MarketSummary> summary = m_summaries ? m_summaries->latest() : std::nullopt;
    const MarketIndexModel *nepse = nepseIndexIn(list);
    std::optional<MarketIndexModel> nepseModel = nepse ? std::optional<MarketIndexModel>(*nepse) : std::nullopt;
    QString asOf = marketAsOf(nepse, summary).value_or(QString());
    // Live updates republish mostly the same figures: only a change is
    // announced, so the bars' chips are not rebuilt for nothing.
    const bool marketSame = summary == m_summary && nepseModel == m_nepse && asOf == m_asOf;
    const QVariantList chipsBefore = chips();
    const DeskStatusFill fillBefore = deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size()));
    m_summary = std::move(summary);
    m_nepse = std::move(nepseModel);
    m_main = deskMainIndices(list);
    m_asOf = std::move(asOf);
    if (!marketSame)
        Q_EMIT marketChanged();
    if (deskStatusFill(m_stripWidth, m_summary.has_value(), int(m_main.size())) != fillBefore || chips() != chipsBefore)
        Q_EMIT fillChanged();
}

} // namespace tessaron

#include "moc_deskbarsmarket.cpp"
