/*
 * Turns the state of a stock's floor-sheet notifier into table rows, summary figures, labels and
 * button states for QML, and sends toolbar input back to it as filters, sort and page requests.
 * The free functions in deskstockfloor do the time, leader and sort logic without touching the
 * model, so they depend on their arguments alone. Data flows one way: a state change reaches
 * sheetChanged(), then recompute(), which rebuilds rows and figures and emits changed(), the
 * signal that also refreshes the getters that read the notifier directly. Edits flow the other way
 * through apply(), either after the debounce or at once. The typed text and chosen day are held
 * here and can differ from the notifier's applied filters until apply() has run.
 */
#include "features/stock_detail/deskstockfloorsheet.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/bikramsambat.h"
#include "core/time/markettime.h"
#include "features/broker_flow/brokerflow.h"
#include "kits/desk/deskformat.h"
#include "market/models/brokeranalysisstate.h"
#include "market/models/brokerstockentry.h"
#include "market/models/floorsheetitem.h"
#include "market/models/floorsheetstate.h"
#include "market/notifiers/brokeranalysisnotifierbase.h"
#include "market/notifiers/floorsheetnotifier.h"

#include <QHash>
#include <QQmlEngine>
#include <QVariantMap>

namespace tessaron {

DeskStockTradeRow DeskStockTradeRow::of(const FloorSheetItem &item)
{
    // Ids and names are trimmed here because filterBuyer() and filterSeller() later compare a
    // row's id with the field text.
    DeskStockTradeRow row;
    row.key = QString::number(item.contractId);
    row.time = deskstockfloor::tradeTime(item).value_or(DeskFormat::placeholder);
    row.buyerId = item.buyerId().trimmed();
    row.buyerName = item.buyerName().trimmed();
    row.sellerId = item.sellerId().trimmed();
    row.sellerName = item.sellerName().trimmed();
    row.quantity = double(item.quantity);
    row.rate = item.rate;
    row.amount = item.amount;
    return row;
}

namespace {

// A calendar day as an instant inside that Nepal day, for DeskFormat.
QDateTime middayOf(const QDate &day)
{
    // 06:00 UTC is 11:45 in Nepal (UTC+5:45), so the instant falls on the same calendar day in
    // both zones. Midnight UTC plus or minus a few hours would not leave that margin.
    return QDateTime(day, QTime(6, 0), Qt::UTC);
}

} // namespace

namespace deskstockfloor {

namespace {

std::optional<BrokerInfo> sideOf(const FloorSheetItem &item, Side side)
{
    return side == Side::buy ? item.buyerBroker : item.sellerBroker;
}

} // namespace

// Accepts two record shapes and returns none when neither gives a valid instant. Example of the
// split shape: day 2024-07-19 with time 05:20:00 becomes 2024-07-19T05:20:00Z, which is 11:05:00
// on Nepal's clock.
std::optional<QDateTime> tradeInstant(const FloorSheetItem &item)
{
    const QString time = item.tradeTime.value_or(QString()).trimmed();
    if (time.isEmpty())
        return std::nullopt;
    // Length tells the shapes apart: a full stamp such as 2024-07-19T11:05:00 has 19 characters, a
    // bare clock such as 05:20:00 has 8. A full stamp carries its own date, so the business date
    // is not consulted.
    if (time.size() >= 19)
        return MarketTime::parse(time);
    const QString day = item.businessDate.value_or(QString()).trimmed();
    if (day.isEmpty())
        return std::nullopt;
    // The records keep the date and clock of the server's stamp in UTC.
    const QDateTime at = QDateTime::fromString(day + QLatin1Char('T') + time + QLatin1Char('Z'), Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    return at;
}

std::optional<QString> tradeTime(const FloorSheetItem &item)
{
    const std::optional<QDateTime> at = tradeInstant(item);
    if (!at)
        return std::nullopt;
    const QTime clock = MarketTime::toNepal(*at).time();
    // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1. AM or PM is then
    // chosen from the untouched 24-hour value, so 0 gives 12 AM and 12 gives 12 PM.
    const int hour = clock.hour() % 12 == 0 ? 12 : clock.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour)
        .arg(clock.minute(), 2, 10, QLatin1Char('0'))
        .arg(clock.second(), 2, 10, QLatin1Char('0'))
        .arg(clock.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

std::optional<QDate> dayOf(const QList<FloorSheetItem> &items)
{
    for (const FloorSheetItem &item : items) {
        // The instant is tried before the business date because a UTC date can lag Nepal's: 18:30
        // UTC is already 00:15 of the next day there.
        if (const std::optional<QDateTime> at = tradeInstant(item))
            return QDate::fromString(MarketTime::dayKey(*at), Qt::ISODate);
        // A trade without a usable clock can still name the day, and it is asked before moving on
        // to the next trade.
        const QDate day = QDate::fromString(item.businessDate.value_or(QString()).trimmed(), Qt::ISODate);
        if (day.isValid())
            return day;
    }
    return std::nullopt;
}

QString count(qint64 trades)
{
    return DeskFormat::whole(double(trades)) + (trades == 1 ? QStringLiteral(" trade") : QStringLiteral(" trades"));
}

// Callers use the result as a yes or no. Empty text passes and comes back as an engaged optional
// holding "", which is how a field can be cleared. Just the ASCII digits count, so spaces and
// digits of other scripts are refused.
std::optional<QString> brokerInput(const QString &text)
{
    if (text.size() > 3)
        return std::nullopt;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text;
}

// Sums the shares per broker id, then takes the largest sum. dayShares is the divisor and must be
// positive; leaders() checks that before calling. Example: a broker with 300 of 1,200 shares gets
// a share of 25.
std::optional<Leader> fromTrades(const QList<FloorSheetItem> &items, Side side, qint64 dayShares)
{
    // Remembers the order of first appearance, since QHash iterates in no fixed order and a tie
    // would otherwise have an unpredictable winner.
    QStringList order;
    QHash<QString, qint64> totals;
    QHash<QString, QString> names;
    for (const FloorSheetItem &item : items) {
        const std::optional<BrokerInfo> broker = sideOf(item, side);
        const QString id = broker ? broker->id.trimmed() : QString();
        if (id.isEmpty())
            continue;
        if (!totals.contains(id))
            order.append(id);
        totals[id] += item.quantity;
        // A later non-blank name replaces an earlier one, while a blank name never erases one
        // already found.
        if (!broker->name.trimmed().isEmpty())
            names[id] = broker->name.trimmed();
    }
    if (order.isEmpty())
        return std::nullopt;
    QString best = order.first();
    for (const QString &id : order) {
        // The strict comparison keeps the broker seen first when totals are equal.
        if (totals.value(id) > totals.value(best))
            best = id;
    }
    return Leader {best, names.value(best), double(totals.value(best)) / double(dayShares) * 100};
}

// In these entries the broker's id is read from sector and its name from symbol. The list need not
// be sorted, and on equal quantities the earlier entry wins.
std::optional<Leader> fromBrokers(const QList<BrokerStockEntry> &entries, Side side, qint64 dayShares)
{
    const BrokerStockEntry *best = nullptr;
    const auto quantity = [side](const BrokerStockEntry &e) { return side == Side::buy ? e.buyQty : e.sellQty; };
    for (const BrokerStockEntry &entry : entries) {
        if (!best || quantity(entry) > quantity(*best))
            best = &entry;
    }
    const QString id = best ? best->sector.trimmed() : QString();
    // If the top entry has no id or no positive quantity the side has no leader; the runner-up is
    // not promoted in its place.
    if (!best || quantity(*best) <= 0 || id.isEmpty())
        return std::nullopt;
    // A symbol that merely repeats the id, such as "Broker 58" for id 58, counts as no name, so
    // the figure does not show the number twice.
    const QString name = best->symbol.trimmed() == QStringLiteral("Broker ") + id ? QString() : best->symbol.trimmed();
    return Leader {id, name, double(quantity(*best)) / double(dayShares) * 100};
}

// Yields a pair of buyer and seller, each of which may be missing on its own. The day's total from
// the summary is the divisor for both sides, so without a summary or with fewer than 1 share there
// are no leaders. A reload that still holds trades keeps its leaders on show.
std::pair<std::optional<Leader>, std::optional<Leader>> leaders(
    const FloorSheetState &sheet, const BrokerAnalysisState *analysis)
{
    const qint64 shares = sheet.summary ? sheet.summary->totalQuantity : 0;
    if ((sheet.isLoading && sheet.items.isEmpty()) || !sheet.summary || shares < 1)
        return {};
    // Missing pagination is taken as a single page, so the trades at hand are treated as the full
    // set.
    const bool onePage = !sheet.pagination || sheet.pagination->totalPages == 1;
    if (onePage) {
        if (sheet.items.isEmpty())
            return {};
        return {fromTrades(sheet.items, Side::buy, shares), fromTrades(sheet.items, Side::sell, shares)};
    }
    // This matters just for the analysis path: a filtered sheet that fits on one page has already
    // returned leaders counted from its own trades.
    const bool filtered
        = !sheet.buyerFilter().isEmpty() || !sheet.sellerFilter().isEmpty() || !sheet.dateFilter().isEmpty();
    if (filtered || !analysis || analysis->isLoading || analysis->timeframe != AccDistTimeframe::oneDay
        || !analysis->lastUpdated)
        return {};
    // The analysis is matched to the sheet by the Nepal date of its last update. If that differs
    // from the day of the trades, its quantities would be divided by another day's total, so
    // nothing is shown.
    const std::optional<QDate> day = dayOf(sheet.items);
    if (!day || MarketTime::toNepal(*analysis->lastUpdated).date() != *day)
        return {};
    return {fromBrokers(analysis->topBuyStocks, Side::buy, shares),
        fromBrokers(analysis->topSellStocks, Side::sell, shares)};
}

// A new column starts descending and a second tap flips it: Rate gives descending, Rate again
// ascending, Rate again descending. There is no unsorted step in that cycle; the Time column is
// the way back to the server's order.
std::optional<FloorSheetSort> sortAfterTap(const QString &label, const std::optional<FloorSheetSort> &current)
{
    if (label == u"Time")
        return std::nullopt;
    static const QHash<QString, FloorSheetSortField> fields {
        {QStringLiteral("Buyer"), FloorSheetSortField::buyer},
        {QStringLiteral("Seller"), FloorSheetSortField::seller},
        {QStringLiteral("Shares"), FloorSheetSortField::quantity},
        {QStringLiteral("Rate"), FloorSheetSortField::rate},
        {QStringLiteral("Amount"), FloorSheetSortField::amount},
    };
    const auto field = fields.constFind(label);
    // A label without a sort field returns the current sort, which tapHeader() recognises as
    // nothing to do.
    if (field == fields.constEnd())
        return current;
    if (current && current->field == *field)
        return FloorSheetSort {*field, !current->descending};
    return FloorSheetSort {*field, true};
}

QString sortLabel(const std::optional<FloorSheetSort> &sort)
{
    if (!sort)
        return QStringLiteral("Time");
    switch (sort->field) {
    case FloorSheetSortField::buyer: return QStringLiteral("Buyer");
    case FloorSheetSortField::seller: return QStringLiteral("Seller");
    case FloorSheetSortField::quantity: return QStringLiteral("Shares");
    case FloorSheetSortField::rate: return QStringLiteral("Rate");
    case FloorSheetSortField::amount: return QStringLiteral("Amount");
    // The sheet has no column for the symbol, so such a sort yields an empty label that matches no
    // header.
    case FloorSheetSortField::symbol: break;
    }
    return {};
}

} // namespace deskstockfloor

using namespace deskstockfloor;

DeskStockFloorSheetModel::DeskStockFloorSheetModel(QObject *parent) : QObject(parent) { }

// The clock is borrowed, not owned, and must outlive the model.
DeskStockFloorSheetModel::DeskStockFloorSheetModel(Clock &clock, QObject *parent) : QObject(parent), m_clock(&clock) { }

// Defined here rather than in the header because ClockTimer is only forward declared there, and
// unique_ptr needs the complete type to destroy it.
DeskStockFloorSheetModel::~DeskStockFloorSheetModel() = default;

// Prefers the injected clock, then the one from the QML engine's provider container, then the
// shared system clock. The lookup waits for first use because qmlEngine() finds no engine while
// the object is still being constructed. The result is cached, so a fallback chosen before an
// engine is attached stays in place.
Clock &DeskStockFloorSheetModel::clock() const
{
    if (m_clock)
        return *m_clock;
    if (!m_appClock) {
        const QQmlEngine *engine = qmlEngine(this);
        ProviderContainer *container = engine ? ProviderWatchBase::container(engine) : nullptr;
        m_appClock = container ? container->read(clockProvider) : SystemClock::shared();
    }
    return *m_appClock;
}

FloorSheetNotifier *DeskStockFloorSheetModel::notifier() const
{
    return m_sheet.data();
}

QObject *DeskStockFloorSheetModel::sheet() const
{
    return m_sheet.data();
}

void DeskStockFloorSheetModel::setSheet(QObject *sheet)
{
    // An object of another type casts to null and therefore detaches the current sheet, just as
    // passing null does.
    auto *next = qobject_cast<FloorSheetNotifier *>(sheet);
    if (next == m_sheet)
        return;
    disconnect(m_sheetConnection);
    m_sheet = next;
    if (next)
        m_sheetConnection = connect(next, &StateNotifier::stateChanged, this, &DeskStockFloorSheetModel::sheetChanged);
    // Called directly because the new notifier may already hold a finished state and might not
    // signal again.
    sheetChanged();
}

QObject *DeskStockFloorSheetModel::analysis() const
{
    return m_analysis.data();
}

void DeskStockFloorSheetModel::setAnalysis(QObject *analysis)
{
    auto *next = qobject_cast<BrokerAnalysisNotifierBase *>(analysis);
    if (next == m_analysis)
        return;
    disconnect(m_analysisConnection);
    m_analysis = next;
    if (next)
        m_analysisConnection = connect(next, &StateNotifier::stateChanged, this, &DeskStockFloorSheetModel::recompute);
    // The analysis feeds just the leader figures, so the pending hand-down is not looked at here.
    recompute();
}

void DeskStockFloorSheetModel::sheetChanged()
{
    // The handed-down broker replaces the notifier's own first load once it
    // has finished.
    if (m_handDownPending && m_sheet && !m_sheet->state().isLoading) {
        // Cleared before apply(), since applying filters can change the notifier's state and bring
        // control back here; with the flag still set the hand-down would be applied again.
        m_handDownPending = false;
        apply();
    }
    recompute();
}

void DeskStockFloorSheetModel::recompute()
{
    QList<DeskStockTradeRow> rows;
    bool anyTime = false;
    if (m_sheet) {
        const FloorSheetState &state = m_sheet->state();
        rows.reserve(state.items.size());
        for (const FloorSheetItem &item : state.items) {
            rows.append(DeskStockTradeRow::of(item));
            anyTime = anyTime || rows.last().time != DeskFormat::placeholder;
        }
    }
    // The time column is hidden when there are rows and none has a time. An empty table keeps it,
    // so the header does not jump while trades load.
    m_timeShown = rows.isEmpty() || anyTime;
    m_rows.setRows(std::move(rows));

    // Stands in for the state when there is no sheet. It has to live as long as the reference
    // below, which may be bound to it.
    const FloorSheetState empty;
    const FloorSheetState &state = m_sheet ? m_sheet->state() : empty;
    const std::optional<FloorSheetSummary> &summary = state.summary;
    const auto figure = [](const QString &label, const QString &value, const QString &sub = {},
                            const QString &tooltip = {}, int flex = 1) {
        return QVariantMap {{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
            {QStringLiteral("sub"), sub}, {QStringLiteral("tooltip"), tooltip}, {QStringLiteral("flex"), flex}};
    };
    // Without a summary this passes none to the formatter instead of 0, which keeps an unknown
    // figure distinct from a real zero.
    const auto of = [&summary](auto read) { return summary ? std::optional<double>(read(*summary)) : std::nullopt; };
    // The average rate is weighted by shares: an amount of 500,000 over 1,000 shares gives 500.
    // Below 1 share it shows the placeholder instead of dividing.
    QVariantList stats {
        figure(QStringLiteral("Trades"), DeskFormat::whole(of([](auto &s) { return double(s.totalTrades); }))),
        figure(QStringLiteral("Shares"), DeskFormat::whole(of([](auto &s) { return double(s.totalQuantity); }))),
        figure(QStringLiteral("Amount"), DeskFormat::rupees(of([](auto &s) { return s.totalAmount; }))),
        figure(QStringLiteral("Avg rate"),
            summary && summary->totalQuantity >= 1
                ? DeskFormat::price(summary->totalAmount / double(summary->totalQuantity))
                : DeskFormat::placeholder),
    };
    const auto [buyer, seller] = leaders(state, m_analysis ? &m_analysis->state() : nullptr);
    // The figure shows the broker id with its share and short name beneath; the full name goes
    // into the tooltip. Its flex of 2 outweighs the default of 1 to make room for that longer
    // line.
    const auto leaderFigure = [&figure](const QString &label, const Leader &leader) {
        QString sub = DeskFormat::percent(leader.share, 1, false);
        if (!leader.name.isEmpty())
            sub += QStringLiteral(" \u00B7 ") + brokerflow::shortBrokerName(leader.name);
        return figure(label, leader.id, sub, leader.name, 2);
    };
    // Missing leaders are left out, not shown blank, so the list has four to six entries.
    if (buyer)
        stats.append(leaderFigure(QStringLiteral("Top buyer"), *buyer));
    if (seller)
        stats.append(leaderFigure(QStringLiteral("Top seller"), *seller));
    m_stats = std::move(stats);
    Q_EMIT changed();
}

void DeskStockFloorSheetModel::setBuyerText(const QString &text)
{
    // Unchanged text returns early so that it does not restart the wait, and refused text leaves
    // both the field's value and a running wait as they were.
    if (text == m_buyerText || !brokerInput(text))
        return;
    m_buyerText = text;
    applySoon();
}

void DeskStockFloorSheetModel::setSellerText(const QString &text)
{
    if (text == m_sellerText || !brokerInput(text))
        return;
    m_sellerText = text;
    applySoon();
}

// The new timer takes the place of the previous one, so typing 5 and then 58 within 600 ms leads
// to one apply() with 58. The signal at the end publishes the text and the debouncing flag before
// the wait is over.
void DeskStockFloorSheetModel::applySoon()
{
    m_debounce = clock().singleShot(std::chrono::milliseconds(DebounceMs), [this] {
        m_debounce.reset();
        apply();
    });
    Q_EMIT changed();
}

std::optional<QString> DeskStockFloorSheetModel::pendingBuyer() const
{
    const QString text = m_buyerText.trimmed();
    // None rather than "" for a blank field, so that apply() can compare it directly with the
    // notifier's optional filter.
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<QString> DeskStockFloorSheetModel::pendingSeller() const
{
    const QString text = m_sellerText.trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<QString> DeskStockFloorSheetModel::pendingDate() const
{
    // Turns the Nepali day into the Gregorian ISO date that the notifier filters by. A day that
    // does not parse or cannot be converted counts as no date filter.
    const std::optional<BsDate> day = BikramSambat::parse(m_bsDay);
    const std::optional<QDate> gregorian = day ? BikramSambat::toGregorian(*day) : std::nullopt;
    return gregorian ? std::optional(gregorian->toString(Qt::ISODate)) : std::nullopt;
}

// Ends any running wait first, so an immediate apply is not followed by a second one from the
// timer.
void DeskStockFloorSheetModel::apply()
{
    const bool wasPending = m_debounce != nullptr;
    m_debounce.reset();
    if (m_sheet) {
        // Filters equal to those already applied cause no request. Note the argument order of
        // applyFilters: buyer, date, seller; they are all strings, so a swap would still compile.
        const FloorSheetState &state = m_sheet->state();
        if (pendingBuyer() != state.filters.buyerMemberId || pendingSeller() != state.filters.sellerMemberId
            || pendingDate() != state.filters.date)
            m_sheet->applyFilters(pendingBuyer().value_or(QString()), pendingDate().value_or(QString()),
                pendingSeller().value_or(QString()));
    }
    // Tells readers of debouncing that the wait was cut short. When the timer itself calls, it has
    // already cleared m_debounce, so this is skipped.
    if (wasPending)
        Q_EMIT changed();
}

void DeskStockFloorSheetModel::submitBuyer(const QString &text)
{
    // Refused text keeps the previous value, yet apply() still runs, so Enter also sends an edit
    // in the other field or one still waiting. The final signal lets the field read back the text
    // the model kept.
    if (brokerInput(text))
        m_buyerText = text;
    apply();
    Q_EMIT changed();
}

void DeskStockFloorSheetModel::submitSeller(const QString &text)
{
    if (brokerInput(text))
        m_sellerText = text;
    apply();
    Q_EMIT changed();
}

void DeskStockFloorSheetModel::chooseDay(const QString &bsDay)
{
    // A day that does not parse falls back to "", the latest day.
    m_bsDay = BikramSambat::parse(bsDay) ? bsDay : QString();
    apply();
    Q_EMIT changed();
}

void DeskStockFloorSheetModel::filterBuyer(const QString &id)
{
    const QString trimmed = id.trimmed();
    // A broker already in the field changes nothing; if its text is still waiting on the debounce,
    // that wait simply runs on.
    if (trimmed.isEmpty() || trimmed == m_buyerText.trimmed())
        return;
    m_buyerText = trimmed;
    apply();
    Q_EMIT changed();
}

void DeskStockFloorSheetModel::filterSeller(const QString &id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty() || trimmed == m_sellerText.trimmed())
        return;
    m_sellerText = trimmed;
    apply();
    Q_EMIT changed();
}

void DeskStockFloorSheetModel::reset()
{
    // The wait ends before the fields are cleared, so a timer started by the old text does not
    // fire after the reset.
    m_debounce.reset();
    m_buyerText.clear();
    m_sellerText.clear();
    m_bsDay.clear();
    if (m_sheet)
        m_sheet->refresh();
    Q_EMIT changed();
}

void DeskStockFloorSheetModel::reload()
{
    // Ignored during a load, so repeated presses do not stack up requests.
    if (m_sheet && !loading())
        m_sheet->goToPage(currentPage());
}

void DeskStockFloorSheetModel::tapHeader(const QString &label)
{
    if (!m_sheet)
        return;
    const std::optional<FloorSheetSort> &current = m_sheet->state().sort;
    // Worked out in full before setSort(), because current refers into the notifier's state, which
    // that call may change.
    const std::optional<FloorSheetSort> next = sortAfterTap(label, current);
    if (next == current)
        return;
    if (next)
        m_sheet->setSort(int(next->field), next->descending);
    else
        m_sheet->setSort(FloorSheetNotifier::NoSort, false);
}

void DeskStockFloorSheetModel::previousPage()
{
    // canPrevious() implies a sheet, because loading() is true without one; nextPage() relies on
    // the same rule.
    if (canPrevious())
        m_sheet->previousPage();
}

void DeskStockFloorSheetModel::nextPage()
{
    if (canNext())
        m_sheet->nextPage();
}

void DeskStockFloorSheetModel::handDown(const QString &buyer, const QString &seller)
{
    const QString b = buyer.trimmed();
    const QString s = seller.trimmed();
    if (b.isEmpty() && s.isEmpty())
        return;
    // Both fields are overwritten, so handing down just a buyer clears the seller field as well.
    m_buyerText = b;
    m_sellerText = s;
    m_handDownPending = true;
    // With an idle sheet attached the filters apply right away; otherwise the flag waits for a
    // sheet or for the end of its load.
    sheetChanged();
}

QString DeskStockFloorSheetModel::chosenDay() const
{
    return m_bsDay;
}

QString DeskStockFloorSheetModel::pickerDay() const
{
    if (!m_bsDay.isEmpty())
        return m_bsDay;
    // Today is taken on Nepal's calendar: at 18:30 UTC the picker already opens on the next day.
    const std::optional<BsDate> today = BikramSambat::fromGregorian(MarketTime::toNepal(clock().now()).date());
    return today ? BikramSambat::format(*today) : QString();
}

QString DeskStockFloorSheetModel::dayLabel() const
{
    // A chosen day is labelled at once, before its trades arrive; otherwise the trades themselves
    // tell the day.
    const std::optional<QString> chosen = pendingDate();
    const std::optional<QDate> day = chosen ? std::optional(QDate::fromString(*chosen, Qt::ISODate))
        : m_sheet                           ? dayOf(m_sheet->state().items)
                                            : std::nullopt;
    if (!day)
        return QStringLiteral("Latest");
    return DeskFormat::day(middayOf(*day), clock().now());
}

QString DeskStockFloorSheetModel::dayTooltip() const
{
    const std::optional<BsDate> day = BikramSambat::parse(m_bsDay);
    if (!day)
        return {};
    return QStringLiteral("%1 %2, %3").arg(BikramSambat::monthName(day->month)).arg(day->day).arg(day->year);
}

// No sheet counts as loading. Other getters lean on this: once loading() is false, m_sheet is
// known to be set.
bool DeskStockFloorSheetModel::loading() const
{
    return !m_sheet || m_sheet->state().isLoading;
}

// True for any load without rows to keep on screen, so also for one that follows an empty result.
bool DeskStockFloorSheetModel::firstLoad() const
{
    return loading() && (!m_sheet || m_sheet->state().items.isEmpty());
}

bool DeskStockFloorSheetModel::failed() const
{
    // An error while older trades are still held does not count as failed, so the table stays
    // visible.
    return m_sheet && !m_sheet->state().isLoading && m_sheet->state().error && m_sheet->state().items.isEmpty();
}

QString DeskStockFloorSheetModel::title() const
{
    // Without a sheet firstLoad() is true, and the short circuit keeps m_sheet from being read.
    if (firstLoad() || !m_sheet->state().pagination)
        return QStringLiteral("Trades");
    return count(m_sheet->state().pagination->totalItems);
}

bool DeskStockFloorSheetModel::hasPager() const
{
    return m_sheet && m_sheet->state().pagination && m_sheet->state().pagination->totalPages > 1;
}

int DeskStockFloorSheetModel::currentPage() const
{
    return m_sheet ? int(m_sheet->state().currentPage) : 1;
}

int DeskStockFloorSheetModel::totalPages() const
{
    return m_sheet && m_sheet->state().pagination ? int(m_sheet->state().pagination->totalPages) : 1;
}

bool DeskStockFloorSheetModel::canPrevious() const
{
    return !loading() && currentPage() > 1;
}

bool DeskStockFloorSheetModel::canNext() const
{
    return !loading() && m_sheet->state().pagination && currentPage() < totalPages();
}

bool DeskStockFloorSheetModel::canReset() const
{
    // Covers what is applied in the notifier, sort included; the fields are checked separately
    // below, so text still waiting on the debounce can be reset too.
    const bool filtered = m_sheet
        && (!m_sheet->state().buyerFilter().isEmpty() || !m_sheet->state().sellerFilter().isEmpty()
            || !m_sheet->state().dateFilter().isEmpty() || m_sheet->state().sort);
    return filtered || !m_buyerText.trimmed().isEmpty() || !m_sellerText.trimmed().isEmpty() || !m_bsDay.isEmpty();
}

// The filter the notifier has applied, which can trail buyerText while an edit is waiting.
QString DeskStockFloorSheetModel::buyerFilter() const
{
    return m_sheet ? m_sheet->state().buyerFilter() : QString();
}

QString DeskStockFloorSheetModel::sellerFilter() const
{
    return m_sheet ? m_sheet->state().sellerFilter() : QString();
}

QString DeskStockFloorSheetModel::sortLabel() const
{
    // The qualified name is needed because this member hides the free function of the same name.
    return m_sheet ? deskstockfloor::sortLabel(m_sheet->state().sort) : QString();
}

bool DeskStockFloorSheetModel::sortAscending() const
{
    return m_sheet && m_sheet->state().sort && !m_sheet->state().sort->descending;
}

} // namespace tessaron
