/*
 * Prepares the segmented portfolio screen's data for QML: rows, labels, the segment's strip and
 * the overall hero figures. Holdings are computed per segment on first request in two cached
 * stages, first from transactions and then with live prices. A transaction change clears both
 * stages, a price tick normally just the second, and a change of segment, filter or layout
 * neither. The hero figures come from the separate summary view and do not depend on the chosen
 * segment.
 */
#include "features/portfolio_v2/pv2segments.h"

#include "features/portfolio_v2/pv2format.h"

#include <qcorotask.h>

namespace tessaron {

void Pv2Choices::setSegment(PortfolioSegment segment)
{
    // Choosing the current segment again emits nothing, so the rows are not rebuilt for no reason.
    if (segment == m_segment)
        return;
    m_segment = segment;
    Q_EMIT changed();
}

void Pv2Choices::setFilter(HoldingsFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT changed();
}

HoldingsLayout Pv2Choices::toggleLayout()
{
    // The layout flips on every call, so the signal needs no equality check.
    m_layout = m_layout == HoldingsLayout::List ? HoldingsLayout::Grid : HoldingsLayout::List;
    Q_EMIT changed();
    return m_layout;
}

namespace {

// Builds one row's texts. The key joins segment, layout and symbol, so the same symbol has
// different keys in list and grid. A zero change or profit counts as up, and a missing live price
// shows a dash for the last price while the other figures are still filled.
QVariantMap rowOf(const SegmentHolding &h, PortfolioSegment segment, bool grid, int index)
{
    const Decimal percent = h.profitPercent();
    return {
        {QStringLiteral("key"),
            segmentKey(segment) + (grid ? QStringLiteral("-grid-") : QStringLiteral("-")) + h.symbol},
        {QStringLiteral("index"), index},
        {QStringLiteral("symbol"), h.symbol},
        {QStringLiteral("name"), h.name},
        {QStringLiteral("avatar"), h.symbol.left(2)},
        {QStringLiteral("initial"), h.symbol.isEmpty() ? QStringLiteral("?") : h.symbol.left(1)},
        {QStringLiteral("unitsText"), Pv2Format::units(h.units)},
        {QStringLiteral("waccText"), Pv2Format::price(h.wacc)},
        {QStringLiteral("hasLivePrice"), h.hasLivePrice},
        {QStringLiteral("ltpText"), h.hasLivePrice ? Pv2Format::price(h.ltp) : QStringLiteral("—")},
        {QStringLiteral("dayUp"), !h.change.isNegative()},
        {QStringLiteral("valueCompact"), Pv2Format::compact(h.currentValue)},
        {QStringLiteral("valueText"), Pv2Format::rupees(h.currentValue, false)},
        {QStringLiteral("pnlText"), Pv2Format::signedRupees(h.unrealisedPnl)},
        {QStringLiteral("profitUp"), !h.unrealisedPnl.isNegative()},
        {QStringLiteral("percentText"), Pv2Format::signedPercent(percent)},
        {QStringLiteral("percentUp"), !percent.isNegative()},
    };
}

} // namespace

Pv2Segments::Pv2Segments(Pv2Choices &choices, AllPortfolioTransactions &transactions, StockPriceFeed &stocks,
    PortfolioNotifier &holdings, PortfolioSummaryView &summary, QObject *parent)
    : QObject(parent),
      m_choices(choices),
      m_transactions(transactions),
      m_stocks(stocks),
      m_holdings(holdings),
      m_summary(summary)
{
    // Rows depend on segment, filter and layout, so both signals are needed. The caches stay
    // valid: they are kept per segment, and the filter is applied afterwards in rows().
    connect(&m_choices, &Pv2Choices::changed, this, [this] {
        Q_EMIT choicesChanged();
        Q_EMIT holdingsChanged();
    });
    connect(&m_transactions, &StateNotifier::stateChanged, this, &Pv2Segments::onTransactions);
    connect(&m_stocks, &StockPriceFeed::published, this, &Pv2Segments::onTick);
    connect(&m_summary, &PortfolioSummaryView::changed, this, &Pv2Segments::heroChanged);
    // Takes the prices already there, as the connection above reports only later ones.
    m_stockList = m_stocks.current();
    if (m_stockList)
        m_index = indexStocks(*m_stockList);
}

void Pv2Segments::onTransactions()
{
    // Both stages rest on the transactions, the second through the first, so both are dropped.
    m_calculated.fill(std::nullopt);
    m_valued.fill(std::nullopt);
    Q_EMIT holdingsChanged();
}

void Pv2Segments::onTick()
{
    // Must be read before the index is replaced below, or the first list of stocks would go
    // unnoticed and holdings calculated without it would keep their old names.
    const bool named = !m_index.isEmpty();
    m_stockList = m_stocks.current();
    m_index = m_stockList ? indexStocks(*m_stockList) : LiveStocks();
    // Names come from the stock list: the first list names them afresh.
    if (!named)
        m_calculated.fill(std::nullopt);
    // Prices changed, so values are recomputed on the next request, from the calculated holdings
    // where those were kept.
    m_valued.fill(std::nullopt);
    Q_EMIT holdingsChanged();
}

// Returns nothing while the transactions are loading or in error, which callers must keep apart
// from an empty list, meaning a segment without holdings. Otherwise it fills the missing stages
// for this segment only; segments not asked for cost nothing.
std::optional<QList<SegmentHolding>> Pv2Segments::holdingsFor(PortfolioSegment segment) const
{
    if (m_transactions.loading() || !m_transactions.error().isEmpty())
        return std::nullopt;
    // The enum's value is the cache slot, so both arrays need a place for every segment.
    const auto at = std::size_t(segment);
    if (!m_valued[at]) {
        if (!m_calculated[at])
            m_calculated[at] = SegmentAggregator::calculate(m_index, segment, m_transactions.transactions());
        m_valued[at] = SegmentAggregator::value(m_index, *m_calculated[at]);
    }
    return m_valued[at];
}

// Summarizes the full segment; the gainers or losers filter has no effect on it.
std::optional<PortfolioSummary> Pv2Segments::summaryFor(PortfolioSegment segment) const
{
    const auto holdings = holdingsFor(segment);
    if (!holdings)
        return std::nullopt;
    return SegmentAggregator::summarize(*holdings);
}

QStringList Pv2Segments::segmentLabels() const
{
    QStringList labels;
    for (PortfolioSegment segment : AllSegments)
        labels << segmentLabel(segment);
    return labels;
}

QStringList Pv2Segments::filterLabels() const
{
    return {
        filterLabel(HoldingsFilter::All), filterLabel(HoldingsFilter::Gainers), filterLabel(HoldingsFilter::Losers)};
}

QString Pv2Segments::state() const
{
    // Loading wins over an error, so a retry after a failure reads as loading.
    if (m_transactions.loading())
        return QStringLiteral("loading");
    if (!m_transactions.error().isEmpty())
        return QStringLiteral("error");
    return QStringLiteral("data");
}

bool Pv2Segments::segmentEmpty() const
{
    const auto holdings = holdingsFor(m_choices.segment());
    // False while holdings are not available, so the empty text does not appear during loading or
    // after an error.
    return holdings && holdings->isEmpty();
}

QString Pv2Segments::emptyText() const
{
    switch (m_choices.segment()) {
    case PortfolioSegment::Summary:
        return QStringLiteral("No holdings yet. Import or add a transaction to get started.");
    case PortfolioSegment::Ipo: return QStringLiteral("No IPO holdings yet. Apply for IPOs and they'll appear here.");
    case PortfolioSegment::Secondary:
        return QStringLiteral("No secondary-market holdings yet. Add a buy to get started.");
    case PortfolioSegment::BonusRights: return QStringLiteral("No bonus or rights shares yet.");
    case PortfolioSegment::MutualFunds:
        return QStringLiteral("No mutual fund units yet. Add a listed fund or an open-end scheme.");
    }
    return {};
}

QString Pv2Segments::noMatchText() const
{
    // The label is lowered because it stands in mid-sentence.
    return QStringLiteral("No ") + filterLabel(m_choices.filter()).toLower() + QStringLiteral(" in this segment");
}

QVariantList Pv2Segments::rows() const
{
    const auto holdings = holdingsFor(m_choices.segment());
    if (!holdings)
        return {};
    QVariantList rows;
    int index = 0;
    // The index counts filtered rows, so it runs from 0 without gaps whatever the filter leaves
    // out.
    for (const SegmentHolding &h : applyHoldingsFilter(*holdings, m_choices.filter()))
        rows.append(rowOf(h, m_choices.segment(), grid(), index++));
    return rows;
}

QVariantMap Pv2Segments::strip() const
{
    const PortfolioSegment segment = m_choices.segment();
    // These two segments have no strip; an empty map tells the view so.
    if (segment == PortfolioSegment::Summary || segment == PortfolioSegment::MutualFunds)
        return {};
    const auto sum = summaryFor(segment);
    // Also empty when data is not ready or no units are held, instead of a strip of zeros.
    if (!sum || sum->currentUnits <= Decimal())
        return {};
    return {
        {QStringLiteral("invested"), Pv2Format::compact(sum->investment, true)},
        {QStringLiteral("value"), Pv2Format::compact(sum->currentValue, true)},
        {QStringLiteral("pnl"), Pv2Format::signedRupees(sum->unrealGainLoss)},
        {QStringLiteral("percent"), Pv2Format::signedPercent(sum->gainLossPercentage)},
        {QStringLiteral("up"), !sum->unrealGainLoss.isNegative()},
    };
}

QVariantMap Pv2Segments::hero() const
{
    // Before a summary exists the hero is built from a default one, so its keys are present from
    // the start. The raw value is sent beside its text as a double; rupeesText formats such a
    // number in the same style.
    const PortfolioSummary sum = m_summary.summary().value_or(PortfolioSummary {});
    return {
        {QStringLiteral("value"), sum.currentValue.toDouble()},
        {QStringLiteral("valueText"), Pv2Format::rupees(sum.currentValue)},
        {QStringLiteral("todayText"), Pv2Format::signedRupees(sum.todaysGain) + QStringLiteral(" today")},
        {QStringLiteral("todayUp"), !sum.todaysGain.isNegative()},
        {QStringLiteral("invested"), Pv2Format::compact(sum.investment, true)},
        {QStringLiteral("pnlText"), Pv2Format::signedRupees(sum.unrealGainLoss)},
        {QStringLiteral("pnlUp"), !sum.unrealGainLoss.isNegative()},
        {QStringLiteral("percentText"), Pv2Format::signedPercent(sum.gainLossPercentage)},
        {QStringLiteral("dividends"), Pv2Format::compact(sum.dividend, true)},
    };
}

void Pv2Segments::setSegment(int index)
{
    // An index outside the list is ignored. Positions match segmentLabels(), which walks the same
    // AllSegments.
    if (index >= 0 && index < int(std::size(AllSegments)))
        m_choices.setSegment(AllSegments[index]);
}

void Pv2Segments::setFilter(int index)
{
    // Casting the index relies on Losers having the highest value and on filterLabels() listing
    // the filters in enum order.
    if (index >= 0 && index <= int(HoldingsFilter::Losers))
        m_choices.setFilter(HoldingsFilter(index));
}

void Pv2Segments::toggleLayout()
{
    m_choices.toggleLayout();
}

QCoro::QmlTask Pv2Segments::refresh()
{
    // Starts the holdings' refresh as well, but the returned task follows only that of the
    // transactions.
    m_holdings.refreshHoldings();
    return m_transactions.refresh();
}

QString Pv2Segments::rupeesText(double value) const
{
    // A double that has no Decimal form shows as zero; others are rounded to two places first.
    return Pv2Format::rupees(Decimal::fromDouble(value).value_or(Decimal()).rounded(2));
}

} // namespace tessaron

#include "moc_pv2segments.cpp"
