/*
 * Turns market, watchlist and portfolio state into the rows, texts and body names that the home
 * page panels show. Each source subscribes to its providers and follows their change signals; its
 * recompute step reads the notifiers afresh, settles a body through the homepanels helpers, fills
 * a row model or a map of figures, then emits changed. A missing number travels as NaN in the
 * watchlist rows. The portfolio source serves two styles, keeps subscriptions for one at a time
 * and starts over when the style changes.
 */
#include "features/home/homepanels.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "features/home/livemarket.h"
#include "features/portfolio_switch/portfolioswitchproviders.h"
#include "features/watchlist/watchlistproviders.h"
#include "kits/desk/deskformat.h"
#include "market/models/topturnovervolumestate.h"
#include "market/notifiers/stocklists.h"
#include "market/notifiers/stockproviders.h"
#include "market/notifiers/topturnovervolumenotifier.h"
#include "market/notifiers/topturnovervolumeproviders.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/portfoliov3providers.h"
#include "market/portfolio/pv3format.h"
#include "market/portfolio_state/classicportfolioproviders.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace homepanels {

// Rounds down, so only rows that fit completely count. With limit 5 and height 150, (150 - 33) /
// 38 is 3.07 and gives 3; at height 20 the floor is -1 and the clamp makes it 0.
int fitRows(int limit, double height)
{
    // An infinite or NaN height cannot be converted to an int, so the limit alone decides.
    if (!std::isfinite(height))
        return std::max(limit, 0);
    const double rows = std::floor((height - 33) / 38);
    // A negative limit is raised to 0 first, because std::clamp needs its upper bound not to lie
    // below its lower one.
    return int(std::clamp(rows, 0.0, double(std::max(limit, 0))));
}

// Rounds up, unlike fitRows, so a row that is only partly visible counts too. With 10 rows and a
// shown height of 150, (150 - 32) / 38 is 3.1 and gives 4.
int rowsInView(int rows, double shownHeight)
{
    // Returning here for no rows also keeps the clamp below valid, since its lower bound is 1.
    if (!std::isfinite(shownHeight) || rows <= 0)
        return std::max(rows, 0);
    return int(std::clamp(std::ceil((shownHeight - 32) / 38), 1.0, double(rows)));
}

QString rupees(Decimal amount)
{
    return QStringLiteral("Rs ") + Pv3Format::amount(amount, 0);
}

QString signedRupees(Decimal amount)
{
    // Zero carries no sign. The test is on the exact amount, so a gain of a fraction of a rupee
    // still gets its plus.
    if (amount.isZero())
        return QStringLiteral("Rs 0");
    const QString sign = amount.isNegative() ? QStringLiteral("-") : QStringLiteral("+");
    // The formatter is handed the magnitude, so a loss shows one minus sign, placed before "Rs".
    return sign + QStringLiteral("Rs ") + Pv3Format::amount(amount.isNegative() ? -amount : amount, 0);
}

// Gives the possessive part of a portfolio's title: "Family Portfolio" gives "Family", "Growth"
// gives "Growth's" and "Savings" gives "Savings'". A name that is just "Portfolio" gives an empty
// text, as does a blank one.
QString titleAccent(const QString &name)
{
    // Static, so the pattern is built once. It matches only at the end of the name, so "Portfolio
    // A" is left whole and becomes "Portfolio A's".
    static const QRegularExpression ending(QStringLiteral("\\s*portfolio$"), QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QRegularExpressionMatch match = ending.match(trimmed);
    if (match.hasMatch())
        return trimmed.left(match.capturedStart()).trimmed();
    // The early return for an empty name is what makes back() valid here.
    const QChar last = trimmed.back();
    return trimmed + (last == u's' || last == u'S' ? QStringLiteral("'") : QStringLiteral("'s"));
}

QString unitsText(Decimal units)
{
    // Whole counts are formatted with 0 and fractional ones with 2, so 10 units do not trail
    // needless decimals. Only exactly 1 takes the singular.
    const bool whole = units.rounded(0) == units;
    const QString number = Pv3Format::amount(units, whole ? 0 : 2);
    return number + (units == Decimal::fromInt(1) ? QStringLiteral(" share") : QStringLiteral(" shares"));
}

// The strings are what the panels receive as their body, so renaming one means changing its
// readers too. The table case leaves the switch for the final return, which gives the function a
// result on every path.
QString bodyName(Body body)
{
    switch (body) {
    case Body::loading: return QStringLiteral("loading");
    case Body::error: return QStringLiteral("error");
    case Body::empty: return QStringLiteral("empty");
    case Body::table: break;
    }
    return QStringLiteral("table");
}

Body bodyOf(LoadPhase phase)
{
    switch (phase) {
    case LoadPhase::loading: return Body::loading;
    case LoadPhase::failed: return Body::error;
    case LoadPhase::empty: return Body::empty;
    case LoadPhase::filled: break;
    }
    return Body::table;
}

// Once a list is chosen, its items alone decide. Before that, a failure of either source counts as
// failed, but empty needs both to be empty: with items empty and lists still loading, nothing is
// reported as empty yet.
LoadPhase chosenPhase(LoadPhase items, bool chosen, LoadPhase lists)
{
    if (chosen)
        return items;
    return loadPhase(items == LoadPhase::filled, items == LoadPhase::failed || lists == LoadPhase::failed,
        items == LoadPhase::empty && lists == LoadPhase::empty);
}

Body watchlistBody(const WatchlistInputs &in)
{
    return bodyOf(chosenPhase(in.items, in.hasSelection, in.lists));
}

// The transactions matter only once there are portfolios; until then the list's own phase shows.
// No portfolios and no transactions therefore both end as empty.
Body freshPortfolioBody(LoadPhase portfolios, LoadPhase transactions)
{
    return bodyOf(portfolios == LoadPhase::filled ? transactions : portfolios);
}

// Differs from bodyName in two words: an empty portfolio is "firstRun" and a filled one is
// "summary". Both portfolio styles use these names.
QString portfolioBodyName(Body body)
{
    switch (body) {
    case Body::loading: return QStringLiteral("loading");
    case Body::error: return QStringLiteral("error");
    case Body::empty: return QStringLiteral("firstRun");
    case Body::table: break;
    }
    return QStringLiteral("summary");
}

} // namespace homepanels

namespace {

// For prices where zero means no figure: zero, negative, infinite and NaN values all become NaN.
double positive(double value)
{
    return value > 0 && std::isfinite(value) ? value : qQNaN();
}

// Unlike positive, this keeps zero and negative values, which are real figures for a change in
// percent.
double orNone(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? *value : qQNaN();
}

// NaN never equals itself, so without the second test a row with a missing figure would differ
// from its own copy on every comparison.
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

double toDouble(Decimal value)
{
    return value.toDouble();
}

} // namespace

// The figures come either all from the live stock or all from the watchlist item, so a live price
// is never paired with a saved high or low. Only the name may cross over, when the stock has none.
HomeWatchlistRow HomeWatchlistRow::join(const WatchlistItem &item, const StockModel *stock)
{
    HomeWatchlistRow row;
    row.symbol = item.symbol;
    // A null stock, a price of zero and a NaN price all fail this test and fall through to the
    // item's saved figures.
    if (stock && stock->ltp > 0) {
        row.name = stock->companyName.isEmpty() ? item.stockName : stock->companyName;
        row.ltp = stock->ltp;
        row.changePercent = std::isfinite(stock->changePercent) ? stock->changePercent : qQNaN();
        row.high = positive(stock->highPrice);
        row.low = positive(stock->lowPrice);
        return row;
    }
    row.name = item.stockName;
    row.ltp = orNone(item.lastTradedPrice);
    row.high = orNone(item.high);
    row.low = orNone(item.low);
    // The saved percentage wins. Otherwise it is derived from the prices: a last price of 105
    // against a previous close of 100 gives 5. The check for a close above zero guards the
    // division; with neither source the row keeps its default.
    if (item.changePercent)
        row.changePercent = orNone(item.changePercent);
    else if (item.lastTradedPrice && item.previousClose && *item.previousClose > 0)
        row.changePercent = (*item.lastTradedPrice - *item.previousClose) / *item.previousClose * 100;
    return row;
}

QList<HomeWatchlistRow> HomeWatchlistRow::rowsOf(const QList<WatchlistItem> &items, const QList<StockModel> &stocks)
{
    // Sorting a copy leaves the caller's list in its own order.
    QList<WatchlistItem> ordered = items;
    // Stable, so items that share a position stay in the order they arrived and do not swap places
    // between refreshes.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const WatchlistItem &a, const WatchlistItem &b) { return a.position < b.position; });
    // The pointers lead into stocks, so the hash must not outlive this call. If a symbol occurs
    // twice, the later stock replaces the earlier one.
    QHash<QString, const StockModel *> bySymbol;
    bySymbol.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        bySymbol.insert(stock.symbol, &stock);
    QList<HomeWatchlistRow> rows;
    rows.reserve(ordered.size());
    for (const WatchlistItem &item : ordered)
        rows.append(join(item, bySymbol.value(item.symbol, nullptr)));
    return rows;
}

bool HomeWatchlistRow::operator==(const HomeWatchlistRow &other) const
{
    return symbol == other.symbol && name == other.name && sameNumber(ltp, other.ltp)
        && sameNumber(changePercent, other.changePercent) && sameNumber(high, other.high) && sameNumber(low, other.low);
}

// Any name other than "volume" or "trades" means turnover, so an unknown or empty name still gives
// a usable table.
HomeActiveRow::By HomeActiveRow::byName(const QString &name)
{
    if (name == u"volume")
        return By::volume;
    if (name == u"trades")
        return By::trades;
    return By::turnover;
}

// A missing trade count and a non-finite figure both count as 0, which keeps the shares computed
// in rowsOf finite.
double HomeActiveRow::measureOf(const StockModel &stock, By by)
{
    double value = 0;
    switch (by) {
    case By::turnover: value = stock.totalTradeValue; break;
    case By::volume: value = double(stock.totalTradeQuantity); break;
    case By::trades: value = double(stock.totalTrades.value_or(0)); break;
    }
    return std::isfinite(value) ? value : 0;
}

// Expects the list sorted by the same measure, largest first, because the first stock sets the
// scale for the shares.
QList<HomeActiveRow> HomeActiveRow::rowsOf(const QList<StockModel> &ordered, By by)
{
    const double leader = ordered.isEmpty() ? 0 : measureOf(ordered.first(), by);
    QList<HomeActiveRow> rows;
    rows.reserve(ordered.size());
    for (const StockModel &stock : ordered) {
        const double value = measureOf(stock, by);
        HomeActiveRow row;
        row.symbol = stock.symbol;
        row.companyName = stock.companyName;
        row.ltp = stock.ltp;
        row.changePercent = stock.changePercent;
        row.measure = by == By::trades ? DeskFormat::whole(value) : DeskFormat::compact(value);
        // The leader gets 1 and the others their fraction of it: 100 against a leader of 400 gives
        // 0.25. A leader of 0 gives every row 0 instead of dividing by zero.
        row.share = leader > 0 ? std::clamp(value / leader, 0.0, 1.0) : 0;
        rows.append(row);
    }
    return rows;
}

// Places are indexes into this very list, in display order. Each must be in range, so they have to
// be worked out from the same list that is passed in.
QList<HomeMoverRow> HomeMoverRow::rowsOf(const QList<StockModel> &stocks, const QList<qsizetype> &places)
{
    QList<HomeMoverRow> rows;
    rows.reserve(places.size());
    for (qsizetype at : places) {
        const StockModel &stock = stocks.at(at);
        rows.append({stock.symbol, stock.companyName, stock.ltp, stock.change, stock.changePercent});
    }
    return rows;
}

// Fills a totals object with just the two figures and lets it do the sum, so summaries of both
// styles share the engine's formula.
Decimal HomePortfolioSummary::todayPercent() const
{
    PortfolioTotals totals;
    totals.marketValue = currentValue;
    totals.today = today;
    return totals.todayPercent();
}

HomePortfolioSummary HomePortfolioSummary::fromEngine(const PortfolioTotals &totals, const QList<Holding> &open)
{
    HomePortfolioSummary summary;
    summary.currentValue = totals.marketValue;
    summary.today = totals.today;
    summary.profit = totals.unrealised;
    summary.profitPercent = totals.gainPercent();
    summary.paid = totals.invested;
    // Counts all open holdings, while the lines below take at most the first four in the order
    // given: six holdings give a count of 6 and four lines.
    summary.holdings = int(open.size());
    for (const Holding &holding : open.mid(0, 4))
        summary.lines.append(
            {holding.symbol, holding.units, holding.currentValue(), holding.dayChangePercent, holding.isLastClose});
    summary.buyPricesMissing = totals.hasMissingPrice;
    summary.pricesLoading = totals.awaitingPrices;
    return summary;
}

// The totals are taken from the given figures and not summed from the items. The two flags about
// prices are not set here, so they keep their defaults.
HomePortfolioSummary HomePortfolioSummary::fromClassic(
    const QList<PortfolioItem> &items, const PortfolioSummary &figures)
{
    // Positions without units left are dropped before counting, so shares sold in full neither add
    // to the count nor take up a line.
    QList<PortfolioItem> held;
    for (const PortfolioItem &item : items)
        if (item.currentUnits > Decimal())
            held.append(item);
    // Largest value first, so the four lines show the biggest positions; equal values keep their
    // incoming order.
    std::stable_sort(held.begin(), held.end(),
        [](const PortfolioItem &a, const PortfolioItem &b) { return a.currentValue > b.currentValue; });
    HomePortfolioSummary summary;
    summary.currentValue = figures.currentValue;
    summary.today = figures.todaysGain;
    summary.profit = figures.estimatedGainLoss;
    summary.profitPercent = figures.gainLossPercentage;
    summary.paid = figures.investment;
    summary.holdings = int(held.size());
    for (const PortfolioItem &item : held.mid(0, 4))
        summary.lines.append({item.symbol, item.currentUnits, item.currentValue, item.changePercentage, false});
    return summary;
}

QVariantMap HomePortfolioSummary::toVariant() const
{
    // Works on the exact value, so a change too small to show in the rounded text can still be
    // toned as a gain or a loss.
    const auto tone = [](Decimal value) {
        return value > Decimal() ? QStringLiteral("gain")
            : value < Decimal()  ? QStringLiteral("loss")
                                 : QStringLiteral("flat");
    };
    QVariantList rows;
    for (const HomePortfolioLine &line : lines) {
        rows.append(QVariantMap {{QStringLiteral("symbol"), line.symbol},
            {QStringLiteral("units"), homepanels::unitsText(line.units)},
            {QStringLiteral("value"), homepanels::rupees(line.value)},
            {QStringLiteral("changePercent"), toDouble(line.changePercent)},
            {QStringLiteral("changeTone"), tone(line.changePercent)}, {QStringLiteral("lastClose"), line.lastClose}});
    }
    // Amounts leave as finished text, percentages as plain doubles. While prices load, only the
    // value's text is replaced; the other figures are still filled in, and pricesLoading tells the
    // reader how to take them.
    return {
        {QStringLiteral("value"), pricesLoading ? QStringLiteral("Prices loading") : homepanels::rupees(currentValue)},
        {QStringLiteral("todayPercent"), toDouble(todayPercent())},
        {QStringLiteral("today"), homepanels::signedRupees(today)},
        {QStringLiteral("todayTone"), tone(today)},
        {QStringLiteral("profit"), homepanels::signedRupees(profit)},
        {QStringLiteral("profitPercent"), toDouble(profitPercent)},
        {QStringLiteral("profitTone"), tone(profit)},
        {QStringLiteral("paid"), homepanels::rupees(paid)},
        {QStringLiteral("holdings"), holdings},
        {QStringLiteral("holdingsCaption"),
            QString::number(holdings) + (holdings == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"))},
        {QStringLiteral("lines"), rows},
        {QStringLiteral("buyPricesMissing"), buyPricesMissing},
        {QStringLiteral("pricesLoading"), pricesLoading},
    };
}

// Tables over the stock list.

HomeStockTableSource::HomeStockTableSource(GadgetListModel &rows, QObject *parent)
    : MarketPageSource(parent), m_table(rows)
{
}

HomeStockTableSource::~HomeStockTableSource() = default;

// Does nothing before the first subscription, when there is no notifier to ask.
void HomeStockTableSource::retry()
{
    if (m_stocks)
        m_stocks->refresh();
}

void HomeStockTableSource::subscribe(ProviderContainer &container)
{
    // Must come before subscribeTable, since the movers table follows the notifier that stocks()
    // returns.
    m_stocks = container.subscribe(stockProvider);
    subscribeTable(container);
}

void HomeStockTableSource::recompute()
{
    if (!m_stocks)
        return;
    // The derived table fills its rows inside fill(), before the body is stored and changed is
    // emitted, so listeners find rows and body already in step.
    m_body = homepanels::bodyName(fill());
    Q_EMIT changed();
}

// Movers.

HomeMoversSource::HomeMoversSource(QObject *parent) : HomeStockTableSource(m_rows, parent) { }

HomeMoversSource::~HomeMoversSource() = default;

// The movers need only the stock list that the base class already holds, so the container goes
// unused.
void HomeMoversSource::subscribeTable(ProviderContainer &)
{
    follow(stocks(), &StockNotifier::stateChanged);
}

homepanels::Body HomeMoversSource::fill()
{
    // One list serves both for finding the places and for building the rows, which keeps the
    // indexes valid.
    const QList<StockModel> listed = stocks()->stocks();
    QList<qsizetype> places = m_losers ? StockLists::topLoserPlaces(listed) : StockLists::topGainerPlaces(listed);
    // A negative limit means no cap, while a limit of 0 leaves no rows.
    if (limit() >= 0 && places.size() > limit())
        places.resize(limit());
    m_rows.setRows(HomeMoverRow::rowsOf(listed, places));
    // An answered list without movers is still the table, with its own "none".
    const LoadPhase phase = stocks()->phase();
    return homepanels::bodyOf(phase == LoadPhase::empty ? LoadPhase::filled : phase);
}

// Most active.

HomeMostActiveSource::HomeMostActiveSource(QObject *parent) : HomeStockTableSource(m_rows, parent) { }

HomeMostActiveSource::~HomeMostActiveSource() = default;

void HomeMostActiveSource::subscribeTable(ProviderContainer &container)
{
    // Held as a member because fill() reads the leaders from it on each recompute.
    m_lists = container.subscribe(topTurnoverVolumeProvider);
    follow(m_lists.get(), &TopTurnoverVolumeNotifier::stateChanged);
}

homepanels::Body HomeMostActiveSource::fill()
{
    const HomeActiveRow::By by = HomeActiveRow::byName(m_measure);
    // The figure asked for must match the measure passed to rowsOf, or the first stock would not
    // be the leader that the shares are scaled to.
    const QList<StockModel> &list = m_lists->leaders(by == HomeActiveRow::By::volume ? LeaderFigure::volume
            : by == HomeActiveRow::By::trades                                        ? LeaderFigure::trades
                                                                                     : LeaderFigure::turnover);
    // first() needs a count no larger than the list, hence the minimum: a limit of 10 on a list of
    // 3 asks for 3.
    m_rows.setRows(
        HomeActiveRow::rowsOf(limit() >= 0 ? list.first(std::min(qsizetype(limit()), list.size())) : list, by));
    const LoadPhase phase = loadPhase(!list.isEmpty(), m_lists->failure().has_value(), !m_lists->isLoading());
    return homepanels::bodyOf(phase == LoadPhase::empty ? LoadPhase::filled : phase);
}

// Watchlist.

HomeWatchlistSource::HomeWatchlistSource(QObject *parent) : MarketPageSource(parent) { }

HomeWatchlistSource::~HomeWatchlistSource() = default;

// An empty id is ignored, so the panel cannot clear the selection through this call.
void HomeWatchlistSource::choose(const QString &id)
{
    if (m_selection && !id.isEmpty())
        m_selection->select(id);
}

// Follows the same rule as chosenPhase: a failure of the lists matters only while nothing is
// chosen. In other cases the items are reloaded.
void HomeWatchlistSource::retry()
{
    // With nothing chosen, the items wait on the lists.
    if (m_lists && m_selection && !m_selection->hasSelection() && m_lists->phase() == LoadPhase::failed)
        m_lists->refresh();
    else if (m_items)
        m_items->reloadItems(true);
}

void HomeWatchlistSource::subscribe(ProviderContainer &container)
{
    m_lists = container.subscribe(watchlistsProvider);
    m_selection = container.subscribe(selectedWatchlistIdProvider);
    m_items = container.subscribe(watchlistProvider);
    m_stocks = container.subscribe(stockProvider);
    follow(m_lists.get(), &WatchlistsNotifier::stateChanged);
    follow(m_selection.get(), &SelectedWatchlistIdNotifier::selectionChanged);
    follow(m_items.get(), &WatchlistNotifier::stateChanged);
    follow(m_stocks.get(), &StockNotifier::stateChanged);
}

void HomeWatchlistSource::recompute()
{
    // A row joins data from several notifiers, so nothing is built until all four are held.
    if (!m_lists || !m_selection || !m_items || !m_stocks)
        return;
    const QList<Watchlist> lists = m_lists->watchlists().value_or(QList<Watchlist>());
    m_choices.clear();
    for (const Watchlist &list : lists)
        m_choices.append(QVariantMap {{QStringLiteral("value"), list.id}, {QStringLiteral("label"), list.name}});
    // Without a choice the first list is marked as shown. This only sets what the panel displays
    // and does not write to the selection.
    m_shownId = m_selection->selectedIdText();
    if (!m_selection->hasSelection())
        m_shownId = lists.isEmpty() ? QString() : lists.first().id;

    const QList<WatchlistItem> &items = m_items->items();
    // The stock list's phase plays no part here: a watchlist shows with its saved figures while
    // live prices are still missing.
    m_body = homepanels::bodyName(
        homepanels::watchlistBody({m_items->phase(), m_selection->hasSelection(), m_lists->phase()}));
    m_rows.setRows(HomeWatchlistRow::rowsOf(items, m_stocks->stocks()));
    Q_EMIT changed();
}

// Portfolio.

HomePortfolioSource::HomePortfolioSource(QObject *parent) : MarketPageSource(parent) { }

HomePortfolioSource::~HomePortfolioSource() = default;

void HomePortfolioSource::retry()
{
    if (m_classic) {
        if (m_classicLists && m_classicChoice && !m_classicChoice->hasSelection()
            && m_classicLists->phase() == LoadPhase::failed)
            m_classicLists->refresh();
        else if (m_classicHoldings)
            m_classicHoldings->refreshHoldings();
        return;
    }
    // The transactions follow the list: reading it afresh reads them too.
    if (m_list && container())
        container()->invalidate(portfolioListProvider);
}

void HomePortfolioSource::subscribe(ProviderContainer &container)
{
    // The style is subscribed outside the try block and kept after a failure there, so a later
    // change of style can still trigger a new attempt.
    m_style = container.subscribe(portfolioStyleProvider);
    follow(m_style.get(), &PortfolioStyleNotifier::styleChanged);
    // Remembers which style the subscriptions below are made for; recompute compares it with the
    // current one.
    m_classic = m_style->isClassic();
    // Only the chosen style's sources: the other style's store stays closed.
    m_classicLists = {};
    m_classicChoice = {};
    m_classicHoldings = {};
    m_classicSummary = {};
    m_classicSelected = {};
    m_list = {};
    m_active = {};
    m_transactions = {};
    m_holdings = {};
    // Cleared on each attempt, so an earlier failure does not stick.
    m_unavailable = false;
    try {
        if (m_classic) {
            m_classicLists = container.subscribe(portfoliosProvider);
            m_classicChoice = container.subscribe(selectedPortfolioIdProvider);
            m_classicHoldings = container.subscribe(portfolioProvider);
            m_classicSummary = container.subscribe(portfolioSummaryProvider);
            m_classicSelected = container.subscribe(selectedPortfolioProvider);
            follow(m_classicLists.get(), &PortfoliosNotifier::stateChanged);
            follow(m_classicChoice.get(), &SelectedPortfolioIdNotifier::changed);
            follow(m_classicHoldings.get(), &PortfolioNotifier::stateChanged);
            follow(m_classicSummary.get(), &PortfolioSummaryView::changed);
            follow(m_classicSelected.get(), &SelectedPortfolio::changed);
        } else {
            m_list = container.subscribe(portfolioListProvider);
            m_active = container.subscribe(activePortfolioProvider);
            m_transactions = container.subscribe(activeTransactionsProvider);
            m_holdings = container.subscribe(portfolioV3HoldingsProvider);
            follow(m_list.get(), &PortfolioListNotifier::changed);
            follow(m_active.get(), &ActivePortfolio::changed);
            follow(m_transactions.get(), &ActiveTransactionsNotifier::changed);
            follow(m_holdings.get(), &PortfolioV3Holdings::changed);
        }
    } catch (...) {
        // No portfolio store on this run (not configured): the panel shows
        // its first run, or the classic error, rather than failing the page.
        AppLogger::w(
            QStringLiteral("Home portfolio: the portfolio could not be read"), errorText(std::current_exception()));
        // Subscribing may have failed halfway, so every source is dropped. The flag is needed as
        // well: with null sources alone, the recompute steps would return early and leave the old
        // body standing.
        m_unavailable = true;
        m_classicLists = {};
        m_classicChoice = {};
        m_classicHoldings = {};
        m_classicSummary = {};
        m_classicSelected = {};
        m_list = {};
        m_active = {};
        m_transactions = {};
        m_holdings = {};
    }
}

void HomePortfolioSource::recompute()
{
    if (!m_style)
        return;
    // The held sources belong to the previous style, so nothing is computed from them; subscribing
    // anew replaces them.
    if (m_style->isClassic() != m_classic) {
        resubscribe();
        return;
    }
    // Copies are taken first because the recompute steps clear the accent and the figures before
    // filling them again.
    const QString body = m_body;
    const QString accent = m_accent;
    const QVariantMap figures = m_figures;
    if (m_classic)
        recomputeClassic();
    else
        recomputeFresh();
    // Most ticks move no holding of the portfolio: the panel's bindings hear
    // only of what it shows.
    if (m_shownClassic == m_classic && body == m_body && accent == m_accent && figures == m_figures)
        return;
    // Recorded so that a change of style is announced even when body, accent and figures come out
    // the same.
    m_shownClassic = m_classic;
    Q_EMIT changed();
}

void HomePortfolioSource::recomputeFresh()
{
    // Cleared up front, so that no early return below leaves the name or figures of an earlier
    // state on the panel.
    m_accent.clear();
    m_figures.clear();
    if (m_unavailable) {
        m_body = QStringLiteral("firstRun");
        return;
    }
    if (!m_list || !m_active || !m_transactions || !m_holdings)
        return;
    const homepanels::Body body = homepanels::freshPortfolioBody(m_list->phase(), m_transactions->phase());
    m_body = homepanels::portfolioBodyName(body);
    if (body != homepanels::Body::table)
        return;
    // The name is read only for the summary, so the other bodies have no accent in this style.
    if (m_active->portfolio())
        m_accent = homepanels::titleAccent(m_active->portfolio()->name);
    m_figures = HomePortfolioSummary::fromEngine(m_holdings->totals(), m_holdings->openHoldings()).toVariant();
}

void HomePortfolioSource::recomputeClassic()
{
    m_accent.clear();
    m_figures.clear();
    if (m_unavailable) {
        m_body = QStringLiteral("error");
        return;
    }
    if (!m_classicLists || !m_classicChoice || !m_classicHoldings || !m_classicSummary || !m_classicSelected)
        return;
    const QString name = m_classicSelected->value() ? m_classicSelected->value()->name : QString();
    const std::optional<PortfolioSummary> summary = m_classicSummary->summary();
    // Either source failing counts, since the summary needs both the holdings and the totals.
    const bool failed = !m_classicHoldings->error().isEmpty() || !m_classicSummary->error().isEmpty();
    // Stays empty until holdings and totals are both there. Holdings that are all sold out still
    // set it, with a count of 0, so the phase below sees an answer without content.
    std::optional<HomePortfolioSummary> shown;
    if (m_classicHoldings->items() && summary)
        shown = HomePortfolioSummary::fromClassic(*m_classicHoldings->items(), *summary);
    // Before a portfolio is chosen an empty holdings list says nothing.
    const LoadPhase phase = homepanels::chosenPhase(loadPhase(shown && shown->holdings > 0, failed, shown.has_value()),
        m_classicChoice->hasSelection(), m_classicLists->phase());
    const homepanels::Body body = homepanels::bodyOf(phase);
    m_body = homepanels::portfolioBodyName(body);
    // Unlike the fresh style, the error and first-run bodies carry the portfolio's name too; only
    // loading leaves it out.
    if (body != homepanels::Body::loading)
        m_accent = homepanels::titleAccent(name);
    // Reading shown relies on the table body coming only from a filled phase, which is asked for
    // when shown has a value and at least one holding. Keep that link when changing how the phase
    // is worked out.
    if (body == homepanels::Body::table)
        m_figures = shown->toVariant();
}

} // namespace tessaron

#include "moc_homepanels.cpp"
