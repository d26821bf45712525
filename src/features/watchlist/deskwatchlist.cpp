/*
 * Turns watchlist items and live stock figures into the filtered, sorted rows of a desk table,
 * together with its statistics, filter options and column fit. The free functions are pure steps:
 * one builds a row, others match a status, sort, count or label. DeskWatchlistView holds the
 * notifiers, filters, sort order and star overrides, and each change to a source, filter or sort
 * leads to rebuild, which derives everything again and signals what differs. Later steps read
 * m_all, so it has to be filled first. DeskWatchlistKit offers the fit and label functions with
 * QVariant types.
 */
#include "features/watchlist/deskwatchlist.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "kits/desk/deskformat.h"
#include "market/notifiers/stocknotifier.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaron {

namespace {

// Read in both directions, from name to column and back. A column missing here would get an empty
// name and could not be chosen through sortBy.
constexpr std::array<std::pair<DeskWatchlistCol, const char *>, 11> kColNames {{
    {DeskWatchlistCol::stock, "stock"},
    {DeskWatchlistCol::ltp, "ltp"},
    {DeskWatchlistCol::ch, "ch"},
    {DeskWatchlistCol::chPct, "chPct"},
    {DeskWatchlistCol::high, "high"},
    {DeskWatchlistCol::low, "low"},
    {DeskWatchlistCol::prev, "prev"},
    {DeskWatchlistCol::vol, "vol"},
    {DeskWatchlistCol::turnover, "turnover"},
    {DeskWatchlistCol::range, "range"},
    {DeskWatchlistCol::alert, "alert"},
}};

// No branch of deskWatchlistStatusMatches names this value, so it falls through to the final true
// and keeps every row.
const QString kAllStatus = QStringLiteral("All Status");

// The live figure when the stock is known and it is above 0, else the item's.
std::optional<double> livePrice(const StockModel *stock, double live, std::optional<double> item)
{
    // A live 0 counts as no figure yet, so a known stock without a trade still shows the item's
    // stored price.
    if (stock && live > 0)
        return live;
    return item;
}

// The value a row is ordered by, or none when it has no figure for that column. Last price and
// both changes depend on hasPrice, so a leftover change on an unpriced row does not rank it.
std::optional<double> sortKey(const DeskWatchlistRow &row, DeskWatchlistCol col)
{
    switch (col) {
    case DeskWatchlistCol::ltp: return row.hasPrice ? row.ltp : std::nullopt;
    case DeskWatchlistCol::ch: return row.hasPrice ? row.change : std::nullopt;
    case DeskWatchlistCol::chPct: return row.hasPrice ? row.changePercent : std::nullopt;
    case DeskWatchlistCol::high: return row.high;
    case DeskWatchlistCol::low: return row.low;
    case DeskWatchlistCol::prev: return row.prevClose;
    case DeskWatchlistCol::vol: return row.volume;
    case DeskWatchlistCol::turnover: return row.turnover;
    case DeskWatchlistCol::range: return row.yearPosition;
    // Enabled alerts get the lower key, so ascending order puts them first.
    case DeskWatchlistCol::alert: return row.alertEnabled ? 0.0 : 1.0;
    // Symbols are text and are compared in deskWatchlistSort before this function is asked.
    case DeskWatchlistCol::stock: break;
    }
    return std::nullopt;
}

// A whole number without decimals, else two.
QString alertFigure(double value)
{
    return value == std::trunc(value) ? DeskFormat::whole(value) : DeskFormat::price(value);
}

} // namespace

// Matches case-sensitively; an unknown name gives none, which sortBy treats as nothing to do.
std::optional<DeskWatchlistCol> deskWatchlistColFromName(const QString &name)
{
    for (const auto &[col, text] : kColNames) {
        if (name == QLatin1String(text))
            return col;
    }
    return std::nullopt;
}

QString deskWatchlistColName(DeskWatchlistCol col)
{
    for (const auto &[c, text] : kColNames) {
        if (c == col)
            return QString::fromLatin1(text);
    }
    return {};
}

// Merges the stored item with the live stock, which may be null. Live figures win where they are
// usable, and the item fills the gaps. The row copies what it needs, so it does not depend on the
// stock pointer afterwards.
DeskWatchlistRow deskWatchlistRow(const WatchlistItem &item, const StockModel *stock, bool starred)
{
    DeskWatchlistRow row;
    row.symbol = item.symbol;
    row.watchlistId = item.watchlistId;
    row.live = stock != nullptr;
    row.ltp = livePrice(stock, stock ? stock->ltp : 0, item.lastTradedPrice);
    row.prevClose = livePrice(stock, stock ? stock->previousClose : 0, item.previousClose);
    row.high = livePrice(stock, stock ? stock->highPrice : 0, item.high);
    row.low = livePrice(stock, stock ? stock->lowPrice : 0, item.low);
    // Uses the merged price, so a stored price is enough without a live stock. A price of 0 counts
    // as none.
    row.hasPrice = row.ltp && *row.ltp > 0;
    // Unlike the prices, a live change is taken even at 0, because an unchanged stock is a real
    // result and must not fall back to the item's older figure.
    row.changePercent = stock ? std::optional<double>(stock->changePercent) : item.changePercent;
    row.change = stock ? std::optional<double>(stock->change) : item.change;
    if (stock && !stock->companyName.isEmpty())
        row.name = stock->companyName;
    else if (stock && !stock->securityName.isEmpty())
        row.name = stock->securityName;
    else
        row.name = item.stockName;
    // When neither source names a sector the field is left alone, and a row with an empty sector
    // is not counted among the sector options.
    if (stock && !stock->sectorName.isEmpty())
        row.sector = stock->sectorName;
    else if (item.sector && !item.sector->isEmpty())
        row.sector = *item.sector;
    // These figures have no counterpart taken from the item, so without a live stock they keep
    // their defaults.
    if (stock) {
        row.volume = double(stock->totalTradeQuantity);
        row.turnover = stock->totalTradeValue;
        row.yearLow = stock->fiftyTwoWeekLow;
        row.yearHigh = stock->fiftyTwoWeekHigh;
        // The high must be strictly above the low, otherwise the span below would be zero or
        // negative.
        if (stock->fiftyTwoWeekHigh && stock->fiftyTwoWeekLow && *stock->fiftyTwoWeekHigh > *stock->fiftyTwoWeekLow
            && row.ltp) {
            const double span = *stock->fiftyTwoWeekHigh - *stock->fiftyTwoWeekLow;
            // With a low of 100, a high of 300 and a price of 150 this is 50 / 200 = 0.25. A price
            // of 320 would give 1.1 and is held at 1, since the price can move past a yearly limit
            // not yet updated.
            row.yearPosition = std::clamp((*row.ltp - *stock->fiftyTwoWeekLow) / span, 0.0, 1.0);
        }
    }
    row.starred = starred;
    row.alertEnabled = item.alertEnabled;
    // An alert can be enabled while its type is none. Such a row still counts as having an alert
    // for the filter, sort and statistics, but it is not active, cannot be hit and gets no label.
    row.alertActive = item.alertEnabled && item.alertType != AlertType::none;
    row.alertHit = row.alertActive && item.alertTriggered;
    if (row.alertActive)
        row.alertLabel = deskAlertShortLabel(
            item.alertType, item.alertValue ? std::optional<double>(item.alertValue->toDouble()) : std::nullopt);
    return row;
}

// Serves both the row filter and the option counts, so the two cannot disagree. The three change
// states need a price, which keeps unpriced rows out of "No Change" and in "No Data".
bool deskWatchlistStatusMatches(const DeskWatchlistRow &row, const QString &status)
{
    const double change = row.changePercentOrZero();
    if (status == u"Positive")
        return row.hasPrice && change > 0;
    if (status == u"Negative")
        return row.hasPrice && change < 0;
    if (status == u"No Change")
        return row.hasPrice && change == 0;
    if (status == u"No Data")
        return !row.hasPrice;
    if (status == u"Favorites")
        return row.starred;
    if (status == u"With Alerts")
        return row.alertEnabled;
    // "All Status" ends here, and so does any unrecognized status: it hides nothing.
    return true;
}

QString deskWatchlistStatusLabel(const QString &status)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("All Status"), QStringLiteral("All")},
        {QStringLiteral("Positive"), QStringLiteral("Up")},
        {QStringLiteral("Negative"), QStringLiteral("Down")},
        {QStringLiteral("No Change"), QStringLiteral("Unchanged")},
        {QStringLiteral("No Data"), QStringLiteral("No price")},
        {QStringLiteral("Favorites"), QStringLiteral("Starred")},
        {QStringLiteral("With Alerts"), QStringLiteral("With alert")},
    };
    // A status without an entry is shown under its own name.
    return labels.value(status, status);
}

// Sorts in place. Rows without a key stay at the end in both directions: keys 5, none and 9 become
// 5, 9, none ascending and 9, 5, none descending. Equal keys are ordered by symbol, ascending
// either way, so rows with the same figure do not swap places between rebuilds.
void deskWatchlistSort(QList<DeskWatchlistRow> &rows, DeskWatchlistCol col, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(), [col, ascending](const DeskWatchlistRow &a, const DeskWatchlistRow &b) {
        if (col == DeskWatchlistCol::stock) {
            if (a.symbol != b.symbol)
                return ascending ? a.symbol < b.symbol : b.symbol < a.symbol;
            return false;
        }
        // From here on both keys are present or both absent once the next check has passed. Two
        // absent keys skip the value comparison and fall to the symbol.
        const std::optional<double> x = sortKey(a, col);
        const std::optional<double> y = sortKey(b, col);
        if (x.has_value() != y.has_value())
            return x.has_value(); // without a key, last
        if (x && *x != *y)
            return ascending ? *x < *y : *y < *x;
        return a.symbol < b.symbol;
    });
}

// Chooses which optional column groups fit a table width and shares out what is left. At 1400 all
// seven fit: 1376 after the inset, less 968 for columns and 180 for the stock, leaves 228. The
// stock column takes 120 and the other 108 is split over 9 numeric columns, 12 each.
DeskWatchlistFit deskWatchlistFit(double width)
{
    // The order is the priority in which groups are added. The names are returned to the caller,
    // and two of them are compared by text below.
    static const std::array<std::pair<const char *, double>, 7> groups {{
        {"ch", 72},
        {"vol", 80},
        {"alert", 104},
        {"hl", 156},
        {"prev", 88},
        {"turnover", 92},
        {"range", 112},
    }};
    constexpr double fixed = 264; // star 28, LTP 84, Ch % 84, compact alert 36, more 32
    constexpr double stockMinimum = 180;
    constexpr double inset = 24;
    DeskWatchlistFit fit;
    double used = fixed;
    int numeric = 2; // LTP and Ch %
    for (const auto &[name, add] : groups) {
        // Stops at the first group that does not fit instead of trying narrower ones, so a lower
        // priority never shows without the higher ones. At 850, "hl" would need 856 of the 826
        // available, and "prev" is left out too although it would need only 788.
        if (width - inset < used + add + stockMinimum)
            break;
        fit.groups.append(QString::fromLatin1(name));
        used += add;
        // The alert group takes no share of the extra width, and "hl" stands for two numeric
        // columns.
        if (qstrcmp(name, "alert") != 0)
            numeric += qstrcmp(name, "hl") == 0 ? 2 : 1;
    }
    // Below the minimum width the difference is negative; it is held at 0 so that no column is
    // asked to shrink.
    const double spare = std::max(0.0, width - inset - used - stockMinimum);
    fit.stockExtra = std::min(spare, 120.0);
    // numeric starts at 2, so the division is defined even when no group fits.
    fit.extra = std::max(0.0, spare - 120) / numeric;
    return fit;
}

QString deskAlertShortLabel(AlertType type, std::optional<double> value)
{
    // An absent, infinite or NaN value gets the same text as an alert without a type.
    if (!value || !std::isfinite(*value))
        return QStringLiteral("Set alert");
    const double v = *value;
    switch (type) {
    case AlertType::priceAbove: return QStringLiteral("Above ") + alertFigure(v);
    case AlertType::priceBelow: return QStringLiteral("Below ") + alertFigure(v);
    case AlertType::percentageChange:
        // A whole percentage is shown without decimals and others with two, the same rule as
        // alertFigure: 5 asks for 0 decimals and 2.5 for 2.
        return QStringLiteral("Moves ") + DeskFormat::percent(v, v == std::trunc(v) ? 0 : 2, false);
    case AlertType::volumeChange: return QStringLiteral("Vol ") + DeskFormat::compact(v, 1);
    case AlertType::none: break;
    }
    return QStringLiteral("Set alert");
}

// Splits a label that ends in a comma and a 12-hour time. "Sunday, 3:00 PM" gives "3:00 PM" when
// live and "Sunday" otherwise. Text without such an ending, including one with a lower-case "pm",
// is returned whole apart from outer spaces.
QString deskAsOfLabel(const QString &asOf, bool live)
{
    const QString text = asOf.trimmed();
    if (text.isEmpty())
        return {};
    // The first group is greedy, so earlier commas stay with the date part and only the last one
    // separates the time.
    static const QRegularExpression timed(QStringLiteral(R"(^(.*),\s*(\d{1,2}:\d{2}\s*[AP]M)$)"));
    const QRegularExpressionMatch match = timed.match(text);
    if (!match.hasMatch())
        return text;
    return live ? match.captured(2) : match.captured(1);
}

// Counts over the rows as given; best and worst are indexes into that same list and mean nothing
// for another order. Changes of +2, -1 and 0 plus one unpriced row give a total of 4, one each up,
// down and unchanged, and an average of 1/3.
DeskWatchlistStats deskWatchlistStats(const QList<DeskWatchlistRow> &rows)
{
    DeskWatchlistStats stats;
    stats.total = int(rows.size());
    double sum = 0;
    int priced = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const DeskWatchlistRow &row = rows[i];
        stats.starred += row.starred ? 1 : 0;
        stats.withAlert += row.alertEnabled ? 1 : 0;
        // Stars and alerts are counted before this point, so they include unpriced rows; the
        // change figures do not.
        if (!row.hasPrice)
            continue;
        const double change = row.changePercentOrZero();
        ++priced;
        sum += change;
        if (change > 0)
            ++stats.up;
        else if (change < 0)
            ++stats.down;
        // A negative index means none chosen yet. The comparisons are strict, so the earliest row
        // wins a tie.
        if (stats.best < 0 || change > rows[stats.best].changePercentOrZero())
            stats.best = i;
        if (stats.worst < 0 || change < rows[stats.worst].changePercentOrZero())
            stats.worst = i;
    }
    stats.unchanged = priced - stats.up - stats.down;
    // Without a priced row the average stays unset, which also avoids dividing by zero.
    if (priced > 0)
        stats.average = sum / priced;
    return stats;
}

// --- DeskWatchlistView

DeskWatchlistView::DeskWatchlistView(QObject *parent) : QObject(parent)
{
    // A live tick reorders rows in place, never one reset.
    m_rows.setLiveOrder(true);
}

DeskWatchlistView::~DeskWatchlistView() = default;

WatchlistNotifier *DeskWatchlistView::items() const
{
    return m_items;
}

// Setting the same notifier again does nothing, so it causes neither a reconnection nor a rebuild.
// The other source setters follow the same pattern.
void DeskWatchlistView::setItems(WatchlistNotifier *items)
{
    if (items == m_items)
        return;
    m_items = items;
    connectSources();
}

StockNotifier *DeskWatchlistView::stocks() const
{
    return m_stocks;
}

void DeskWatchlistView::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    m_stocks = stocks;
    connectSources();
}

SelectedWatchlistIdNotifier *DeskWatchlistView::selection() const
{
    return m_selection;
}

void DeskWatchlistView::setSelection(SelectedWatchlistIdNotifier *selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    connectSources();
}

WatchlistsNotifier *DeskWatchlistView::lists() const
{
    return m_lists;
}

void DeskWatchlistView::setLists(WatchlistsNotifier *lists)
{
    if (lists == m_lists)
        return;
    m_lists = lists;
    connectSources();
}

// Drops every old connection before making new ones. Otherwise a replaced notifier would still
// cause rebuilds, and the unchanged ones would be connected twice. A source that is null is
// skipped.
void DeskWatchlistView::connectSources()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    const auto again = [this] { rebuild(); };
    // Each notifier tells once its rows are in place; their models' own
    // signals come row by row, before the notifier's state has the list.
    if (m_items)
        m_connections << connect(m_items, &StateNotifier::stateChanged, this, again);
    if (m_stocks)
        m_connections << connect(m_stocks, &StateNotifier::stateChanged, this, again);
    if (m_selection)
        m_connections << connect(m_selection, &SelectedWatchlistIdNotifier::selectionChanged, this, again);
    if (m_lists)
        m_connections << connect(m_lists, &StateNotifier::stateChanged, this, again);
    Q_EMIT sourcesChanged();
    rebuild();
}

// filtersChanged goes out before the rebuild, so a handler running directly on it still finds the
// previous filter's rows. The status and sector setters work the same way.
void DeskWatchlistView::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT filtersChanged();
    rebuild(Rows::anew);
}

void DeskWatchlistView::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT filtersChanged();
    rebuild(Rows::anew);
}

void DeskWatchlistView::setSector(const QString &sector)
{
    if (sector == m_sector)
        return;
    m_sector = sector;
    Q_EMIT filtersChanged();
    rebuild(Rows::anew);
}

// A symbol that is not among the visible rows is still remembered, with index -1; rebuild looks it
// up again and finds the index once the row appears. Both fields are set before either signal, so
// handlers see them agree.
void DeskWatchlistView::setSelectedSymbol(const QString &symbol)
{
    if (symbol == m_selectedSymbol)
        return;
    m_selectedSymbol = symbol;
    const int index = symbol.isEmpty() ? -1 : int(m_visibleSymbols.indexOf(symbol));
    const bool indexMoved = index != m_selectedIndex;
    m_selectedIndex = index;
    Q_EMIT selectedSymbolChanged();
    if (indexMoved)
        Q_EMIT selectedIndexChanged();
}

// Choosing the current column again reverses it. A new column starts ascending for symbols and
// alerts and descending for figures, which puts the largest first.
void DeskWatchlistView::sortBy(const QString &column)
{
    const std::optional<DeskWatchlistCol> col = deskWatchlistColFromName(column);
    if (!col)
        return;
    if (*col == m_col) {
        m_ascending = !m_ascending;
    } else {
        m_col = *col;
        m_ascending = *col == DeskWatchlistCol::stock || *col == DeskWatchlistCol::alert;
    }
    Q_EMIT filtersChanged();
    // A new order keeps the same set of rows, so Rows::anew is not asked for.
    rebuild();
}

// Resets the three filters with one signal and one rebuild, where the separate setters would cause
// up to three. Sort order and selected symbol are kept.
void DeskWatchlistView::clearFilters()
{
    m_status = kAllStatus;
    m_sector.clear();
    m_query.clear();
    Q_EMIT filtersChanged();
    rebuild(Rows::anew);
}

// Derives rows, options, statistics and the selected index from the sources in one pass. New
// values are compared with the old members, then stored, and the change signals at the end go out
// only for what differs, so a tick that changes nothing visible there stays quiet.
void DeskWatchlistView::rebuild(Rows anew)
{
    const std::optional<QString> selected = m_selection ? m_selection->selectedId() : std::nullopt;
    QList<WatchlistItem> items;
    bool available = false;
    // Kept because m_failed is cleared next, and the comparison for listChanged needs the former
    // value.
    const bool failedBefore = m_failed;
    m_failed = false;
    if (m_items) {
        // An error counts as a failure only when there are no items; a list already loaded stays
        // on show when a later refresh fails.
        const bool failedEmpty = !m_items->error().isEmpty() && m_items->items().isEmpty();
        if (failedEmpty && m_loggedError != m_items->error())
            AppLogger::e(QStringLiteral("Error loading watchlist"), m_items->error());
        // Remembers the message so that the rebuilds caused by stock updates do not log it again.
        // It is emptied on recovery, so the same error is logged anew if it returns.
        m_loggedError = failedEmpty ? m_items->error() : QString();
        m_failed = failedEmpty;
        // Only a list loaded completely for the selected id shows: another
        // list's stocks never show under this one's name.
        if (!m_items->loading() && !failedEmpty)
            m_loadedId = selected;
        // Nothing gets selected when the account has no list: its items are
        // the empty list, with nothing left to wait for.
        const bool noLists = !selected && m_lists && m_lists->watchlists() && m_lists->watchlists()->isEmpty();
        // While list B is loading after A, m_loadedId still holds A's id, so nothing is available
        // and the rows stay empty until B is complete.
        available = ((selected && m_loadedId == selected) || noLists) && !failedEmpty;
        if (available)
            items = m_items->items();
    }
    // The map points into the local list below, which has to stay alive and unmodified until the
    // rows are built.
    QHash<QString, const StockModel *> live;
    const QList<StockModel> stocks = m_stocks ? m_stocks->stocks() : QList<StockModel>();
    for (const StockModel &stock : stocks)
        live.insert(stock.symbol, &stock); // later duplicates win

    m_all.clear();
    m_all.reserve(items.size());
    for (const WatchlistItem &item : std::as_const(items)) {
        // An override shows a star the user has just toggled while the item still has the old
        // value. Once both agree it is dropped, so later changes from the server show again.
        const auto override = m_starOverrides.constFind(item.symbol);
        if (override != m_starOverrides.cend() && *override == item.isFavorite) {
            m_starOverrides.erase(override); // the server has caught up
        }
        const bool starred = m_starOverrides.value(item.symbol, item.isFavorite);
        m_all.append(deskWatchlistRow(item, live.value(item.symbol, nullptr), starred));
    }
    if (!m_sector.isEmpty()) {
        const bool occurs = std::any_of(
            m_all.cbegin(), m_all.cend(), [this](const DeskWatchlistRow &row) { return row.sector == m_sector; });
        // The sector filter is dropped when no row has that sector any more, since it would hide
        // everything. This waits for an available list: during loading m_all is empty, and the
        // user's choice would be lost each time.
        if (!occurs && available) {
            m_sector.clear();
            // Dropping the filter makes this another filter's list, so the rows are reset even
            // when the caller asked for a diff.
            anew = Rows::anew;
            Q_EMIT filtersChanged();
        }
    }
    const QString q = m_query.trimmed().toLower();
    QList<DeskWatchlistRow> visible;
    for (const DeskWatchlistRow &row : std::as_const(m_all)) {
        if (!deskWatchlistStatusMatches(row, m_status))
            continue;
        if (!m_sector.isEmpty() && row.sector != m_sector)
            continue;
        // The search text may occur anywhere in the symbol or the name, without regard to case.
        if (!q.isEmpty() && !row.symbol.toLower().contains(q) && !row.name.toLower().contains(q))
            continue;
        visible.append(row);
    }
    deskWatchlistSort(visible, m_col, m_ascending);
    // Another filter's rows are a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. Changed rows under
    // the same filter are diffed, so the view stays where it was.
    if (anew == Rows::anew)
        m_rows.resetRows(visible);
    else
        m_rows.setRows(visible);

    // Holds the symbols in row order, so a position here is also the row's index in the model, and
    // a mere reordering counts as a change.
    QStringList visibleSymbols;
    visibleSymbols.reserve(visible.size());
    for (const DeskWatchlistRow &row : std::as_const(visible))
        visibleSymbols.append(row.symbol);
    // Taken from all rows before filtering, and in upper case, unlike the visible symbols above.
    QStringList symbols;
    symbols.reserve(m_all.size());
    for (const DeskWatchlistRow &row : std::as_const(m_all))
        symbols.append(row.symbol.toUpper());
    // Built as locals so they can be compared with the members before replacing them.
    QVariantList statusOptions = computeStatusOptions();
    QVariantList sectorOptions = computeSectorOptions();
    const bool listMoved = available != m_available || m_failed != failedBefore || symbols != m_symbols
        || statusOptions != m_statusOptions || sectorOptions != m_sectorOptions;
    const bool rowsMoved = visibleSymbols != m_visibleSymbols;
    m_available = available;
    m_symbols = std::move(symbols);
    m_statusOptions = std::move(statusOptions);
    m_sectorOptions = std::move(sectorOptions);
    m_visibleSymbols = std::move(visibleSymbols);
    // Needs the new m_visibleSymbols. Sorting or filtering can move the selected row or hide it,
    // which gives -1, while the selected symbol itself is kept.
    const int selectedIndex = m_selectedSymbol.isEmpty() ? -1 : int(m_visibleSymbols.indexOf(m_selectedSymbol));
    const bool selectedMoved = selectedIndex != m_selectedIndex;
    m_selectedIndex = selectedIndex;
    QVariantMap stats = computeStats();
    const bool statsMoved = stats != m_stats;
    m_stats = std::move(stats);
    // The signals wait until all members are stored, so a handler for any of them reads one
    // consistent state.
    if (listMoved)
        Q_EMIT listChanged();
    if (rowsMoved)
        Q_EMIT rowsChanged();
    if (selectedMoved)
        Q_EMIT selectedIndexChanged();
    if (statsMoved)
        Q_EMIT statsChanged();
}

// Covers the whole list, whatever the filters show. The best and worst indexes refer to m_all, so
// it must not change between counting and reading. Without a priced row the average is an invalid
// QVariant and the best keys are absent.
QVariantMap DeskWatchlistView::computeStats() const
{
    const DeskWatchlistStats s = deskWatchlistStats(m_all);
    QVariantMap out {{QStringLiteral("total"), s.total}, {QStringLiteral("starred"), s.starred},
        {QStringLiteral("withAlert"), s.withAlert}, {QStringLiteral("up"), s.up}, {QStringLiteral("down"), s.down},
        {QStringLiteral("unchanged"), s.unchanged},
        {QStringLiteral("average"), s.average ? QVariant(*s.average) : QVariant()}};
    if (s.best >= 0) {
        out.insert(QStringLiteral("best"), m_all[s.best].symbol);
        out.insert(QStringLiteral("bestChange"), m_all[s.best].changePercentOrZero());
    }
    // With one priced row, or when all changes are equal, best and worst are the same row, and it
    // is reported only as best.
    if (s.worst >= 0 && s.worst != s.best) {
        out.insert(QStringLiteral("worst"), m_all[s.worst].symbol);
        out.insert(QStringLiteral("worstChange"), m_all[s.worst].changePercentOrZero());
    }
    return out;
}

// Counts each status over m_all without regard to the chosen sector or search text, so the figures
// do not shift as the user filters.
QVariantList DeskWatchlistView::computeStatusOptions() const
{
    QVariantList out;
    for (const QString &status : watchlistStatusFilters()) {
        const auto count = std::count_if(m_all.cbegin(), m_all.cend(),
            [&status](const DeskWatchlistRow &row) { return deskWatchlistStatusMatches(row, status); });
        out.append(QVariantMap {{QStringLiteral("value"), status},
            {QStringLiteral("label"), deskWatchlistStatusLabel(status)}, {QStringLiteral("count"), int(count)}});
    }
    return out;
}

QVariantList DeskWatchlistView::computeSectorOptions() const
{
    // The map's key order gives the options a fixed order, so comparing them in rebuild reacts to
    // real changes only.
    QMap<QString, int> counts; // code-unit order
    for (const DeskWatchlistRow &row : m_all) {
        if (!row.sector.isEmpty())
            ++counts[row.sector];
    }
    QVariantList out;
    // The value is the raw sector that setSector compares with the rows; only the label uses the
    // display name, followed by the count, as in "(3)".
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out.append(QVariantMap {{QStringLiteral("value"), it.key()},
            {QStringLiteral("label"),
                deskSectorName(it.key()) + QStringLiteral(" (") + QString::number(it.value()) + u')'},
            {QStringLiteral("count"), it.value()}});
    return out;
}

QCoro::QmlTask DeskWatchlistView::toggleStar(const QString &symbol)
{
    return toggleStarTask(symbol);
}

// Shows the new star at once and then asks the notifier to store it. The result is empty on
// success, and also when the symbol is not in the list or there is no notifier; otherwise it is
// the error message. The symbol is taken by value because it is used after the await.
QCoro::Task<QString> DeskWatchlistView::toggleStarTask(QString symbol)
{
    const auto row = std::find_if(
        m_all.cbegin(), m_all.cend(), [&symbol](const DeskWatchlistRow &r) { return r.symbol == symbol; });
    if (row == m_all.cend() || !m_items)
        co_return QString();
    const bool next = !row->starred;
    // Copied now because the rebuild below clears m_all and invalidates row.
    const QString watchlistId = row->watchlistId;
    // The view can be destroyed while the call is pending; the guarded pointer becomes null then,
    // and members must not be touched without checking it.
    QPointer<DeskWatchlistView> self(this);
    QPointer<WatchlistNotifier> items(m_items);
    m_starOverrides.insert(symbol, next);
    rebuild();
    QString failure;
    try {
        co_await items->toggleFavorite(watchlistId, symbol, next);
    } catch (...) {
        failure = AppException::fromError(std::current_exception()).message();
    }
    // On success the override stays in place until a rebuild finds the item with the same value.
    // Removing it here could make the star flicker back if the item is not updated yet.
    if (!self || failure.isEmpty())
        co_return failure;
    // After a failure the star returns to the item's own value, with the message left for the
    // caller to show.
    m_starOverrides.remove(symbol);
    rebuild();
    co_return failure;
}

QVariantMap DeskWatchlistKit::fit(double width) const
{
    const DeskWatchlistFit f = deskWatchlistFit(width);
    return {{QStringLiteral("groups"), f.groups}, {QStringLiteral("stockExtra"), f.stockExtra},
        {QStringLiteral("extra"), f.extra}};
}

// An unknown type is treated as none, and a value that is null or not a number as absent; in each
// case the label is "Set alert".
QString DeskWatchlistKit::alertShortLabel(const QString &type, const QVariant &value) const
{
    const std::optional<AlertType> kind = alertTypeFromWire(type);
    bool ok = false;
    const double number = value.toDouble(&ok);
    return deskAlertShortLabel(kind.value_or(AlertType::none),
        value.isValid() && !value.isNull() && ok ? std::optional<double>(number) : std::nullopt);
}

QString DeskWatchlistKit::asOfLabel(const QString &asOf, bool live) const
{
    return deskAsOfLabel(asOf, live);
}

} // namespace tessaron

#include "moc_deskwatchlist.cpp"
