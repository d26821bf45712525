/*
 * Turns the holdings, summary, transactions and sectors into texts and flags that QML can bind to.
 * Nothing is cached: a getter works its map or list out of the current sources on each read, so
 * the change signals are what keeps the screen up to date. The constructor maps source changes to
 * those signals, and the setters store a tab's choice and emit the signal of the properties that
 * depend on it. Adding a lot runs as a coroutine through the lot writer and then has the
 * transactions reloaded.
 */
#include "features/smart_portfolio/smartportfolio.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"
#include "market/portfolio_state/classicrows.h"
#include "market/repositories/portfolioexception.h"

#include <QLocale>
#include <QPointF>
#include <QPointer>

namespace tessaron {

using namespace SmartFigures;

namespace {

// Rounds while the value is still a decimal, so the double handed to the formatter already stands
// for a whole number.
QString wholeUnits(Decimal units)
{
    return DeskFormat::whole(units.rounded(0).toDouble());
}

QString trendName(Trend trend)
{
    switch (trend) {
    case Trend::Gain: return QStringLiteral("gain");
    case Trend::Loss: return QStringLiteral("loss");
    case Trend::Neutral: return QStringLiteral("info");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out a newly added trend.
    return {};
}

QString typeKey(TransactionType type)
{
    switch (type) {
    case TransactionType::Buy: return QStringLiteral("buy");
    case TransactionType::Sell: return QStringLiteral("sell");
    case TransactionType::Dividend: return QStringLiteral("dividend");
    case TransactionType::Bonus: return QStringLiteral("bonus");
    }
    return {};
}

} // namespace

QCoro::Task<> ContainerLotWriter::add(StockTransaction transaction)
{
    // The symbol is read before the transaction is moved away. The notifier stays in the
    // coroutine's frame until the write ends, and an exception from the write passes on to whoever
    // awaits this task.
    auto notifier = m_container.read(transactionsProvider(transaction.symbol));
    co_await notifier->addTransaction(std::move(transaction));
}

SmartPortfolio::SmartPortfolio(PortfolioNotifier &holdings, PortfolioSummaryView &summary,
    AllPortfolioTransactions &transactions, SectorAllocationView &sectors, Clock &clock, SmartLotWriter &writer,
    QObject *parent)
    : QObject(parent),
      m_holdings(holdings),
      m_summary(summary),
      m_transactions(transactions),
      m_sectors(sectors),
      m_clock(clock),
      m_writer(writer)
{
    // The summary feeds more than the header: the performance line closes at its current value,
    // the period summary lists its amounts, and the analytics need its return and dividend. A
    // getter that starts to read another source needs that source's connection here to emit its
    // signal too.
    connect(&m_summary, &PortfolioSummaryView::changed, this, [this] {
        Q_EMIT summaryChanged();
        Q_EMIT performanceChanged();
        Q_EMIT reportsChanged();
    });
    // The performance signal is needed because the period summary, which shares it, names the best
    // and worst holdings.
    connect(&m_holdings, &StateNotifier::stateChanged, this, [this] {
        Q_EMIT holdingsChanged();
        Q_EMIT performanceChanged();
        Q_EMIT reportsChanged();
    });
    // No reports signal here, since neither the sectors nor the analytics read the transactions.
    connect(&m_transactions, &StateNotifier::stateChanged, this, [this] {
        Q_EMIT performanceChanged();
        Q_EMIT transactionsChanged();
    });
    connect(&m_sectors, &SectorAllocationView::changed, this, &SmartPortfolio::reportsChanged);
}

QVariantMap SmartPortfolio::header() const
{
    const auto summary = m_summary.summary();
    // A summary at hand wins over a running load. Without one the map holds the state alone, so
    // the other keys exist only under "data".
    if (!summary) {
        return {{QStringLiteral("state"), m_summary.loading() ? QStringLiteral("loading") : QStringLiteral("error")}};
    }
    return {
        {QStringLiteral("state"), QStringLiteral("data")},
        {QStringLiteral("valueText"), money(summary->currentValue)},
        {QStringLiteral("pnlText"), money(summary->estimatedGainLoss)},
        {QStringLiteral("pnlPercentText"), signedPercent(summary->gainLossPercentage)},
        {QStringLiteral("pnlBasisText"), ClassicSummaryFigures::estimatedBasis()},
        {QStringLiteral("pnlUp"), !summary->estimatedGainLoss.isNegative()},
        {QStringLiteral("todayText"), money(summary->todaysGain)},
        {QStringLiteral("todayUp"), !summary->todaysGain.isNegative()},
        {QStringLiteral("investedText"), money(summary->investment)},
    };
}

QString SmartPortfolio::holdingsState() const
{
    // Items at hand win over loading and error, so a list already shown stays during a reload.
    if (m_holdings.hasValue())
        return QStringLiteral("data");
    return m_holdings.error().isEmpty() ? QStringLiteral("loading") : QStringLiteral("error");
}

QVariantList SmartPortfolio::holdingRows() const
{
    if (!m_holdings.hasValue())
        return {};
    QVariantList rows;
    // Filtering comes before sorting, and both work on the exact decimals, not on the formatted
    // cells.
    const auto shown = sortHoldings(filterHoldings(*m_holdings.items(), m_filter), m_sortColumn, m_ascending);
    for (const PortfolioItem &item : shown) {
        const Decimal change = holdingReturn(item);
        // The cells follow the column numbers of the sort, 0 for units to 6 for the return, so a
        // header's index can go straight to sortBy. A gain of exactly 0 counts as up.
        rows.append(QVariantMap {
            {QStringLiteral("symbol"), item.symbol},
            {QStringLiteral("cells"),
                QStringList {wholeUnits(item.currentUnits), number(item.wacc), number(item.lastTradedPrice),
                    number(item.investment), number(item.currentValue), number(item.estimatedGainLoss),
                    signedPercent(change)}},
            {QStringLiteral("plUp"), !item.estimatedGainLoss.isNegative()},
            {QStringLiteral("changeUp"), !change.isNegative()},
        });
    }
    return rows;
}

QVariantMap SmartPortfolio::performance() const
{
    if (m_transactions.loading())
        return {{QStringLiteral("state"), QStringLiteral("loading")}};
    if (!m_transactions.error().isEmpty())
        return {{QStringLiteral("state"), QStringLiteral("error")}};
    // The period's start is worked out from the clock on each read, so the window moves with the
    // time and is not fixed when the period is chosen.
    const auto kept = inPeriod(m_transactions.transactions(), periodStart(m_period, m_clock.now()));
    if (kept.isEmpty())
        return {{QStringLiteral("state"), QStringLiteral("empty")}};
    const auto summary = m_summary.summary();
    const PerformanceSeries series
        = performanceSeries(kept, summary ? std::optional<Decimal>(summary->currentValue) : std::nullopt);
    QVariantList points;
    // The x of a point is its index, not its date: three values lie at 0, 1 and 2 however far
    // apart their days are. The labels are matched to the points by the same index.
    for (qsizetype i = 0; i < series.values.size(); ++i)
        points.append(QPointF(double(i), series.values[i].toDouble()));
    return {
        {QStringLiteral("state"), QStringLiteral("data")},
        {QStringLiteral("points"), points},
        {QStringLiteral("labels"), series.bottomLabels},
        {QStringLiteral("trend"), trendName(series.trend)},
        {QStringLiteral("interval"), series.labelInterval},
    };
}

QVariantMap SmartPortfolio::periodSummary() const
{
    const auto summary = m_summary.summary();
    if (!summary)
        return {};
    // Holdings that have not come count as an empty list, so the amounts can be shown before them.
    const QList<PortfolioItem> items = m_holdings.items().value_or(QList<PortfolioItem>());
    const Extremes found = extremes(items);
    // Transactions that did not come are no count of 0: the row waits for them.
    const bool counted = m_transactions.error().isEmpty() && !m_transactions.loading();
    // Of these rows only this count depends on the chosen period; the others come from the summary
    // and the holdings as they stand.
    const int count
        = counted ? int(inPeriod(m_transactions.transactions(), periodStart(m_period, m_clock.now())).size()) : 0;
    const Decimal average = averageReturn(*summary);
    QVariantList rows {
        QVariantMap {{"label", "Total Investment"}, {"value", money(summary->investment)}, {"tone", "text"}},
        QVariantMap {{"label", "Current Value"}, {"value", money(summary->currentValue)}, {"tone", "text"}},
        QVariantMap {{"label", "Net P/L"}, {"value", money(summary->estimatedGainLoss)},
            {"tone", summary->estimatedGainLoss.isNegative() ? "loss" : "gain"}},
        QVariantMap {{"label", "Average Return"}, {"value", signedPercent(average)},
            {"tone", average.isNegative() ? "loss" : "gain"}},
    };
    if (found.best)
        rows.append(QVariantMap {{"label", "Best Performer"}, {"value", bestLine(*found.best)}, {"tone", "gain"}});
    if (found.worst)
        rows.append(QVariantMap {{"label", "Worst Performer"}, {"value", worstLine(*found.worst)}, {"tone", "loss"}});
    if (counted)
        rows.append(
            QVariantMap {{"label", "Transactions in Period"}, {"value", QString::number(count)}, {"tone", "text"}});
    rows.append(QVariantMap {{"label", "Dividends Received"}, {"value", money(summary->dividend)}, {"tone", "text"}});
    return {{QStringLiteral("rows"), rows}};
}

QString SmartPortfolio::transactionsState() const
{
    // Loading is tested first, unlike for the holdings, so a reload shows "loading" even when
    // earlier rows exist.
    if (m_transactions.loading())
        return QStringLiteral("loading");
    return m_transactions.error().isEmpty() ? QStringLiteral("data") : QStringLiteral("error");
}

QVariantList SmartPortfolio::transactionRows() const
{
    // The order must match the filter numbers, shifted by one because 0 means all: filter 2 picks
    // kinds[1], the sells. The range check in setTransactionFilter keeps the index within 0 to 3.
    static const TransactionType kinds[]
        = {TransactionType::Buy, TransactionType::Sell, TransactionType::Dividend, TransactionType::Bonus};
    // A fixed locale keeps the month names English whatever the system's language. The date is
    // moved to Nepal time first, so a transaction late in the UTC day can show the next date.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QVariantList rows;
    for (const StockTransaction &t : m_transactions.transactions()) {
        if (m_txFilter > 0 && t.type != kinds[m_txFilter - 1])
            continue;
        const CardCharges charges = cardCharges(t);
        rows.append(QVariantMap {
            {QStringLiteral("id"), t.id},
            {QStringLiteral("type"), typeKey(t.type)},
            {QStringLiteral("symbol"), t.symbol},
            {QStringLiteral("date"), english.toString(MarketTime::toNepal(t.date), QStringLiteral("MMM dd, yyyy"))},
            {QStringLiteral("amountText"), number(charges.amount)},
            {QStringLiteral("totalText"), money(charges.amount)},
            {QStringLiteral("unitsText"), wholeUnits(t.units)},
            {QStringLiteral("priceText"), number(t.price)},
            {QStringLiteral("brokerText"), number(charges.broker)},
            {QStringLiteral("sebonText"), number(charges.sebon)},
            {QStringLiteral("netText"), number(charges.net)},
        });
    }
    return rows;
}

QVariantList SmartPortfolio::sectors() const
{
    QVariantList rows;
    const auto &list = m_sectors.sectors();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const SectorAllocation &s = list[i];
        // The percentage is on a scale of 100 and the share on a scale of 1, so 25 per cent gives
        // a share of 0.25. The row number goes to sectorColor for sectors without a colour of
        // their own, so such a colour can change with the order of the list.
        rows.append(QVariantMap {
            {QStringLiteral("sector"), s.sector},
            {QStringLiteral("color"), sectorColor(s.sector, int(i))},
            {QStringLiteral("percentText"), s.percentage.toFixed(1) + QLatin1Char('%')},
            {QStringLiteral("share"), (s.percentage / Decimal::fromInt(100)).toDouble()},
            {QStringLiteral("valueText"), money(s.currentValue)},
            {QStringLiteral("countText"),
                QString::number(s.stockCount)
                    + (s.stockCount == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"))},
            {QStringLiteral("last"), i == list.size() - 1},
        });
    }
    return rows;
}

QVariantMap SmartPortfolio::analytics() const
{
    const auto summary = m_summary.summary();
    const QList<PortfolioItem> items = m_holdings.items().value_or(QList<PortfolioItem>());
    // Both sources are needed. The empty map has no state key, so QML has to test for a missing
    // value.
    if (!summary || items.isEmpty())
        return {};
    int open = 0;
    // Items without units can still be in the list and are left out: units of 10, 0 and 5 give a
    // total of 2 stocks.
    for (const PortfolioItem &item : items)
        open += item.currentUnits > Decimal() ? 1 : 0;
    const Extremes found = extremes(items);
    const Decimal average = averageReturn(*summary);
    return {
        {QStringLiteral("totalStocks"), QString::number(open)},
        {QStringLiteral("topGainer"), found.best ? bestLine(*found.best) : QStringLiteral("-")},
        {QStringLiteral("topLoser"), found.worst ? worstLine(*found.worst) : QStringLiteral("-")},
        {QStringLiteral("averageText"), signedPercent(average)},
        {QStringLiteral("averageUp"), !average.isNegative()},
        {QStringLiteral("dividendsText"), money(summary->dividend)},
    };
}

void SmartPortfolio::setHoldingsFilter(int filter)
{
    // Numbers outside the enum are dropped before the cast. Choosing the current filter again
    // emits nothing, which spares QML from rebuilding the rows.
    if (filter < 0 || filter > int(HoldingsFilter::Losers) || filter == int(m_filter))
        return;
    m_filter = HoldingsFilter(filter);
    Q_EMIT holdingsChanged();
}

void SmartPortfolio::sortBy(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // nextSort gets the old column and direction by value and returns the new pair before the tie
    // overwrites the members. A tap always changes one of them, so the signal needs no comparison.
    std::tie(m_sortColumn, m_ascending) = nextSort(m_sortColumn, m_ascending, column);
    Q_EMIT holdingsChanged();
}

void SmartPortfolio::setPeriod(const QString &period)
{
    if (period == m_period)
        return;
    // The label is stored unchecked; periodStart gives one it does not know the same start as
    // "All".
    m_period = period;
    Q_EMIT performanceChanged();
}

void SmartPortfolio::setTransactionFilter(int filter)
{
    if (filter < 0 || filter > 4 || filter == m_txFilter)
        return;
    m_txFilter = filter;
    Q_EMIT transactionsChanged();
}

QCoro::QmlTask SmartPortfolio::refresh()
{
    // The returned task covers the transactions only; it does not tell when the holdings have been
    // reloaded.
    m_holdings.refreshHoldings();
    return m_transactions.refresh();
}

QCoro::QmlTask SmartPortfolio::addLot(
    const QString &portfolioId, const QString &symbol, const QString &quantity, const QString &price)
{
    // The lambda captures nothing on purpose: a coroutine's captures live in the lambda object,
    // which is gone once addLot returns, while its parameters are kept in the coroutine's frame.
    // The page may be destroyed during the write, hence the QPointer. The writer is a plain
    // reference and must outlive the task.
    auto run
        = [](QPointer<SmartPortfolio> self, SmartLotWriter &writer, StockTransaction lot) -> QCoro::Task<QVariantMap> {
        // Worded before the write, because the lot is moved into the writer and must not be read
        // afterwards.
        const QString confirmation = QuickAddLot::confirmation(lot.units, lot.symbol);
        QString failure;
        try {
            co_await writer.add(std::move(lot));
            // The holdings follow by themselves; the ledger's tabs read it again.
            if (self)
                (void)self->m_transactions.refresh();
            co_return QVariantMap {{QStringLiteral("ok"), true}, {QStringLiteral("message"), confirmation}};
        } catch (const PortfolioException &error) {
            // Both handlers only fill in the text, so a failed write is logged and answered in one
            // place and reaches QML as a result with ok false, not as an exception.
            failure = error.message();
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
        AppLogger::w(QStringLiteral("Quick lot not added"), failure);
        co_return QVariantMap {{QStringLiteral("ok"), false},
            {QStringLiteral("message"), QStringLiteral("Failed to add lot: ") + failure}};
    };
    const auto units = Decimal::fromString(quantity);
    const auto unitPrice = Decimal::fromString(price);
    // The parse and the rule check must both pass before the optionals are dereferenced below. A
    // quantity of "0" may parse but is refused, since validate accepts only positive numbers.
    if (!units || !unitPrice || !QuickAddLot::validate(quantity).isEmpty() || !QuickAddLot::validate(price).isEmpty()) {
        // A refusal is a task too, with the same keys as a finished write, so QML handles both in
        // one way.
        auto refused = []() -> QCoro::Task<QVariantMap> {
            co_return QVariantMap {
                {QStringLiteral("ok"), false}, {QStringLiteral("message"), QStringLiteral("Invalid")}};
        };
        return refused();
    }
    return run(QPointer<SmartPortfolio>(this), m_writer,
        QuickAddLot::buildTransaction(portfolioId, symbol, *units, *unitPrice, m_clock.now()));
}

} // namespace tessaron

#include "moc_smartportfolio.cpp"
