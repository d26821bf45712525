/*
 * Turns the live index lists and the market summary into display text for two pages: one with a
 * headline and two tables, one with heatmap cards. Both models let DeskIndexSource subscribe to
 * the lists, add the summary stream themselves and rebuild their whole output in recompute(),
 * ending with a single changed(). The functions in indexpages do the formatting, so table rows,
 * headline and cards take their percent from the same percentOf() rule. The pages treat a
 * sub-index failure differently: the tables page reports it apart from its status, the heatmap
 * turns it into the page's error.
 */
#include "features/market_info/indexpages.h"

#include "core/time/figureformat.h"
#include "features/home/sectordata.h"
#include "market/models/marketasof.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/utils/marketindexutils.h"

#include <cmath>

namespace tessaron {

namespace indexpages {

QString changeText(double change)
{
    return FigureFormat::plusFromZero(change);
}

QString percentText(double percent)
{
    return FigureFormat::plusFromZero(percent) + QLatin1Char('%');
}

// The cells are matched by position: name, value, points change, percent change. The row holds
// text alone, so whatever a tap needs has to travel beside it.
QStringList tableRow(const MarketIndexModel &index)
{
    return {index.index, MarketIndexUtils::getDisplayValue(index.currentValue), changeText(index.change),
        percentText(deskindices::percentOf(index))};
}

// The keys are the names a view reads from the map; a field added to Card reaches the view only
// when it is added here too.
QVariantMap Card::toVariant() const
{
    return {{QStringLiteral("index"), index}, {QStringLiteral("id"), id}, {QStringLiteral("opens"), opens},
        {QStringLiteral("tone"), tone}, {QStringLiteral("rising"), rising}, {QStringLiteral("badge"), badge},
        {QStringLiteral("badgeTone"), badgeTone}, {QStringLiteral("value"), value}, {QStringLiteral("change"), change},
        {QStringLiteral("turnover"), turnover}, {QStringLiteral("volume"), volume},
        {QStringLiteral("transactions"), transactions}};
}

Card cardOf(const MarketIndexModel &index)
{
    Card card;
    card.index = index.index;
    card.id = index.id;
    card.opens = deskindices::opensSector(index);
    // Rising only above 0; exactly 0 is neutral, anything else (a fall or no
    // number) a loss.
    card.rising = index.change > 0;
    card.tone = card.rising ? QStringLiteral("gain")
        : index.change == 0 ? QStringLiteral("neutral")
                            : QStringLiteral("loss");
    // The tone goes by the points change, but the badge also looks at the percent when the index
    // is not rising. A change of -3 for which percentOf() gives 0 has the tone "loss" and the
    // badge tone "zero".
    const double percent = deskindices::percentOf(index);
    card.badge = percentText(percent);
    card.badgeTone = card.rising ? QStringLiteral("rising")
        : percent != 0.0         ? QStringLiteral("falling")
                                 : QStringLiteral("zero");
    card.value = MarketIndexUtils::getDisplayValue(index.currentValue);
    card.change = changeText(index.change);
    // The three figures below are set only above 0; otherwise the card keeps the field's default
    // instead of showing a formatted 0.
    if (index.turnover > 0)
        card.turnover = MarketIndexUtils::formatTurnover(index.turnover);
    if (index.volume > 0)
        card.volume = MarketIndexUtils::formatVolume(index.volume);
    if (index.transactions > 0)
        card.transactions = MarketIndexUtils::formatTransactions(index.transactions);
    return card;
}

// An open market always gets at least "Live"; a closed one without a time gets an empty subtitle,
// since "Last session" alone would say nothing.
QString heatmapSubtitle(bool open, const std::optional<QString> &asOf)
{
    if (open)
        return asOf ? QStringLiteral("Live · ") + *asOf : QStringLiteral("Live");
    return asOf ? QStringLiteral("Last session · ") + *asOf : QString();
}

} // namespace indexpages

MarketIndicesPhoneModel::MarketIndicesPhoneModel(QObject *parent) : DeskIndexSource(parent) { }

MarketIndicesPhoneModel::~MarketIndicesPhoneModel() = default;

void MarketIndicesPhoneModel::subscribe(ProviderContainer &container)
{
    // The base call fills m_indices and m_sectors, which recompute() needs along with m_summary.
    DeskIndexSource::subscribe(container);
    m_summary = container.subscribe(marketSummaryStreamProvider);
    follow(m_summary.get(), &MarketSummaryStream::summaryChanged);
}

// Does nothing while there is no container. Just the market indices provider is invalidated here;
// refresh() is the call that loads both lists.
void MarketIndicesPhoneModel::retry()
{
    if (container())
        container()->invalidate(marketIndicesProvider);
}

// The status depends on the main list alone. A failed sub-index list sets m_subError and leaves
// the headline and the index table in place.
void MarketIndicesPhoneModel::recompute()
{
    // All three streams are read without further checks below, so nothing is built until each
    // subscription exists.
    if (!m_indices || !m_sectors || !m_summary)
        return;
    const std::optional<QList<MarketIndexModel>> &all = m_indices->latest();
    m_error.clear();
    // An error replaces the body even over figures shown before: they are stale now.
    if (!m_indices->error().isEmpty()) {
        m_status = QStringLiteral("error");
        m_error = m_indices->error();
    } else if (all && all->isEmpty()) {
        // Empty means a list arrived with no rows; no list at all falls through to "loading". The
        // message shares m_error with real failures, so m_status is what tells them apart.
        m_status = QStringLiteral("empty");
        m_error = QStringLiteral("No market indices available");
    } else if (all) {
        m_status = QStringLiteral("ready");
    } else {
        m_status = QStringLiteral("loading");
    }
    const std::optional<MarketSummary> &summary = m_summary->latest();
    m_subtitle
        = summary && summary->asOf && !summary->asOf->isEmpty() ? QStringLiteral("As of ") + *summary->asOf : QString();

    // The headline and rows are built whatever the status, so during an error they still hold the
    // last list. A view has to go by m_status before showing them.
    const QList<MarketIndexModel> indices = all.value_or(QList<MarketIndexModel>());
    // Cleared first, because an empty list has no headline and must leave an empty map, not the
    // previous figures.
    m_headline.clear();
    if (const std::optional<MarketIndexModel> nepse = deskindices::headlineOf(indices)) {
        m_headline = {{QStringLiteral("value"), MarketIndexUtils::getDisplayValue(nepse->currentValue)},
            {QStringLiteral("change"), indexpages::changeText(nepse->change)},
            {QStringLiteral("percent"), indexpages::percentText(deskindices::percentOf(*nepse))},
            {QStringLiteral("previousClose"), MarketIndexUtils::getDisplayValue(nepse->previousClose)},
            {QStringLiteral("high"), MarketIndexUtils::getDisplayValue(nepse->high)},
            {QStringLiteral("low"), MarketIndexUtils::getDisplayValue(nepse->low)},
            {QStringLiteral("rising"), nepse->change > 0}};
    }
    m_indexRows.clear();
    for (const MarketIndexModel &index : deskindices::indexRowsOf(indices))
        m_indexRows.append(indexpages::tableRow(index));
    // The last sub-index list stays in use while its stream reloads or failed.
    m_subError = m_sectors->phase() == LoadPhase::failed ? m_sectors->error() : QString();
    m_subRows.clear();
    m_subTargets.clear();
    for (const MarketIndexModel &index : m_sectors->latest().value_or(QList<MarketIndexModel>())) {
        m_subRows.append(indexpages::tableRow(index));
        // Appended in step with m_subRows, so target i belongs to row i. Skipping or sorting
        // entries in one list alone would make a row open the wrong sector.
        m_subTargets.append(QVariantMap {{QStringLiteral("index"), index.index}, {QStringLiteral("id"), index.id},
            {QStringLiteral("opens"), deskindices::opensSector(index)}});
    }
    Q_EMIT changed();
}

SectorHeatmapPhoneModel::SectorHeatmapPhoneModel(QObject *parent) : DeskIndexSource(parent) { }

SectorHeatmapPhoneModel::~SectorHeatmapPhoneModel() = default;

void SectorHeatmapPhoneModel::setSortOption(int option)
{
    const QList<SectorSortOption> &options = sectorSortOptions();
    // The number is cast straight to the enum, so the check relies on the option values running
    // from 0 without gaps: with 6 options, 0 to 5 pass and 6 is ignored.
    if (option < 0 || option >= options.size() || SectorSortOption(option) == m_option)
        return;
    m_option = SectorSortOption(option);
    recompute();
}

// Labels come in sectorSortOptions() order. A menu that passes its position to setSortOption()
// needs that order to match the enum's values.
QStringList SectorHeatmapPhoneModel::sortLabels() const
{
    QStringList labels;
    for (const SectorSortOption option : sectorSortOptions())
        labels.append(sectorSortLabel(option));
    return labels;
}

void SectorHeatmapPhoneModel::subscribe(ProviderContainer &container)
{
    DeskIndexSource::subscribe(container);
    m_summary = container.subscribe(marketSummaryStreamProvider);
    follow(m_summary.get(), &MarketSummaryStream::summaryChanged);
}

void SectorHeatmapPhoneModel::recompute()
{
    // setSortOption() may call this before subscribe(); the option is stored by then and applies
    // once the streams exist.
    if (!m_indices || !m_sectors || !m_summary)
        return;
    const std::optional<QList<MarketIndexModel>> &indices = m_indices->latest();
    const std::optional<QList<MarketIndexModel>> &sectors = m_sectors->latest();
    // Either list's error fails the whole page, and the main list's message is shown first when
    // both have one.
    const QString failure = !m_indices->error().isEmpty() ? m_indices->error() : m_sectors->error();
    m_error = failure;
    // Both card lists are emptied up front and filled only in the "ready" branch, so no other
    // status carries old cards.
    m_mainCards.clear();
    m_subCards.clear();
    if (!failure.isEmpty()) {
        m_status = QStringLiteral("error");
    } else if (!indices || !sectors) {
        // Both lists must have arrived. One of them may be empty: 4 main indices and no
        // sub-indices still count as "ready".
        m_status = QStringLiteral("loading");
    } else if (indices->isEmpty() && sectors->isEmpty()) {
        m_status = QStringLiteral("empty");
    } else {
        m_status = QStringLiteral("ready");
        for (const MarketIndexModel &index : deskindices::heatmapSorted(*indices, m_option))
            m_mainCards.append(indexpages::cardOf(index).toVariant());
        for (const MarketIndexModel &index : deskindices::heatmapSorted(*sectors, m_option))
            m_subCards.append(indexpages::cardOf(index).toVariant());
    }
    // The subtitle is set for every status, so an empty list stands in until the main indices
    // arrive.
    const QList<MarketIndexModel> main = indices.value_or(QList<MarketIndexModel>());
    m_subtitle = indexpages::heatmapSubtitle(m_summary->isOpen(), marketAsOf(nepseIndexIn(main), m_summary->latest()));
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_indexpages.cpp"
