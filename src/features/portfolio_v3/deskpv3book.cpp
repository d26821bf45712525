/*
 * Prepares the desk portfolio view's data as finished text with tones: key figures, sectors,
 * dividends, analysis, the table and one holding's detail. Change signals from the four notifiers
 * lead to bump, which gathers them into one later publish. Publish works out the cached parts
 * afresh, compares them with the stored copies and signals those that differ. The table, the
 * columns and the detail are not cached here but computed on each call from the current holdings.
 * Sort and filter choices publish directly, without waiting for the timer.
 */
#include "features/portfolio_v3/deskpv3book.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/errors/appexception.h"
#include "core/time/markettime.h"
#include "features/portfolio_v3/pv3display.h"
#include "kits/desk/deskformat.h"
#include "market/portfolio/dividendmatching.h"
#include "market/portfolio/healthanalysis.h"
#include "market/portfolio/portfoliov3dividends.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio/portfoliov3state.h"
#include "market/portfolio/pv3format.h"
#include "market/portfolio/riskanalysis.h"

#include <QMetaMethod>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>

namespace tessaron {

namespace {

using Key = DeskPv3SortKey;

// Goes by the exact value, not the text beside it: -0.3 is a loss even where the figure is shown
// in whole rupees.
QString toneOf(Decimal value)
{
    return value.isZero()    ? QStringLiteral("neutral")
        : value.isNegative() ? QStringLiteral("loss")
                             : QStringLiteral("gain");
}

// An empty subTone takes over the main tone, so a caller that wants a differently coloured second
// line must name its tone. All four keys are always present, even when their text is empty.
QVariantMap cell(const QString &text, const QString &tone = {}, const QString &sub = {}, const QString &subTone = {})
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("tone"), tone}, {QStringLiteral("sub"), sub},
        {QStringLiteral("subTone"), subTone.isEmpty() ? tone : subTone}};
}

QVariantMap dash()
{
    return cell(QStringLiteral("-"), QStringLiteral("muted"));
}

QString price(Decimal value)
{
    return Pv3Format::amount(value, 2);
}

// 250 of 2000 gives "12.5%". A whole of 0 or less gives a share of 0 instead of a division by 0.
QString shareText(Decimal part, Decimal whole)
{
    const Decimal share = whole > Decimal() ? part / whole * Decimal::fromInt(100) : Decimal();
    return Pv3Format::amount(share, 1) + QLatin1Char('%');
}

// Percentages read as everywhere on the desk: "+1.25%", and "0.00%" at 0.
QString deskPercent(Decimal value)
{
    return DeskFormat::percent(value.toDouble());
}

QString percentOf(Decimal part, Decimal whole)
{
    return deskPercent(whole > Decimal() ? part / whole * Decimal::fromInt(100) : Decimal());
}

// One table row, with a cell for every column key of both the held and the sold table; the columns
// chosen elsewhere decide which are shown. The three flags narrow step by step: open, then open
// with a price, then open with a price from the current day. A cell that needs more than the
// holding has becomes a dash.
DeskPv3Row rowOf(const Holding &h, Decimal marketValue, const QDateTime &now)
{
    const bool open = h.isOpen();
    const bool priced = open && h.hasPrice;
    const bool live = priced && !h.isLastClose;
    const Decimal pnl = h.unrealisedPnl(now);
    // Worked out for every holding but shown only when live, because the day change that comes
    // with a last close is not today's.
    const Decimal today = h.units * h.dayChange;
    const Decimal booked = h.bookedPnl();
    const Decimal total = h.totalPnl(now);
    QVariantMap cells;
    cells.insert(QStringLiteral("units"),
        open ? cell(deskUnits(h.units))
             : cell(deskUnits(h.soldUnits), QStringLiteral("secondary"), QStringLiteral("sold")));
    // An average cost of 0 means the cost is not known, so the cell asks for a price instead of
    // showing 0.
    cells.insert(QStringLiteral("avgCost"),
        h.wacc > Decimal() ? cell(price(h.wacc)) : cell(QStringLiteral("Add price"), QStringLiteral("amber")));
    // Tested before isLastClose, so that a holding without any price never shows its ltp as a last
    // close. A sold holding can still show a price here.
    if (!h.hasPrice)
        cells.insert(
            QStringLiteral("ltp"), cell(QStringLiteral("-"), QStringLiteral("muted"), QStringLiteral("no price")));
    else if (h.isLastClose)
        cells.insert(
            QStringLiteral("ltp"), cell(price(h.ltp), {}, QStringLiteral("last close"), QStringLiteral("muted")));
    else
        cells.insert(
            QStringLiteral("ltp"), cell(price(h.ltp), {}, deskPercent(h.dayChangePercent), toneOf(h.dayChangePercent)));
    cells.insert(QStringLiteral("invested"), open ? cell(Pv3Format::amount(h.invested, 0)) : dash());
    // The share is of the market value handed in, which table takes from the whole portfolio.
    // Searching for one symbol therefore does not turn its share into 100%.
    cells.insert(QStringLiteral("value"),
        priced ? cell(Pv3Format::amount(h.currentValue(), 0), {}, shareText(h.currentValue(), marketValue),
            QStringLiteral("muted"))
               : dash());
    cells.insert(QStringLiteral("today"), live ? cell(deskSignedWhole(today), toneOf(today)) : dash());
    // The percentage is left out when nothing is invested, as there is no base to measure against.
    cells.insert(QStringLiteral("profit"),
        priced ? cell(deskSignedWhole(pnl), toneOf(pnl),
            h.invested > Decimal() ? deskPercent(h.unrealisedPnlPercent(now)) : QString())
               : dash());
    // Needs no price check: booked profit and dividends count even for a holding that is sold or
    // has no price.
    cells.insert(QStringLiteral("total"), cell(deskSignedWhole(total), toneOf(total)));
    cells.insert(QStringLiteral("soldFor"), cell(Pv3Format::amount(h.soldProceeds, 0)));
    cells.insert(QStringLiteral("booked"), cell(deskSignedWhole(booked), toneOf(booked)));
    cells.insert(QStringLiteral("dividends"),
        h.dividends > Decimal() ? cell(Pv3Format::amount(h.dividends, 0), QStringLiteral("gain")) : dash());
    cells.insert(
        QStringLiteral("lastActivity"), h.lastActivityDate ? cell(Pv3Format::date(*h.lastActivityDate)) : dash());
    return {h.symbol, h.name, open, h.hasMissingPrice, cells};
}

DeskPv3Figure figure(const QString &label, const QString &value, const QString &tone = {}, const QString &hint = {})
{
    return {label, value, tone, hint};
}

// Gives "1 stock" or "3 stocks" while nothing is fully sold, and "3 held · 2 sold" otherwise.
QString countText(int open, int closed)
{
    if (closed < 1)
        return QStringLiteral("%1 stock%2").arg(open).arg(open == 1 ? QString() : QStringLiteral("s"));
    return QStringLiteral("%1 held · %2 sold").arg(open).arg(closed);
}

} // namespace

// Keeps references to the notifiers, the repository and the clock, so all of them must outlive the
// book.
DeskPv3Book::DeskPv3Book(ActiveTransactionsNotifier &transactions, PortfolioV3Holdings &holdings,
    HoldingViewNotifier &view, PortfolioV3Dividends &dividends, PortfolioV3Repository &repository, Clock &clock,
    QObject *parent)
    : QObject(parent),
      m_transactions(transactions),
      m_holdings(holdings),
      m_view(view),
      m_dividends(dividends),
      m_repository(repository),
      m_clock(clock)
{
    connect(&m_holdings, &PortfolioV3Holdings::changed, this, &DeskPv3Book::bump);
    connect(&m_view, &HoldingViewNotifier::changed, this, &DeskPv3Book::bump);
    connect(&m_dividends, &PortfolioV3Dividends::changed, this, &DeskPv3Book::bump);
    // Transactions have their own flag because bump does not say which source changed. However
    // many changes arrive before the next publish, they raise the transactions revision once.
    connect(&m_transactions, &ActiveTransactionsNotifier::changed, this, [this] {
        m_transactionsMoved = true;
        bump();
    });
    // Fills the caches directly, without signals, so that the getters have data before the first
    // publish. The sector rows are copied from m_sectors and so must follow it.
    m_sortOptions = computeSortOptions();
    m_filterOptions = computeFilterOptions();
    m_kpis = computeKpis();
    m_sectors = computeSectors();
    m_sectorRows.setRows(m_sectors.rows);
    m_dividendsShown = computeDividends();
    m_analysis = computeAnalysis();
}

// Brings every cached part up to date and signals the parts that moved. The general changed signal
// comes last, so a listener that reads several parts at that point finds them all from the same
// pass.
void DeskPv3Book::publish()
{
    // Stores the fresh value before it signals, so a slot that reads the getter sees the new
    // value. A null signal stores silently and leaves the signalling to the caller, which learns
    // from the result whether anything differed.
    const auto update = [this](auto &stored, auto fresh, void (DeskPv3Book::*signal)()) {
        if (fresh == stored)
            return false;
        stored = std::move(fresh);
        if (signal)
            Q_EMIT(this->*signal)();
        return true;
    };
    update(m_shownView, std::optional<View>(View {currentSort(), sold(), awaitingTransactions()}),
        &DeskPv3Book::viewChanged);
    // Kept in its own variable so that both updates run. With this one first in the condition
    // below, a moved sort would skip the filter options and leave them old.
    const bool sortMoved = update(m_sortOptions, computeSortOptions(), nullptr);
    if (update(m_filterOptions, computeFilterOptions(), nullptr) || sortMoved)
        Q_EMIT optionsChanged();
    // Copied before update overwrites it. The pricing signal is narrower than the one for the key
    // figures: a tick that moves just the amounts does not raise it.
    const Kpis before = m_kpis;
    if (update(m_kpis, computeKpis(), &DeskPv3Book::kpisChanged)
        && (before.hasMissingPrice != m_kpis.hasMissingPrice || before.unpricedText != m_kpis.unpricedText
            || before.openCount != m_kpis.openCount))
        Q_EMIT pricingChanged();
    // The row model is filled before the signal, so listeners find the rows and the totals in
    // agreement.
    if (update(m_sectors, computeSectors(), nullptr)) {
        m_sectorRows.setRows(m_sectors.rows);
        Q_EMIT sectorsChanged();
    }
    update(m_dividendsShown, computeDividends(), &DeskPv3Book::dividendsChanged);
    // The analysis view is hidden most of the time: without a listener a
    // tick leaves the analysis to be worked out when next read.
    if (isSignalConnected(QMetaMethod::fromSignal(&DeskPv3Book::analysisChanged)))
        update(m_analysis, computeAnalysis(), &DeskPv3Book::analysisChanged);
    else
        m_analysisStale = true;
    // The flag is cleared before the signal goes out; a change made by one of its listeners sets
    // it again and is counted by the next publish rather than lost.
    if (m_transactionsMoved) {
        m_transactionsMoved = false;
        ++m_transactionsRevision;
        Q_EMIT transactionsChanged();
    }
    // Rises on every publish, even when no part differs. The table and the detail are not
    // compared, so this is their sign to be read again.
    ++m_revision;
    Q_EMIT changed();
}

void DeskPv3Book::bump()
{
    // A burst of changes (a tick revalues every holding) is one redraw.
    if (m_scheduled)
        return;
    // Thirty changes in a row set the flag once and start one timer. The zero delay lets the event
    // loop take over first, so publish runs after the whole burst.
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before publishing, so a change caused by a listener during publish can schedule
        // another pass. Passing this as the context drops the timer if the book is destroyed
        // first.
        m_scheduled = false;
        publish();
    });
}

// The Sold filter also switches the mode: it decides the sort keys on offer, the table's title and
// whether a footer can appear.
bool DeskPv3Book::sold() const
{
    return m_view.filter() == HoldingFilter::Sold;
}

// True for the first load only. A reload that still has the earlier transactions keeps showing
// them.
bool DeskPv3Book::awaitingTransactions() const
{
    return m_transactions.loading() && !m_transactions.hasValue();
}

// Worked out afresh from the desk's own choice, the shared view's sort and the mode. Every reader
// of the sort goes through here, so the header, the tooltip and the row order cannot disagree.
DeskPv3Sort DeskPv3Book::currentSort() const
{
    return DeskPv3::resolveSort(DeskPv3::watchSort(m_deskSort, m_view.sort()), sold());
}

QString DeskPv3Book::sortKey() const
{
    return DeskPv3::keyName(currentSort().key);
}

bool DeskPv3Book::sortAscending() const
{
    return currentSort().ascending;
}

QString DeskPv3Book::sortTooltip() const
{
    const DeskPv3Sort sort = currentSort();
    if (sort.key == Key::name)
        return sort.ascending ? QStringLiteral("A to Z") : QStringLiteral("Z to A");
    return sort.ascending ? QStringLiteral("Low to high") : QStringLiteral("High to low");
}

// The values are key names, the same texts that setSort and clickSort turn back into keys.
QVariantList DeskPv3Book::computeSortOptions() const
{
    QVariantList list;
    for (const Key key : DeskPv3::modeKeys(sold()))
        list.append(QVariantMap {
            {QStringLiteral("value"), DeskPv3::keyName(key)}, {QStringLiteral("label"), DeskPv3::keyLabel(key)}});
    return list;
}

QVariantList DeskPv3Book::computeFilterOptions() const
{
    const int all = int(m_holdings.holdings().size());
    const int open = int(m_holdings.openHoldings().size());
    const HoldingFilter filters[]
        = {HoldingFilter::All, HoldingFilter::AllSoldHidden, HoldingFilter::Holding, HoldingFilter::Sold};
    // Must stay in the order of the filters above. Hiding the sold ones and showing the held ones
    // come to the same count: 10 holdings of which 7 are open give 10, 7, 7 and 3.
    const int counts[] = {all, open, open, all - open};
    QVariantList list;
    for (int i = 0; i < 4; ++i)
        list.append(QVariantMap {{QStringLiteral("value"), int(filters[i])},
            {QStringLiteral("label"), holdingFilterLabel(filters[i])}, {QStringLiteral("count"), counts[i]},
            {QStringLiteral("selected"), m_view.filter() == filters[i]}});
    return list;
}

// Stores the desk's sort and, where the key has a counterpart there, passes it on to the shared
// view. An unknown key changes nothing.
void DeskPv3Book::setSort(const QString &key, bool ascending)
{
    const std::optional<Key> chosen = DeskPv3::keyOf(key);
    if (!chosen)
        return;
    // Stored before the shared view is touched, so that anything reacting to the view's change
    // already finds the new desk choice. The direction stays here; the view receives just its own
    // sort value.
    m_deskSort = DeskPv3Sort {*chosen, ascending};
    if (const std::optional<HoldingSort> phone = DeskPv3::phoneSort(*chosen))
        m_view.setSort(*phone);
    // A choice shows at once; the phone sort's own change comes after.
    publish();
}

void DeskPv3Book::clickSort(const QString &key)
{
    const std::optional<Key> chosen = DeskPv3::keyOf(key);
    if (!chosen)
        return;
    // Starts from the resolved sort that is on screen, not from the stored choice, so a click acts
    // on what the user sees.
    const DeskPv3Sort next = DeskPv3::clicked(currentSort(), *chosen);
    setSort(DeskPv3::keyName(next.key), next.ascending);
}

void DeskPv3Book::setFilter(int filter)
{
    // Guards the cast from a plain number. It relies on All being the first filter and Sold the
    // last, so a new filter belongs between them.
    if (filter < int(HoldingFilter::All) || filter > int(HoldingFilter::Sold))
        return;
    m_view.setFilter(HoldingFilter(filter));
    publish();
}

QString DeskPv3Book::firstHolding() const
{
    // Uses the same holdings, sort and clock as the table without a search, so the result is the
    // table's top row.
    const QList<Holding> rows = DeskPv3::sortHoldings(m_holdings.visibleHoldings(), currentSort(), m_clock.now());
    return rows.isEmpty() ? QString() : rows.first().symbol;
}

// The rows that match the search, in the current order, with a footer that sums these rows and not
// the whole portfolio.
DeskPv3Table DeskPv3Book::table(const QString &query) const
{
    // Read once, so that every row and the footer use the same moment for figures that depend on
    // the time held.
    const QDateTime now = m_clock.now();
    // Both sides are compared in upper case, so "nab" finds a symbol "NAB" as well as a name that
    // contains it. A blank query keeps every row.
    const QString q = query.trimmed().toUpper();
    QList<Holding> matching;
    for (const Holding &h : m_holdings.visibleHoldings())
        if (q.isEmpty() || h.symbol.toUpper().contains(q) || h.name.toUpper().contains(q))
            matching.append(h);
    const QList<Holding> sorted = DeskPv3::sortHoldings(matching, currentSort(), now);
    const Decimal marketValue = m_holdings.totals().marketValue;
    QList<DeskPv3Row> rows;
    rows.reserve(sorted.size());
    Decimal value, invested, today, profit, total;
    for (const Holding &h : sorted) {
        rows.append(rowOf(h, marketValue, now));
        // The all-time total takes in every row, sold and unpriced ones too. The sums below take
        // only open rows with a price, so that profit and invested cover the same holdings: with A
        // at 1000 invested and 100 profit, and B at 500 without a price, the footer shows 1000 and
        // 10%.
        total += h.totalPnl(now);
        if (!h.isOpen() || !h.hasPrice)
            continue;
        value += h.currentValue();
        invested += h.invested;
        profit += h.unrealisedPnl(now);
        // A last close adds to the value but not to today's profit, matching the dash in its row.
        if (!h.isLastClose)
            today += h.units * h.dayChange;
    }
    const QVariantMap footer {{QStringLiteral("value"), cell(Pv3Format::amount(value, 0))},
        {QStringLiteral("invested"), cell(Pv3Format::amount(invested, 0))},
        {QStringLiteral("today"), cell(deskSignedWhole(today), toneOf(today))},
        {QStringLiteral("profit"),
            cell(deskSignedWhole(profit), toneOf(profit),
                invested > Decimal() ? percentOf(profit, invested) : QString())},
        {QStringLiteral("total"), cell(deskSignedWhole(total), toneOf(total))}};
    // A single row would only be repeated by its footer, and the sold table has none.
    const bool showFooter = rows.size() >= 2 && !sold();
    // The count is of the filtered holdings before the search, so it can be larger than the number
    // of rows.
    return {rows, footer,
        {{QStringLiteral("count"), int(m_holdings.visibleHoldings().size())},
            {QStringLiteral("showFooter"), showFooter},
            {QStringLiteral("title"), sold() ? QStringLiteral("Sold stocks") : QStringLiteral("Holdings")}}};
}

// The set is passed in instead of read from the filter, so the result depends on the arguments
// alone. Labels come from the sort keys, apart from the few that read differently in a column
// head.
QVariantList DeskPv3Book::columns(double panelWidth, bool soldSet) const
{
    QVariantList list;
    for (const DeskPv3::FittedColumn &c : DeskPv3::fitColumns(panelWidth, soldSet)) {
        QString label = DeskPv3::keyLabel(c.key);
        QString hint;
        if (c.key == Key::today)
            label = QStringLiteral("Today");
        if (c.key == Key::units && soldSet)
            label = QStringLiteral("Units sold");
        if (c.key == Key::avgCost && !soldSet)
            hint = QStringLiteral("Brokerage included");
        if (c.key == Key::profit)
            hint = QStringLiteral("If sold today, after charges and tax");
        if (c.key == Key::total && !soldSet)
            hint = QStringLiteral("Profit if sold, booked profit and dividends");
        if (c.key == Key::soldFor)
            hint = QStringLiteral("After charges");
        // Every column but the name is marked numeric.
        list.append(QVariantMap {{QStringLiteral("key"), DeskPv3::keyName(c.key)}, {QStringLiteral("label"), label},
            {QStringLiteral("width"), c.width}, {QStringLiteral("numeric"), c.key != Key::name},
            {QStringLiteral("hint"), hint}});
    }
    return list;
}

DeskPv3Book::Kpis DeskPv3Book::computeKpis() const
{
    const PortfolioTotals &t = m_holdings.totals();
    // Everything ever put in: the cost of the open units plus the average cost of those sold. With
    // 2000 still invested and 5 units sold at a wacc of 200 this is 3000, and an all-time profit
    // of 600 reads as 20%.
    Decimal putIn;
    for (const Holding &h : m_holdings.holdings())
        putIn += h.invested + h.soldUnits * h.wacc;
    const Decimal sum = t.allTimeProfit();
    // While prices are awaited, today's profit and the profit if sold show a muted dash, so that a
    // missing price is not read as a profit of 0.
    const bool none = t.awaitingPrices;
    const auto kpi = [](QString label, QString value, QString sub = {}, QString tone = {}, QString subTone = {},
                         QString hint = {}) {
        return DeskPv3Kpi {label, value, sub, tone, subTone, hint};
    };
    // The view receives the figures in this order. In each, the last three texts are the tone, the
    // tone of the second line and the hint.
    const QList<DeskPv3Kpi> cells {
        kpi(QStringLiteral("Invested"), deskRs(t.invested), countText(t.openCount, t.closedCount)),
        kpi(QStringLiteral("Today's profit"), none ? QStringLiteral("-") : deskSignedRs(t.today),
            none ? QString() : deskPercent(t.todayPercent()), none ? QStringLiteral("muted") : toneOf(t.today),
            toneOf(t.today)),
        kpi(QStringLiteral("Profit if sold"), none ? QStringLiteral("-") : deskSignedRs(t.unrealised),
            none ? QString() : deskPercent(t.gainPercent()), none ? QStringLiteral("muted") : toneOf(t.unrealised),
            toneOf(t.unrealised), QStringLiteral("After broker charges, SEBON fee, DP charge and tax")),
        kpi(QStringLiteral("Booked profit"), deskSignedRs(t.booked), QStringLiteral("From sales"), toneOf(t.booked), {},
            QStringLiteral("Profit from shares you sold")),
        kpi(QStringLiteral("Dividends"), deskRs(t.dividends), {},
            t.dividends > Decimal() ? QStringLiteral("gain") : QString(), {},
            QStringLiteral("Dividends recorded in this portfolio")),
        kpi(QStringLiteral("All-time profit"), deskSignedRs(sum), percentOf(sum, putIn) + QStringLiteral(" overall"),
            toneOf(sum), toneOf(sum),
            QStringLiteral("Profit if sold, booked profit and dividends, against everything you put in")),
    };
    // Rounded before it is cut to a whole number: a fraction of 0.666 gives 66.6 and then 67,
    // where cutting alone would give 66.
    const int priced = (t.pricedFraction * Decimal::fromInt(100)).rounded(0).floorWhole();
    // Filled by position, so the order here must follow the members of Kpis.
    return {cells, none, deskRs(t.marketValue), deskRs(t.realisable) + QStringLiteral(" after costs"),
        t.hasMissingPrice, QStringLiteral("Profit is approximate: %1% of buys have a price").arg(priced), t.openCount,
        t.marketValue.toDouble(), deskPercent(t.gainPercent()), Pv3Display::changeSign(t.unrealised)};
}

// At most eight rows: the first seven sectors as they come, and one row that joins the rest. Ten
// sectors give seven rows and "3 more".
DeskPv3Book::Sectors DeskPv3Book::computeSectors() const
{
    const QList<SectorSlice> &slices = m_holdings.sectorAllocation();
    Sectors sectors;
    Decimal total;
    // Sums every slice, including those joined below, so the total does not depend on how many
    // rows are shown.
    for (const SectorSlice &s : slices)
        total += s.value;
    const auto row = [](const QString &name, Decimal value, Decimal percent, int count, int colour) {
        return DeskPv3Sector {name, value.toDouble(), Pv3Format::amount(percent, 1) + QLatin1Char('%'),
            percent.toDouble(), colour,
            QStringLiteral("%1 stock%2 · ").arg(count).arg(count == 1 ? QString() : QStringLiteral("s"))
                + deskRs(value)};
    };
    // These rows take colours 0 to 6, which leaves 7 for the joined row.
    for (int i = 0; i < slices.size() && i < 7; ++i)
        sectors.rows.append(row(slices[i].sector, slices[i].value, slices[i].percent, slices[i].stockCount, i % 8));
    if (slices.size() > 7) {
        Decimal value, percent;
        int count = 0;
        for (int i = 7; i < slices.size(); ++i) {
            // Values, shares and stock counts are all added up, so the eight rows still cover the
            // whole allocation.
            value += slices[i].value;
            percent += slices[i].percent;
            count += slices[i].stockCount;
        }
        sectors.rows.append(row(QStringLiteral("%1 more").arg(slices.size() - 7), value, percent, count, 7));
    }
    const int n = int(slices.size());
    sectors.totalText = DeskFormat::rupees(total, 1);
    sectors.caption = QStringLiteral("%1 sector%2").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"));
    return sectors;
}

// Completes the work that publish puts off when nobody listens: the first read after a tick
// computes the analysis, and later reads reuse it until the next publish. The result refers to the
// cache itself, so its contents change when the cache does.
const QVariantMap &DeskPv3Book::analysis() const
{
    if (m_analysisStale) {
        m_analysisStale = false;
        m_analysis = computeAnalysis();
    }
    return m_analysis;
}

// Follows the order of the sector rows, as sectorColours does, so the same index means the same
// sector in both lists.
QList<double> DeskPv3Book::sectorShares() const
{
    QList<double> shares;
    shares.reserve(m_sectors.rows.size());
    for (const DeskPv3Sector &s : m_sectors.rows)
        shares.append(s.share);
    return shares;
}

QList<int> DeskPv3Book::sectorColours() const
{
    QList<int> colours;
    colours.reserve(m_sectors.rows.size());
    for (const DeskPv3Sector &s : m_sectors.rows)
        colours.append(s.colour);
    return colours;
}

// An estimate is upcoming until midnight in Nepal at the start of its book closure day, whatever
// hour the closure carries. With a closure on the 10th, 23:59 on the 9th still counts and 00:00 on
// the 10th does not.
bool DeskPv3Book::isUpcoming(const DividendEstimate &estimate, const QDateTime &now)
{
    const std::optional<QDateTime> closure = estimate.bookClosure();
    // Without a closure date there is nothing to wait for, so the estimate is not held back from
    // being added.
    if (!closure)
        return false;
    // The day is taken in Nepal's offset rather than the computer's, as elsewhere the same instant
    // can fall on another date.
    const QTimeZone nepal(MarketTime::NepalOffsetSeconds);
    const QDateTime dayStart(closure->toTimeZone(nepal).date(), QTime(0, 0), nepal);
    return now < dayStart;
}

QVariantMap DeskPv3Book::computeDividends() const
{
    const DividendSummary &summary = m_dividends.summary();
    const QDateTime now = m_clock.now();
    QVariantList rows;
    // The row keeps its position among the summary's estimates, so an index read by the view is
    // good only until the estimates change.
    for (qsizetype i = 0; i < summary.estimates.size(); ++i) {
        const DividendEstimate &e = summary.estimates.at(i);
        const Decimal cashPct = Decimal::fromDouble(e.entry.cashPct).value_or(Decimal());
        const Decimal bonusPct = Decimal::fromDouble(e.entry.bonusPct).value_or(Decimal());
        // Whole percentages lose their decimals: 10 reads "10", while 5.25 keeps both places.
        const auto pct = [](Decimal p) { return Pv3Format::amount(p, p == p.rounded(0) ? 0 : 2); };
        QStringList parts;
        if (cashPct > Decimal())
            parts.append(pct(cashPct) + QStringLiteral("% cash"));
        if (bonusPct > Decimal())
            parts.append(pct(bonusPct) + QStringLiteral("% bonus"));
        // Recording never retires an estimate: a second add writes a second transaction.
        const bool upcoming = isUpcoming(e, now);
        const std::optional<QDateTime> closure = e.bookClosure();
        // The declared text reads like "10% cash + 5% bonus on 100". A closureMs of 0 stands for
        // no date, with a dash as its text. Adding needs a cash part and a book closure that is
        // not still ahead, so a bonus alone cannot be added here.
        rows.append(QVariantMap {{QStringLiteral("index"), int(i)}, {QStringLiteral("symbol"), e.symbol},
            {QStringLiteral("fiscalYear"), e.fiscalYear()}, {QStringLiteral("upcoming"), upcoming},
            {QStringLiteral("closureMs"), closure ? double(closure->toMSecsSinceEpoch()) : 0.0},
            {QStringLiteral("closureText"), closure ? Pv3Format::date(*closure) : QStringLiteral("-")},
            {QStringLiteral("declared"),
                parts.join(QStringLiteral(" + ")) + QStringLiteral(" on ") + Pv3Format::unitCount(e.units)},
            {QStringLiteral("hasCash"), cashPct > Decimal()}, {QStringLiteral("netCash"), e.netCash().toDouble()},
            {QStringLiteral("netCashText"), Pv3Format::amount(e.netCash(), 0)},
            {QStringLiteral("hasBonus"), bonusPct > Decimal()},
            {QStringLiteral("bonusUnits"), qlonglong(e.bonusUnits())},
            {QStringLiteral("bonusText"), QStringLiteral("+") + deskUnits(Decimal::fromInt(e.bonusUnits()))},
            {QStringLiteral("canAdd"), cashPct > Decimal() && !upcoming}});
    }
    const Decimal recorded = summary.recordedCash;
    // Hidden while the dividends load, so that half-read sums do not appear. The notAddedDue flag
    // needs total cash strictly above the recorded cash: 1000 against 400 sets it, equal amounts
    // do not.
    return {{QStringLiteral("visible"), !m_dividends.loading() && summary.hasEarnings()},
        {QStringLiteral("rows"), rows}, {QStringLiteral("count"), int(rows.size())},
        {QStringLiteral("netText"), deskRs(summary.totalNetCash())},
        {QStringLiteral("taxText"), deskRs(summary.totalTax()) + QStringLiteral(" tax")},
        {QStringLiteral("hasBonus"), summary.totalBonusUnits() > 0},
        {QStringLiteral("bonusText"), deskUnits(Decimal::fromInt(summary.totalBonusUnits()))},
        {QStringLiteral("addedText"), deskRs(recorded)}, {QStringLiteral("notAddedText"), deskRs(summary.unrecorded())},
        {QStringLiteral("notAddedDue"), summary.totalCash() - recorded > Decimal()}};
}

// Names the largest open holding with its share: 500 out of 2000 gives the symbol and "25%". The
// text is empty when nothing is open or the total is not above 0, which also prevents a division
// by 0.
QString DeskPv3Book::biggestPosition(const QList<Holding> &open, Decimal totalValue)
{
    if (open.isEmpty() || !(totalValue > Decimal()))
        return {};
    const Holding *biggest = &open.first();
    // The comparison is strict, so the earlier of two equal positions wins.
    for (const Holding &h : open)
        if (h.currentValue() > biggest->currentValue())
            biggest = &h;
    return biggest->symbol + QLatin1Char(' ')
        + (biggest->currentValue() / totalValue * Decimal::fromInt(100)).toFixed(0) + QLatin1Char('%');
}

namespace {

// The names are what the view tells the kinds apart by. The last kind leaves the switch to reach
// the final return, which also answers for any value outside the enum.
QString kindName(ActionKind kind)
{
    switch (kind) {
    case ActionKind::LongTermSoon: return QStringLiteral("longTermSoon");
    case ActionKind::HarvestableLoss: return QStringLiteral("harvestableLoss");
    case ActionKind::TaxOnExit: return QStringLiteral("taxOnExit");
    case ActionKind::MissingCostBasis: break;
    }
    return QStringLiteral("missingCostBasis");
}

QString bandName(VolatilityBand band)
{
    switch (band) {
    case VolatilityBand::Calm: return QStringLiteral("calm");
    case VolatilityBand::Moderate: return QStringLiteral("moderate");
    case VolatilityBand::High: return QStringLiteral("high");
    case VolatilityBand::VeryHigh: break;
    }
    return QStringLiteral("veryHigh");
}

// A figure with no decimal form reads as "0%".
QString wholePercent(double percent)
{
    return Decimal::fromDouble(percent).value_or(Decimal()).toFixed(0) + QLatin1Char('%');
}

} // namespace

// Turns the analysis and risk results into lists and texts. It reads only its arguments, so the
// same input always gives the same map, which is what lets publish compare old and new.
QVariantMap DeskPv3Book::analysisOf(
    const PortfolioAnalysis &a, const RiskAnalysis &risk, bool riskLoading, const QString &biggest)
{
    QVariantList actions;
    // Only the first 12 actions become rows, while actionCount below gives the full number.
    for (const PortfolioAction &action : a.actions.mid(0, 12))
        actions.append(QVariantMap {{QStringLiteral("symbol"), action.symbol}, {QStringLiteral("title"), action.title},
            {QStringLiteral("kind"), kindName(action.kind)}, {QStringLiteral("amountText"), deskRs(action.amount)}});
    QVariantList concentrations;
    // Shows five and reports the rest as a number: eight concentrations give five rows and three
    // more. Amber starts at exactly 40%. The fall is a tenth of the value, so 25000 gives 2500.
    for (const ConcentrationRisk &c : a.concentrations.mid(0, 5))
        concentrations.append(QVariantMap {{QStringLiteral("name"), c.name}, {QStringLiteral("isSector"), c.isSector},
            {QStringLiteral("percent"), c.percent.toDouble()},
            {QStringLiteral("shareText"), c.percent.toFixed(0) + QLatin1Char('%')},
            {QStringLiteral("amber"), c.percent >= Decimal::fromInt(40)},
            {QStringLiteral("fallText"),
                QStringLiteral("-Rs ") + Pv3Format::amount((c.value / Decimal::fromInt(10)).rounded(0), 0)}});
    QVariantList movers;
    for (const HoldingRisk &h : risk.holdings.mid(0, 6)) {
        // The holding's part in the portfolio's swings, set against its weight. Amber needs more
        // than 8 points above the weight: at a weight of 20, a part of 29 is amber and 28 is not.
        // With too few returns for a reliable figure the holding is marked as new.
        const double swings = risk.riskPercentFor(h);
        movers.append(QVariantMap {{QStringLiteral("symbol"), h.symbol}, {QStringLiteral("percent"), swings},
            {QStringLiteral("shareText"), wholePercent(swings)},
            {QStringLiteral("amber"), swings > h.weightPercent.toDouble() + 8.0},
            {QStringLiteral("isNew"), h.returnCount < RiskAnalysis::ReliableReturnCount},
            {QStringLiteral("weightText"), h.weightPercent.toFixed(0) + QLatin1Char('%')}});
    }
    QVariantList contributions;
    // Every contribution is kept. A loss gets a share of 0 as a number, so it takes no part in the
    // gains.
    for (const ProfitContribution &c : a.contributions)
        contributions.append(QVariantMap {{QStringLiteral("symbol"), c.symbol},
            {QStringLiteral("invested"), c.invested.toDouble()},
            {QStringLiteral("investedText"), Pv3Format::amount(c.invested.rounded(0), 0)},
            {QStringLiteral("profit"), c.profit.toDouble()}, {QStringLiteral("profitText"), deskSignedWhole(c.profit)},
            {QStringLiteral("tone"), toneOf(c.profit)}, {QStringLiteral("gaining"), c.profit > Decimal()},
            {QStringLiteral("share"), c.profit > Decimal() ? c.sharePercent.toDouble() : 0.0},
            {QStringLiteral("shareText"), c.sharePercent.toFixed(0) + QLatin1Char('%')}});
    const Decimal costs = a.costDrag.brokerCharges + a.costDrag.taxPaid;
    // There may be no percentage to give, in which case its text stays empty.
    const std::optional<Decimal> ofProfit = a.costDrag.percentOfProfit();
    // The band and its tooltip stay empty while price history loads or when no risk could be
    // worked out; otherwise a volatility without data behind it would be given a band.
    const bool measured = !riskLoading && !risk.isEmpty();
    return {{QStringLiteral("openCount"), a.openCount},
        {QStringLiteral("sectorText"), a.sectorCount > 0 ? QString::number(a.sectorCount) : QStringLiteral("-")},
        {QStringLiteral("biggest"), biggest}, {QStringLiteral("actions"), actions},
        {QStringLiteral("actionCount"), int(a.actions.size())}, {QStringLiteral("concentrations"), concentrations},
        {QStringLiteral("moreConcentrations"), int(std::max<qsizetype>(0, a.concentrations.size() - 5))},
        {QStringLiteral("riskLoading"), riskLoading}, {QStringLiteral("movers"), movers},
        {QStringLiteral("band"), measured ? bandName(risk.band()) : QString()},
        {QStringLiteral("bandTooltip"),
            measured ? QStringLiteral("Annual volatility ") + wholePercent(risk.portfolioVolatility) : QString()},
        {QStringLiteral("missing"), risk.missingSymbols.join(QStringLiteral(", "))},
        {QStringLiteral("brokerText"), deskRs(a.costDrag.brokerCharges)},
        {QStringLiteral("taxText"), deskRs(a.costDrag.taxPaid)}, {QStringLiteral("totalText"), deskRs(costs)},
        {QStringLiteral("ofProfitText"), ofProfit ? ofProfit->toFixed(0) + QStringLiteral("% of profit") : QString()},
        {QStringLiteral("noCosts"), !(costs > Decimal())}, {QStringLiteral("contributions"), contributions}};
}

QVariantMap DeskPv3Book::computeAnalysis() const
{
    const PortfolioAnalysis &a = m_holdings.health();
    // The biggest position is measured against the analysis's own total value, so its share rests
    // on the same sum as the rest of this view.
    return analysisOf(
        a, m_holdings.risk(), m_holdings.historyLoading(), biggestPosition(m_holdings.openHoldings(), a.totalValue));
}

// True for fully sold holdings as well, whatever the filter. The symbol must match exactly,
// including its case.
bool DeskPv3Book::holds(const QString &symbol) const
{
    const QList<Holding> &holdings = m_holdings.holdings();
    return std::any_of(holdings.cbegin(), holdings.cend(), [&symbol](const Holding &h) { return h.symbol == symbol; });
}

// Figures for the detail panel, listed in the order they are shown. It searches all holdings and
// not just the visible ones, so a holding hidden by the filter can still be opened.
DeskPv3Detail DeskPv3Book::holdingDetail(const QString &symbol) const
{
    const QDateTime now = m_clock.now();
    const Holding *found = nullptr;
    for (const Holding &h : m_holdings.holdings())
        if (h.symbol == symbol) {
            found = &h;
            break;
        }
    // An unknown symbol gives a default detail, without the leading true that marks a holding as
    // found.
    if (!found)
        return {};
    const Holding &h = *found;
    const bool open = h.isOpen();
    const QString avg = h.wacc > Decimal() ? price(h.wacc) : QStringLiteral("Not set");
    const Decimal booked = h.bookedPnl();
    const Decimal total = h.totalPnl(now);
    QList<DeskPv3Figure> figures;
    // A sold holding gets only figures that are settled; value, tax and days held have no meaning
    // without open units.
    if (!open) {
        figures << figure(QStringLiteral("Units sold"), deskUnits(h.soldUnits))
                << figure(QStringLiteral("Avg cost"), avg, {}, QStringLiteral("Brokerage included"))
                << figure(QStringLiteral("Sold for"), deskRs(h.soldProceeds), {}, QStringLiteral("After charges"))
                << figure(QStringLiteral("Booked profit"), deskSignedRs(booked), toneOf(booked));
        if (h.dividends > Decimal())
            figures << figure(QStringLiteral("Dividends"), deskRs(h.dividends), QStringLiteral("gain"));
        figures << figure(QStringLiteral("All-time profit"), deskSignedRs(total), toneOf(total));
    } else {
        figures << figure(QStringLiteral("Units"), deskUnits(h.units))
                << figure(QStringLiteral("Avg cost"), avg, {}, QStringLiteral("Brokerage included"))
                << figure(QStringLiteral("Invested"), deskRs(h.invested));
        // Without a price the value and the profit if sold are left out altogether instead of
        // shown as 0.
        if (h.hasPrice) {
            const Decimal pnl = h.unrealisedPnl(now);
            QString text = deskSignedRs(pnl);
            if (h.invested > Decimal())
                text += QStringLiteral("  ") + deskPercent(h.unrealisedPnlPercent(now));
            figures << figure(QStringLiteral("Value"), deskRs(h.currentValue()))
                    << figure(QStringLiteral("Profit if sold"), text, toneOf(pnl),
                           QStringLiteral("After ") + deskRs(h.exitCharges(now)) + QStringLiteral(" selling costs"));
            // A last close says nothing about today, so today's profit appears only with a live
            // price.
            if (!h.isLastClose) {
                const Decimal today = h.units * h.dayChange;
                figures << figure(QStringLiteral("Today's profit"), deskSignedRs(today), toneOf(today));
            }
        }
        // Appears for a holding that is partly sold, with the units sold as its hint.
        if (h.soldUnits > Decimal())
            figures << figure(QStringLiteral("Booked profit"), deskSignedRs(booked), toneOf(booked),
                deskUnits(h.soldUnits) + QStringLiteral(" units sold"));
        if (h.dividends > Decimal())
            figures << figure(QStringLiteral("Dividends"), deskRs(h.dividends), QStringLiteral("gain"));
        figures << figure(QStringLiteral("All-time profit"), deskSignedRs(total), toneOf(total));
        // Left out when the number of days cannot be told.
        if (const std::optional<qint64> days = h.holdingDays(now))
            figures << figure(QStringLiteral("Held for"), Pv3Format::relativeDays(*days));
        figures << figure(QStringLiteral("Tax on exit"),
            h.isLongTerm(now) ? QStringLiteral("5% long term") : QStringLiteral("7.5% short term"));
    }
    // Filled by position like Kpis. The price and change texts are given even without a price, so
    // the reader must check hasPrice first. A change of 0 gets a plus sign as well.
    return {true, h.name, open, h.hasPrice, h.isLastClose, h.hasMissingPrice, price(h.ltp),
        (h.dayChange.isNegative() ? QString() : QStringLiteral("+")) + Pv3Format::amount(h.dayChange, 2),
        deskPercent(h.dayChangePercent), toneOf(h.dayChange), figures};
}

// Deletes every transaction of the symbol, whatever its type, and reports the outcome as a map
// with "ok".
QCoro::QmlTask DeskPv3Book::removeHolding(const QString &symbol)
{
    // Collected before the deletion starts, so it covers the transactions as they stand at the
    // call.
    QStringList ids;
    for (const StockTransaction &t : m_transactions.forSymbol(symbol))
        ids.append(t.id);
    // The lambda captures nothing and takes what it needs as parameters, which are copied into the
    // coroutine. Captures would be gone once this function returns, while the coroutine may still
    // be waiting.
    auto run = [](DeskPv3Book *self, QStringList ids) -> QCoro::Task<QVariantMap> {
        bool ok = true;
        try {
            // Handed over as one list in a single call, so there is one result to wait for.
            co_await self->m_repository.deleteTransactions(ids);
        } catch (...) {
            // A failure ends here as "ok" false with a log entry; the exception does not reach
            // QML.
            ok = false;
            AppLogger::e(QStringLiteral("Portfolio: removing a holding failed"),
                AppException::fromError(std::current_exception()).message());
        }
        co_return QVariantMap {{QStringLiteral("ok"), ok}};
    };
    return run(this, ids);
}

} // namespace tessaron
