/*
 * Turns trading plans and stocks into display texts, sort keys, totals and inspector figures for a
 * desk table. DeskJournalRows listens to two notifiers: a state change in either goes through
 * readSources and setLists to rebuild, while a new search or status filter goes to rebuild
 * directly. Rebuild works out the figures of all plans, the totals from those, and then the rows
 * of the plans that pass the filter. The free functions in deskjournal keep no state of their own.
 * The inspector reads the figures stored by the last rebuild, so it agrees with the table.
 */
#include "features/trading_journal/deskjournalrows.h"

#include "features/trading_journal/journalformat.h"
#include "features/trading_journal/journalnotifier.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stocknotifier.h"

#include <algorithm>

namespace tessaron {

namespace {

const QString NoFigure = QStringLiteral("-");

// An absent value becomes an invalid QVariant instead of 0, so a sort can tell a plan without the
// figure from one whose figure is zero.
QVariant keyOf(std::optional<Decimal> value)
{
    return value ? QVariant(value->toDouble()) : QVariant();
}

Decimal absolute(Decimal value)
{
    return value.isNegative() ? -value : value;
}

// The sign is written here and the digits come from the absolute value, so a minus can't appear
// twice. A value that isn't negative gets a plus: -1500 gives "-" and the text of 1500.
QString signedWhole(Decimal value)
{
    return (value.isNegative() ? QStringLiteral("-") : QStringLiteral("+")) + JournalFormat::deskWhole(absolute(value));
}

// Empty when the figures have no distance for this level; callers that add words to the text must
// test for that first.
QString distanceText(const JournalFigures &figures, Decimal level)
{
    const auto distance = figures.distancePercent(level);
    return distance ? JournalFormat::signedPercent(*distance, 1) : QString();
}

// All five keys are present even when alert and note are left at their defaults, so a view can
// read each one without checking for it.
QVariantMap riskLine(const QString &label, const QString &value, const QString &tone, bool alert = false,
    const QString &note = QString())
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tone"), tone},
        {QStringLiteral("alert"), alert}, {QStringLiteral("note"), note}};
}

// The amount is passed in, not worked out here from units and price, because a buy adds its fee
// and a sale doesn't.
QVariantMap level(const QString &label, Decimal units, Decimal price, Decimal amount, bool alert, const QString &note,
    const JournalFigures &figures)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("price"), JournalFormat::deskPrice(price)},
        {QStringLiteral("distance"), distanceText(figures, price)},
        {QStringLiteral("shares"), JournalFormat::deskWhole(units)},
        {QStringLiteral("amount"), JournalFormat::deskWhole(amount)}, {QStringLiteral("alert"), alert},
        {QStringLiteral("note"), note}};
}

} // namespace

// Texts and keys are built side by side from the same figures. Sorting needs the keys, since a
// text sort would put "1000" before "200".
DeskJournalRow DeskJournalRow::of(const JournalFigures &f)
{
    const TradingJournalModel &plan = f.plan();
    DeskJournalRow row;
    row.id = plan.id;
    row.symbol = plan.stockSymbol;
    row.subtitle = plan.title.isEmpty() ? plan.stockName : plan.title;
    row.stockName = plan.stockName;
    row.status = int(plan.status);
    // Only an active plan can carry a mark. With alerts it gets 1, or 2 while they are pending; a
    // draft with the same alerts stays at 0.
    if (plan.status == JournalStatus::Active && plan.hasAlerts())
        row.alertMark = plan.alertsPending ? 2 : 1;
    row.units = JournalFormat::deskWhole(f.units());
    row.unitsKey = f.units().toDouble();
    row.capital = JournalFormat::deskWhole(f.capital());
    row.capitalKey = f.capital().toDouble();
    // A WACC of zero or less shows as a dash, but its key stays a plain number, unlike the
    // QVariant keys below that turn invalid.
    row.wacc = f.wacc() > Decimal() ? JournalFormat::deskPrice(f.wacc()) : NoFigure;
    row.waccKey = f.wacc().toDouble();
    // A last price of zero or less counts as unknown: the text is a dash and ltpKey stays invalid.
    row.hasLtp = f.ltp() > Decimal();
    row.ltp = row.hasLtp ? JournalFormat::deskPrice(f.ltp()) : NoFigure;
    row.change = f.changePercent();
    row.ltpKey = row.hasLtp ? QVariant(f.ltp().toDouble()) : QVariant();
    row.showsProfit = f.showsProfit();
    // When no profit is shown, profitPercent stays empty and profitKey invalid, so the row can't
    // be sorted as if its profit were 0.
    if (row.showsProfit) {
        row.profit = signedWhole(f.pnl());
        row.profitPercent = JournalFormat::signedPercent(f.pnlPercent(), 2);
        row.profitKey = f.pnl().toDouble();
    } else {
        row.profit = NoFigure;
    }
    row.profitTone = journalToneName(JournalFigures::profitTone(f.pnl()));
    const auto first = f.firstTarget();
    row.target = JournalFormat::deskPrice(first);
    row.targetKey = keyOf(first);
    // A stop loss of zero means none is set, so it must not show or sort as a price.
    const bool stop = plan.stopLoss > Decimal();
    row.stopLoss = stop ? JournalFormat::deskPrice(plan.stopLoss) : NoFigure;
    row.stopLossKey = stop ? QVariant(plan.stopLoss.toDouble()) : QVariant();
    row.ratio = deskRatioLabel(f.ratio());
    row.ratioTone = journalToneName(JournalFigures::ratioTone(f.ratio()));
    row.ratioKey = keyOf(f.ratio());
    return row;
}

// There is no default case, so a compiler can warn about a status without a label. A number
// outside the enum falls through to an empty string.
QString deskJournalStatusLabel(JournalStatus status)
{
    switch (status) {
    case JournalStatus::Draft: return QStringLiteral("Draft");
    case JournalStatus::Active: return QStringLiteral("Active");
    case JournalStatus::Completed: return QStringLiteral("Completed");
    case JournalStatus::StoppedOut: return QStringLiteral("Stopped out");
    }
    return {};
}

// The list is indexed by status number, so the order in this loop must follow the enum's values. A
// new status has to be added here as well as in the switch above.
QStringList DeskJournalKit::statusLabels()
{
    QStringList labels;
    for (JournalStatus status :
        {JournalStatus::Draft, JournalStatus::Active, JournalStatus::Completed, JournalStatus::StoppedOut})
        labels.append(deskJournalStatusLabel(status));
    return labels;
}

namespace deskjournal {

// Picks columns greedily by priority, 1 first, starting from a used width of 194. Below 286 not
// even the narrowest high-priority choices fit, apart from the 72 and 76 wide columns from 266 and
// 270 and the 88 wide ones from 282.
QList<int> columnsFor(double width)
{
    struct Column {
        int position;
        double width;
        int priority;
    };
    static const Column columns[] = {
        {1, 108, 4}, {2, 72, 9}, {3, 100, 3}, {4, 88, 8}, {5, 92, 2}, {6, 104, 1}, {7, 88, 7}, {8, 88, 6}, {9, 76, 5}};
    QList<Column> byPriority(std::begin(columns), std::end(columns));
    std::sort(
        byPriority.begin(), byPriority.end(), [](const Column &a, const Column &b) { return a.priority < b.priority; });
    double used = 194;
    QList<int> shown;
    for (const Column &column : byPriority) {
        // A column that doesn't fit is skipped and the search goes on, so a narrower one of lower
        // priority may still get in. For a width of 570, positions 6, 5 and 3 bring used to 490;
        // position 1 would need 598 and is passed over; position 9 fits at 566. The result is 3,
        // 5, 6, 9.
        if (used + column.width <= width) {
            used += column.width;
            shown.append(column.position);
        }
    }
    // Columns were chosen by priority, but the caller expects them by position.
    std::sort(shown.begin(), shown.end());
    return shown;
}

QList<TradingJournalModel> visible(const QList<TradingJournalModel> &plans, const QString &query, int status)
{
    // Trimming first means a query of spaces alone filters nothing out.
    const QString q = query.trimmed().toLower();
    QList<TradingJournalModel> out;
    for (const TradingJournalModel &plan : plans) {
        if (status >= 0 && int(plan.status) != status)
            continue;
        // One match in the symbol, title or stock name is enough. The query is already lower case,
        // so each field is lowered to match.
        if (!q.isEmpty() && !plan.stockSymbol.toLower().contains(q) && !plan.title.toLower().contains(q)
            && !plan.stockName.toLower().contains(q))
            continue;
        out.append(plan);
    }
    return out;
}

// The sums don't all cover the same plans. Capital, profit and alertsOn count active plans only,
// while the ratio mean and the pending count take in plans of every status.
QVariantMap totals(const QList<JournalFigures> &figures)
{
    Decimal capital;
    int active = 0;
    Decimal profit;
    Decimal profitCapital;
    int profitPlans = 0;
    Decimal ratioSum;
    int ratios = 0;
    int alertsOn = 0;
    int pending = 0;
    for (const JournalFigures &f : figures) {
        const TradingJournalModel &plan = f.plan();
        if (plan.status == JournalStatus::Active) {
            ++active;
            capital += f.capital();
            if (f.showsProfit()) {
                ++profitPlans;
                // Profit and its capital grow together, so plans without a profit to show don't
                // dilute the percentage.
                profit += f.pnl();
                profitCapital += f.capital();
            }
            if (plan.hasAlerts())
                ++alertsOn;
        }
        if (const auto ratio = f.ratio()) {
            ratioSum += *ratio;
            ++ratios;
        }
        if (plan.alertsPending)
            ++pending;
    }
    QVariantMap out;
    out[QStringLiteral("capital")] = QStringLiteral("Rs ") + JournalFormat::deskCompact(capital);
    out[QStringLiteral("capitalSub")] = QString::number(active) + QStringLiteral(" active");
    if (profitPlans > 0) {
        out[QStringLiteral("profit")] = (profit.isNegative() ? QStringLiteral("-Rs ") : QStringLiteral("+Rs "))
            + JournalFormat::deskCompact(absolute(profit));
        // This is a percentage of summed capital, not a mean of each plan's percentage. Profits of
        // 500 on 10000 and -200 on 5000 give 300 / 15000 * 100 = 2. The test avoids dividing by
        // zero.
        const Decimal percent = profitCapital > Decimal() ? profit / profitCapital * Decimal::fromInt(100) : Decimal();
        out[QStringLiteral("profitSub")] = JournalFormat::signedPercent(percent, 2);
        out[QStringLiteral("profitTone")] = journalToneName(JournalFigures::profitTone(profit));
    } else {
        out[QStringLiteral("profit")] = NoFigure;
        out[QStringLiteral("profitSub")] = QString();
        out[QStringLiteral("profitTone")] = journalToneName(JournalTone::muted);
    }
    // With no ratio at all the mean is empty instead of 0, and the label and tone are chosen for
    // an absent ratio.
    const std::optional<Decimal> mean
        = ratios > 0 ? std::optional<Decimal>(ratioSum / Decimal::fromInt(ratios)) : std::nullopt;
    out[QStringLiteral("ratio")] = deskRatioLabel(mean);
    out[QStringLiteral("ratioTone")] = journalToneName(JournalFigures::ratioTone(mean));
    out[QStringLiteral("alertsOn")] = QString::number(alertsOn);
    out[QStringLiteral("pendingSub")] = pending > 0 ? QString::number(pending) + QStringLiteral(" pending") : QString();
    return out;
}

// Maps prices to fractions of the bar. With stop 90, WACC 100, target 120 and last price 110, the
// pad is 1.2, start 88.8 and span 32.4, so WACC lands at 11.2 / 32.4, about 0.35, and the last
// price at about 0.65.
PlanBar planBar(double stop, double wacc, double target, double ltp)
{
    double lo = std::min({stop, wacc, target});
    double hi = std::max({stop, wacc, target});
    // A known last price widens the scale when it lies outside the plan's levels. An unknown one,
    // passed as 0, must not drag the scale down to zero.
    if (ltp > 0) {
        lo = std::min(lo, ltp);
        hi = std::max(hi, ltp);
    }
    const double pad = (hi - lo) * 0.04;
    PlanBar bar;
    bar.start = lo - pad;
    bar.span = (hi + pad) - (lo - pad);
    // Equal prices leave a span of 0; using 1 keeps the division below valid and puts the marks at
    // 0.
    if (!(bar.span > 0))
        bar.span = 1;
    const auto at = [&](double v) { return std::clamp((v - bar.start) / bar.span, 0.0, 1.0); };
    bar.stop = at(stop);
    bar.wacc = at(wacc);
    bar.target = at(target);
    // Here 0 also stands for an unknown price, so a view needs hasLtp to tell that from a mark at
    // the left edge.
    bar.ltp = ltp > 0 ? at(ltp) : 0;
    return bar;
}

// The current time is a parameter, so the footer's dates depend only on what the caller passes in.
QVariantMap inspector(const JournalFigures &f, const QDateTime &now)
{
    const TradingJournalModel &plan = f.plan();
    QVariantMap out;
    out[QStringLiteral("id")] = plan.id;
    out[QStringLiteral("symbol")] = plan.stockSymbol;
    out[QStringLiteral("stockName")] = plan.stockName;
    out[QStringLiteral("title")] = plan.title;
    out[QStringLiteral("status")] = int(plan.status);
    const bool hasLtp = f.ltp() > Decimal();
    out[QStringLiteral("hasLtp")] = hasLtp;
    out[QStringLiteral("ltp")] = hasLtp ? JournalFormat::deskPrice(f.ltp()) : NoFigure;
    out[QStringLiteral("ltpValue")] = hasLtp ? f.ltp().toDouble() : 0.0;
    out[QStringLiteral("change")] = hasLtp ? DeskFormat::percent(f.changePercent()) : QString();
    out[QStringLiteral("changeTone")] = f.changePercent() > 0 ? QStringLiteral("gain")
        : f.changePercent() < 0                               ? QStringLiteral("loss")
                                                              : QStringLiteral("neutral");
    out[QStringLiteral("showsProfit")] = f.showsProfit();
    out[QStringLiteral("profit")] = f.showsProfit()
        ? (f.pnl().isNegative() ? QStringLiteral("-Rs ") : QStringLiteral("+Rs "))
            + JournalFormat::deskWhole(absolute(f.pnl()))
        : NoFigure;
    out[QStringLiteral("profitSub")] = f.showsProfit() ? JournalFormat::signedPercent(f.pnlPercent(), 2) : QString();
    out[QStringLiteral("profitTone")]
        = journalToneName(f.showsProfit() ? JournalFigures::profitTone(f.pnl()) : JournalTone::muted);
    // The bar needs all three levels. The bar values are still filled in below when one is
    // missing, so a view must check hasBar before drawing them.
    const bool bar = plan.stopLoss > Decimal() && f.bestTarget() > Decimal() && f.wacc() > Decimal();
    out[QStringLiteral("hasBar")] = bar;
    out[QStringLiteral("barStop")] = plan.stopLoss.toDouble();
    out[QStringLiteral("barWacc")] = f.wacc().toDouble();
    out[QStringLiteral("barTarget")] = f.bestTarget().toDouble();
    const PlanBar at = planBar(
        plan.stopLoss.toDouble(), f.wacc().toDouble(), f.bestTarget().toDouble(), hasLtp ? f.ltp().toDouble() : 0);
    out[QStringLiteral("barAt")] = QVariantMap {{QStringLiteral("stop"), at.stop}, {QStringLiteral("wacc"), at.wacc},
        {QStringLiteral("target"), at.target}, {QStringLiteral("ltp"), at.ltp}};
    out[QStringLiteral("barStopText")] = JournalFormat::deskPrice(plan.stopLoss);
    out[QStringLiteral("barWaccText")] = JournalFormat::deskPrice(f.wacc());
    out[QStringLiteral("barTargetText")] = JournalFormat::deskPrice(f.bestTarget());
    out[QStringLiteral("shares")] = JournalFormat::deskWhole(f.units());
    out[QStringLiteral("capital")] = QStringLiteral("Rs ") + JournalFormat::deskWhole(f.capital());
    out[QStringLiteral("wacc")] = JournalFormat::deskPrice(f.wacc());
    out[QStringLiteral("fees")] = JournalFormat::deskPrice(plan.totalBuyFees());

    QVariantList entries;
    for (qsizetype i = 0; i < plan.buyingEntries.size(); ++i) {
        const BuyingEntry &e = plan.buyingEntries[i];
        // Numbering starts at 1 and follows list order. The amount is the full cost: 100 units at
        // 250 with a fee of 90 come to 25090.
        entries.append(level(
            QStringLiteral("Buy %1").arg(i + 1), e.units, e.price, e.units * e.price + e.buyFee, e.alert, e.note, f));
    }
    out[QStringLiteral("entries")] = entries;
    QVariantList targets;
    for (qsizetype i = 0; i < plan.sellingTargets.size(); ++i) {
        const SellingTarget &t = plan.sellingTargets[i];
        // A target's amount is units times price, with no fee taken off.
        targets.append(
            level(QStringLiteral("Sell %1").arg(i + 1), t.units, t.price, t.units * t.price, t.alert, t.note, f));
    }
    out[QStringLiteral("targets")] = targets;

    QVariantList risk;
    if (plan.stopLoss > Decimal()) {
        const QString distance = distanceText(f, plan.stopLoss);
        // The note is left empty when the distance is unknown, as " from LTP" alone would make no
        // sense.
        risk.append(
            riskLine(QStringLiteral("Stop loss"), JournalFormat::deskPrice(plan.stopLoss), QStringLiteral("loss"),
                plan.stopLossAlert, distance.isEmpty() ? QString() : distance + QStringLiteral(" from LTP")));
    }
    if (plan.trailingStopLoss > Decimal())
        risk.append(riskLine(QStringLiteral("Trailing SL"),
            QStringLiteral("Rs ") + JournalFormat::deskPrice(plan.trailingStopLoss), QStringLiteral("loss"),
            plan.trailingStopLossAlert));
    // Risk, reward and ratio are listed only when some stop is set, and each of them only when the
    // figures supply it.
    if (plan.stopLoss > Decimal() || plan.trailingStopLoss > Decimal()) {
        if (const auto down = f.risk())
            risk.append(
                riskLine(QStringLiteral("Risk / share"), JournalFormat::deskPrice(*down), QStringLiteral("text")));
        if (const auto up = f.reward())
            risk.append(
                riskLine(QStringLiteral("Reward / share"), JournalFormat::deskPrice(*up), QStringLiteral("text")));
        if (const auto ratio = f.ratio())
            risk.append(riskLine(
                QStringLiteral("R:R"), deskRatioLabel(ratio), journalToneName(JournalFigures::ratioTone(ratio))));
    }
    out[QStringLiteral("risk")] = risk;
    out[QStringLiteral("strategy")] = plan.strategy;
    out[QStringLiteral("reason")] = plan.reasonForTrade;
    out[QStringLiteral("footer")] = QStringLiteral("Created ") + DeskFormat::date(plan.createdAt, now)
        + QStringLiteral("  ·  Updated ") + DeskFormat::date(plan.updatedAt, now);
    return out;
}

} // namespace deskjournal

DeskJournalRows::DeskJournalRows(QObject *parent) : QObject(parent) { }

DeskJournalRows::~DeskJournalRows() = default;

TradingJournalNotifier *DeskJournalRows::source() const
{
    return m_source;
}

// The old connection is dropped before the new one is made, or the former notifier would go on
// triggering reads. A null source is accepted: the plans last shown then stay, as setLists ignores
// an empty list that isn't loaded.
void DeskJournalRows::setSource(TradingJournalNotifier *source)
{
    if (source == m_source)
        return;
    disconnect(m_sourceConnection);
    m_source = source;
    if (source)
        m_sourceConnection = connect(source, &StateNotifier::stateChanged, this, &DeskJournalRows::readSources);
    Q_EMIT sourceChanged();
    readSources();
}

StockNotifier *DeskJournalRows::stocks() const
{
    return m_stocks;
}

// Works as setSource does, but a null here empties the stock list, so the figures are rebuilt
// without stocks.
void DeskJournalRows::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    disconnect(m_stocksConnection);
    m_stocks = stocks;
    if (stocks)
        m_stocksConnection = connect(stocks, &StateNotifier::stateChanged, this, &DeskJournalRows::readSources);
    Q_EMIT sourceChanged();
    readSources();
}

// Both notifiers lead here and both lists are read again each time. The QPointers turn null when a
// notifier is destroyed, hence the tests. Loaded requires a source that is neither loading nor in
// error, which lets setLists tell a truly empty journal from one not yet read.
void DeskJournalRows::readSources()
{
    const bool loaded = m_source && !m_source->loading() && m_source->error().isEmpty();
    setLists(m_source ? m_source->journals() : QList<TradingJournalModel>(),
        m_stocks ? m_stocks->stocks() : QList<StockModel>(), loaded);
}

void DeskJournalRows::setLists(const QList<TradingJournalModel> &plans, const QList<StockModel> &stocks, bool loaded)
{
    // A reload or a failed reload keeps the list last shown.
    if (loaded || !plans.isEmpty()) {
        // An empty list replaces the plans only when loaded is true. Once set, m_hasList stays
        // true.
        m_plans = plans;
        m_hasList = true;
    }
    m_stockList = stocks;
    rebuild();
}

// An unchanged query returns early, since resetting the rows would needlessly disturb the view.
// filterChanged goes out before the rebuild, so its listeners still see the old rows; those who
// need the new ones wait for rowsChanged.
void DeskJournalRows::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT filterChanged();
    rebuild(Rows::anew);
}

void DeskJournalRows::setStatus(int status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT filterChanged();
    rebuild(Rows::anew);
}

// The figures cover all plans, not just the visible ones, so the totals don't move with the filter
// and the inspector can still open a plan that the filter hides.
void DeskJournalRows::rebuild(Rows anew)
{
    m_figures.clear();
    m_figures.reserve(m_plans.size());
    for (const TradingJournalModel &plan : std::as_const(m_plans))
        m_figures.append(JournalFigures::of(plan, m_stockList));
    m_totals = deskjournal::totals(m_figures);
    QList<DeskJournalRow> rows;
    for (const TradingJournalModel &plan : deskjournal::visible(m_plans, m_query, m_status))
        rows.append(DeskJournalRow::of(JournalFigures::of(plan, m_stockList)));
    // Another filter's rows are a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. Changed rows under
    // the same filter are diffed, so the view stays where it was.
    if (anew == Rows::anew)
        m_rows.resetRows(std::move(rows));
    else
        m_rows.setRows(std::move(rows));
    // Sent last, when figures, totals and rows agree, because the counts, ids and totals
    // properties all rely on this signal.
    Q_EMIT rowsChanged();
}

QStringList DeskJournalRows::ids() const
{
    QStringList out;
    for (const DeskJournalRow &row : m_rows.rows())
        out.append(row.id);
    return out;
}

// Index 0 holds the number of all plans and index status + 1 the number with that status, so plans
// with statuses 0, 1 and 1 give 3, 1, 2, 0, 0. The filter has no effect. A fifth status would need
// another slot in the list.
QVariantList DeskJournalRows::counts() const
{
    QVariantList out {int(m_plans.size()), 0, 0, 0, 0};
    for (const TradingJournalModel &plan : m_plans) {
        const int at = int(plan.status) + 1;
        out[at] = out[at].toInt() + 1;
    }
    return out;
}

QVariantList DeskJournalRows::columnsFor(double width) const
{
    QVariantList out;
    for (int position : deskjournal::columnsFor(width))
        out.append(position);
    return out;
}

// Searches the stored figures, so nothing is recalculated but the texts; an unknown id gives an
// empty map.
QVariantMap DeskJournalRows::inspector(const QString &id) const
{
    // The last plan of that id, as the list shows it.
    for (qsizetype i = m_figures.size() - 1; i >= 0; --i) {
        if (m_figures[i].plan().id == id)
            return deskjournal::inspector(m_figures[i], QDateTime::currentDateTimeUtc());
    }
    return {};
}

// Wraps the whole plan for QML; an invalid QVariant means that no plan has this id.
QVariant DeskJournalRows::planValue(const QString &id) const
{
    for (const TradingJournalModel &plan : m_plans) {
        if (plan.id == id)
            return QVariant::fromValue(plan);
    }
    return {};
}

} // namespace tessaron

#include "moc_deskjournalrows.cpp"
