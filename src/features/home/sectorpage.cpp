/*
 * Builds what the sector page displays from the live inputs and the user's choices. The central
 * step is recompute, which rereads the subscribed lists, rebuilds the status, subtitle, chips,
 * summary and tabs, and signals once at the end. Choosing a chip or a sort option stores the
 * choice and runs it again. A newly chosen sub-index can also switch the followed rankings, which
 * has to happen before the summary and tabs read them. The text helpers lay out rows whose cells
 * line up with the headers.
 */
#include "features/home/sectorpage.h"

#include "core/time/figureformat.h"
#include "features/home/livemarket.h"
#include "features/home/sectorrankings.h"
#include "market/models/marketasof.h"
#include "market/models/rankingchoices.h"
#include "market/models/turnovervolumeutils.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <qcoroqmltask.h>

namespace tessaron {

namespace {

// A missing subscription and a stream that has published nothing yet both read as an empty list,
// so recompute needs no separate case for either.
QList<MarketIndexModel> latestOf(const ProviderSubscription<MarketIndexListStream> &stream)
{
    return stream ? stream->latest().value_or(QList<MarketIndexModel>()) : QList<MarketIndexModel>();
}

// The cells after "SN" and "SYM" of one row.
QStringList tail(int tab, double change, double percent, double turnover, qint64 volume, double ltp)
{
    // These three cells follow "SN" and "SYM", so each case must keep the column order of the same
    // case in headers. A tab other than 0, 1 or 2 is laid out as volume.
    switch (tab) {
    case 0:
    case 1:
        return {FigureFormat::price(change), TurnoverVolumeUtils::formatPercent(percent),
            TurnoverVolumeUtils::formatPrice(ltp)};
    case 2:
        return {TurnoverVolumeUtils::formatTurnover(turnover), sectorpage::signedPercent(percent),
            TurnoverVolumeUtils::formatPrice(ltp)};
    default:
        return {TurnoverVolumeUtils::formatVolume(volume), sectorpage::signedPercent(percent),
            TurnoverVolumeUtils::formatPrice(ltp)};
    }
}

// Each item's cells after its position, counted from 1.
template <typename Item, typename Cells> QList<QStringList> numbered(const QList<Item> &items, Cells cells)
{
    QList<QStringList> rows;
    rows.reserve(items.size());
    // The size is read before the row is appended, so the first item gets 0 + 1 = 1.
    for (const Item &item : items)
        rows.append(QStringList {QString::number(rows.size() + 1)} + cells(item));
    return rows;
}

} // namespace

namespace sectorpage {

QString chipLabel(const MarketIndexModel &index)
{
    if (sectordata::isNepseIndex(index))
        return QStringLiteral("NEPSE");
    QString label = index.index;
    // The match is case-sensitive and works anywhere in the name. "Banking SubIndex" first becomes
    // "Banking " with its space left over, which the trim below removes.
    label.remove(QStringLiteral("Sub-Index")).remove(QStringLiteral("SubIndex")).remove(QStringLiteral("Sub Index"));
    return label.trimmed();
}

QString signedPercent(double percent)
{
    return TurnoverVolumeUtils::formatChangePercent(percent);
}

QString percentSignedByChange(double change, double percent)
{
    // The point change signs the percent too; a negative percent keeps its own minus.
    const QString text = TurnoverVolumeUtils::formatPercent(percent);
    // A change of 3 with 0.4 percent gives "+0.40%", and with -0.5 percent "-0.50%" without a
    // second sign. A change of -3 with 0.4 percent stays "0.40%", as no minus is added.
    return change >= 0 && !text.startsWith(QLatin1Char('-')) ? QLatin1Char('+') + text : text;
}

QStringList headers(int tab)
{
    switch (tab) {
    case 0:
    case 1:
        return {QStringLiteral("SN"), QStringLiteral("SYM"), QStringLiteral("CH"), QStringLiteral("CH%"),
            QStringLiteral("LTP")};
    case 2:
        return {QStringLiteral("SN"), QStringLiteral("SYM"), QStringLiteral("TURNOVER"), QStringLiteral("CH%"),
            QStringLiteral("LTP")};
    default:
        return {QStringLiteral("SN"), QStringLiteral("SYM"), QStringLiteral("VOLUME"), QStringLiteral("CH%"),
            QStringLiteral("LTP")};
    }
}

QString emptyText(int tab, const QString &label)
{
    static const char *const starts[] {
        "No gainers for ", "No losers for ", "No turnover data for ", "No volume data for "};
    // The clamp keeps the read inside the array: tab -1 takes the gainers text and tab 9 the
    // volume one. The texts follow the tab order and end in a space, so the label can follow
    // directly.
    return QString::fromLatin1(starts[std::clamp(tab, 0, TabCount - 1)]) + label;
}

QList<QStringList> localRows(int tab, const QList<StockModel> &stocks)
{
    return numbered(stocks, [tab](const StockModel &stock) {
        return QStringList {stock.symbol}
        + tail(tab, stock.change, stock.changePercent, stock.totalTradeValue, stock.totalTradeQuantity, stock.ltp);
    });
}

QList<QStringList> rankingRows(int tab, const QList<RankingEntry> &entries)
{
    // Rankings and local stocks name their percent, turnover and volume fields differently, but
    // both go through the same cell layout, so a tab's columns don't depend on its source.
    return numbered(entries, [tab](const RankingEntry &entry) {
        return QStringList {entry.symbol}
        + tail(tab, entry.change, entry.percentChange, entry.turnover, entry.volume, entry.ltp);
    });
}

} // namespace sectorpage

SectorPageModel::SectorPageModel(QObject *parent) : SectorPageSource(parent) { }

SectorPageModel::~SectorPageModel() = default;

QStringList SectorPageModel::sortOptions() const
{
    // The labels keep the order of sectorSortOptions, so a label's position is the number
    // setSortOption expects.
    QStringList labels;
    for (SectorSortOption option : sectorSortOptions())
        labels.append(sectorSortLabel(option));
    return labels;
}

void SectorPageModel::setSortOption(int option)
{
    // Choosing the current option again ends here, without a rebuild or a signal.
    if (option < 0 || option >= sectorSortOptions().size() || option == int(m_sortOption))
        return;
    m_sortOption = SectorSortOption(option);
    recompute();
}

QString SectorPageModel::rankingSector() const
{
    return rankedSector() ? rankingchoices::restValue(*rankedSector()) : QString();
}

void SectorPageModel::recompute()
{
    // Until the stock list is subscribed the initial values stand and nothing is signalled. A sort
    // option set by then is stored already and takes effect in the first full run.
    if (!m_stocks)
        return;
    const StockNotifier::State &state = m_stocks->state();
    m_status = livemarket::statusOf(state);

    const QList<MarketIndexModel> indices = latestOf(m_indices);
    m_entries = sectordata::selectorIndices(indices, latestOf(m_sectors), m_sortOption);
    const std::optional<MarketIndexModel> selected = shownEntry(indices, m_entries, m_selectedSubIndexId);
    // This must precede every use of ranking() below, or the summary and tabs would still read the
    // former sector's lists. The NEPSE choice, a chosen entry that is gone and an id without a
    // ranking sector all end the ranking subscriptions.
    rankSector(selected && m_selectedSubIndexId ? sectordata::topTradersSectorForIndex(*selected) : std::nullopt);

    if (state.isLoading()) {
        m_subtitle = QStringLiteral("Loading...");
    } else {
        // The selected entry's own time comes first; the NEPSE index and the market summary are
        // asked only when it yields none. If they yield none either, the subtitle is empty.
        std::optional<QString> asOf = selected ? marketAsOf(&*selected, std::nullopt) : std::nullopt;
        if (!asOf)
            asOf = marketAsOf(nepseIndexIn(indices), m_summaries->latest());
        m_subtitle = asOf ? QStringLiteral("As of ") + *asOf : QString();
    }

    m_chips.clear();
    // Chips keep the order of m_entries, because selectChip uses a chip's position as an index
    // into that list.
    for (const MarketIndexModel &entry : std::as_const(m_entries)) {
        const bool nepse = sectordata::isNepseIndex(entry);
        m_chips.append(
            QVariantMap {{QStringLiteral("id"), entry.id}, {QStringLiteral("label"), sectorpage::chipLabel(entry)},
                {QStringLiteral("percent"), sectorpage::signedPercent(entry.perChange)},
                {QStringLiteral("rising"), entry.perChange >= 0},
                {QStringLiteral("selected"), nepse ? !m_selectedSubIndexId : m_selectedSubIndexId == entry.id},
                {QStringLiteral("nepse"), nepse}});
    }

    const QList<StockModel> stocks = m_stocks->stocks();
    m_summary.clear();
    if (selected) {
        const SectorRankingsNotifier *turnover = ranking(2);
        // List 2 is turnover. While it loads or after it failed, its kept entries are left out of
        // the summary, although tabOf goes on showing them.
        const QList<RankingEntry> rankingEntries = turnover && !turnover->loading() && turnover->error().isEmpty()
            ? turnover->value().value_or(QList<RankingEntry>())
            : QList<RankingEntry>();
        const bool rising = selected->change >= 0;
        m_summary = {{QStringLiteral("value"), TurnoverVolumeUtils::formatPrice(selected->currentValue)},
            {QStringLiteral("change"), FigureFormat::plusFromZero(selected->change)},
            {QStringLiteral("percent"), sectorpage::percentSignedByChange(selected->change, selected->perChange)},
            {QStringLiteral("rising"), rising},
            {QStringLiteral("turnover"),
                TurnoverVolumeUtils::formatTurnover(
                    sectordata::summaryTurnover(*selected, stocks, m_selectedSubIndexId, rankingEntries))}};
    }

    m_tabs.clear();
    for (int tab = 0; tab < sectorpage::TabCount; ++tab)
        m_tabs.append(tabOf(tab, stocks));
    // Signalling last lets a reader of any property see values from the same run.
    Q_EMIT changed();
}

QVariantMap SectorPageModel::tabOf(int tab, const QList<StockModel> &stocks) const
{
    const auto rowsValue = [](const QList<QStringList> &rows) {
        QVariantList list;
        // Each row is wrapped as one value, so the result is a list of rows and not one flat list
        // of cells.
        for (const QStringList &row : rows)
            list.append(QVariant(row));
        return list;
    };
    const QString empty = sectorpage::emptyText(tab, m_selectedLabel);
    QList<QStringList> rows;
    if (const SectorRankingsNotifier *listed = ranking(tab)) {
        // A failed reload keeps the list already fetched.
        const QList<RankingEntry> entries = listed->value().value_or(QList<RankingEntry>());
        // Loading and error states appear only when there are no entries. A list of ten stays
        // visible during a reload, and an error shows only once loading has ended.
        if (entries.isEmpty() && listed->loading())
            return {{QStringLiteral("state"), QStringLiteral("loading")}};
        if (entries.isEmpty() && !listed->error().isEmpty()) {
            return {{QStringLiteral("state"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("Error: ") + listed->error()}};
        }
        rows = sectorpage::rankingRows(tab, entries);
    } else {
        // Without a followed ranking the rows come from the live stocks, so this tab has no
        // loading or error state of its own.
        rows = sectorpage::localRows(tab, localList(tab, stocks, m_selectedSubIndexId));
    }
    if (rows.isEmpty())
        return {{QStringLiteral("state"), QStringLiteral("empty")}, {QStringLiteral("message"), empty}};
    return {{QStringLiteral("state"), QStringLiteral("rows")}, {QStringLiteral("rows"), rowsValue(rows)}};
}

void SectorPageModel::selectChip(int position)
{
    // The chips may have changed since the position was taken, so one outside the current entries
    // is ignored.
    if (position < 0 || position >= m_entries.size())
        return;
    const MarketIndexModel &entry = m_entries.at(position);
    const bool nepse = sectordata::isNepseIndex(entry);
    // The NEPSE entry's own id isn't stored: an empty choice stands for it, and this makes the
    // stock filters keep all stocks.
    m_selectedSubIndexId = nepse ? std::nullopt : std::optional<qint64>(entry.id);
    // The label is kept apart from the entry, so the empty texts can still name the choice after
    // the entry has dropped out of the lists.
    m_selectedLabel = sectorpage::chipLabel(entry);
    recompute();
}

void SectorPageModel::retryTab(int tab)
{
    // Tabs fed by the live stocks have no ranking to reload, so the call does nothing for them.
    if (tab >= 0 && tab < sectorpage::TabCount && ranking(tab))
        ranking(tab)->refresh();
}

QCoro::QmlTask SectorPageModel::retry()
{
    // With nothing subscribed there is nothing to reload, but the caller still needs a task to
    // await, so an empty step is run.
    if (!m_stocks)
        return refreshing([](ProviderContainer &) {});
    return m_stocks->refresh();
}

QCoro::QmlTask SectorPageModel::refresh()
{
    return refreshInputs();
}

} // namespace tessaron

#include "moc_sectorpage.cpp"
