/*
 * Builds the stock alerts table from the alert list, the live stocks and what the page itself
 * remembers: pending switches and copies of alerts switched off. Each input is stored first and
 * then rebuild() works out all rows again, into m_all unfiltered and into m_rows as filtered.
 * deskStockAlertRow() makes a single row and touches no state of the class. Since rebuild()
 * replaces m_all, no reference to one of its rows may be used after a call that can rebuild.
 */
#include "features/desk_alerts/deskstockalertrows.h"

#include "features/desk_alerts/deskalertkit.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "market/notifiers/stocknotifier.h"

#include <QSet>

namespace tessaron {

namespace {

std::optional<Decimal> decimalOf(std::optional<double> value)
{
    return value ? Decimal::fromDouble(*value) : std::nullopt;
}

QVariant numberOf(std::optional<double> value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QVariant DeskStockAlertRow::valueNumber() const
{
    return source.alertValue ? QVariant(source.alertValue->toDouble()) : QVariant();
}

QVariant DeskStockAlertRow::priceNumber() const
{
    return numberOf(price);
}

QVariant DeskStockAlertRow::changeNumber() const
{
    return numberOf(change);
}

QVariant DeskStockAlertRow::toGoNumber() const
{
    return toGo ? QVariant(toGo->toDouble()) : QVariant();
}

QVariant DeskStockAlertRow::distanceKeyNumber() const
{
    return numberOf(distanceKey);
}

// `alertEnabled` is the row's switch, with a pending change applied, and not the flag of the
// source item. The stock name, in contrast, is the item's own and not the live one in `name`.
QVariantMap DeskStockAlertRow::itemMap() const
{
    return {{QStringLiteral("watchlistId"), watchlistId}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), source.stockName}, {QStringLiteral("alertEnabled"), enabled},
        {QStringLiteral("alertType"), alertType}, {QStringLiteral("alertValue"), valueNumber()}};
}

// The `enabled` argument alone decides whether the row is on; item.alertEnabled is not read here.
// `stock` may be null, and the row then falls back on the figures stored in the item.
DeskStockAlertRow deskStockAlertRow(
    const WatchlistItem &item, const StockModel *stock, bool enabled, bool pending, const QDateTime &now)
{
    DeskStockAlertRow row;
    row.source = item;
    row.key = item.key();
    row.watchlistId = item.watchlistId;
    row.symbol = item.symbol;
    row.alertType = item.alertTypeName();
    row.typeOrder = int(item.alertType);
    row.enabled = enabled;
    row.pending = pending;
    if (stock && !stock->companyName.isEmpty())
        row.name = stock->companyName;
    else if (stock && !stock->securityName.isEmpty())
        row.name = stock->securityName;
    else
        row.name = item.stockName;
    // Off wins over triggered: an alert that has fired and is then switched off reads "off".
    row.status = !enabled     ? QStringLiteral("off")
        : item.alertTriggered ? QStringLiteral("triggered")
                              : QStringLiteral("active");
    // A live price of 0 is no price, so the item's last traded price stands in for it. The change
    // is taken from the live stock even then.
    row.price = stock && stock->ltp > 0 ? std::optional<double>(stock->ltp) : item.lastTradedPrice;
    row.change = stock ? std::optional<double>(stock->changePercent) : item.changePercent;
    row.conditionWords = deskConditionWords(row.alertType);
    row.conditionValue = deskConditionValue(row.alertType, item.alertValue);
    StockAlertFigures figures;
    figures.price = decimalOf(row.price);
    figures.change = decimalOf(row.change);
    if (stock)
        figures.volume = stock->totalTradeQuantity;
    row.toGo = deskStockAlertToGo(row.alertType, item.alertValue, figures);
    row.closeness = deskCloseness(row.toGo);
    // The price kinds are measured from the same price the row shows. For the other kinds only a
    // `toGo` of exactly 0 sets a distance, as reached; otherwise it stays unknown.
    if (item.alertValue && item.alertType == AlertType::priceAbove)
        row.distance = DeskDistance::toAbove(figures.price, *item.alertValue);
    else if (item.alertValue && item.alertType == AlertType::priceBelow)
        row.distance = DeskDistance::toBelow(figures.price, *item.alertValue);
    else if (row.toGo && row.toGo->isZero())
        row.distance = DeskDistance::reachedAbove();
    // Ascending order puts fired alerts first (-2), then price levels already reached (-1), then
    // the rest by percent: 0.8 comes before 4.5. Rows that are off, or whose `toGo` is unknown,
    // get no key.
    if (row.status == u"triggered")
        row.distanceKey = -2.0;
    else if (row.status == u"active" && row.toGo)
        row.distanceKey = row.toGo->toDouble();
    row.when = deskAlertWhen(item.lastTriggeredAt, now);
    return row;
}

DeskStockAlertRows::DeskStockAlertRows(QObject *parent) : QObject(parent) { }

DeskStockAlertRows::~DeskStockAlertRows() = default;

AlertNotifier *DeskStockAlertRows::source() const
{
    return m_source;
}

// Takes null to detach. The old connection is cut before the new one is made, so a replaced
// notifier can no longer trigger readSources().
void DeskStockAlertRows::setSource(AlertNotifier *source)
{
    if (source == m_source)
        return;
    disconnect(m_sourceConnection);
    m_source = source;
    if (source)
        m_sourceConnection = connect(source, &StateNotifier::stateChanged, this, &DeskStockAlertRows::readSources);
    Q_EMIT sourceChanged();
    readSources();
}

StockNotifier *DeskStockAlertRows::stocks() const
{
    return m_stocks;
}

void DeskStockAlertRows::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    disconnect(m_stocksConnection);
    m_stocks = stocks;
    if (stocks)
        m_stocksConnection = connect(stocks, &StateNotifier::stateChanged, this, &DeskStockAlertRows::readSources);
    Q_EMIT sourceChanged();
    readSources();
}

void DeskStockAlertRows::readSources()
{
    // An empty source that is loading or has failed has no list yet, while an empty one that is
    // neither is a real list of no alerts. Items already there keep counting as a list during a
    // reload or after an error.
    const bool listed = m_source && !(m_source->isEmpty() && (m_source->loading() || !m_source->error().isEmpty()));
    setLists(m_source ? m_source->alerts() : QList<WatchlistItem>(),
        m_stocks ? m_stocks->stocks() : QList<StockModel>(), listed);
}

void DeskStockAlertRows::setLists(const QList<WatchlistItem> &alerts, const QList<StockModel> &stocks, bool hasList)
{
    m_alerts = alerts;
    m_stockList = stocks;
    m_hasList = hasList;
    rebuild();
}

// Fixes the time for this and all later rebuilds; until it is called, each rebuild takes the
// current time.
void DeskStockAlertRows::setNow(const QDateTime &now)
{
    m_now = now;
    rebuild();
}

void DeskStockAlertRows::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    rebuild(Rows::anew);
}

void DeskStockAlertRows::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    rebuild(Rows::anew);
}

// Counted over m_all, so the search text and the status filter leave the figures as they are. The
// keys are the very words deskStockAlertRow() puts in `status`.
QVariantMap DeskStockAlertRows::counts() const
{
    if (!m_hasList)
        return {};
    QVariantMap counts {{QStringLiteral("all"), int(m_all.size())}, {QStringLiteral("active"), 0},
        {QStringLiteral("triggered"), 0}, {QStringLiteral("off"), 0}};
    for (const DeskStockAlertRow &row : m_all)
        counts[row.status] = counts.value(row.status).toInt() + 1;
    return counts;
}

bool DeskStockAlertRows::hasList() const
{
    return m_hasList;
}

// The switch position `on` overrides the row's own until clearPending() is called for the key,
// across any new lists in between.
void DeskStockAlertRows::markPending(const QString &key, bool on)
{
    m_pending.insert(key, on);
    rebuild();
}

void DeskStockAlertRows::clearPending(const QString &key)
{
    if (m_pending.remove(key))
        rebuild();
}

// Looks the row up in m_all, so it has to run while the row is still there; an unknown key does
// nothing.
void DeskStockAlertRows::keepOff(const QString &key)
{
    for (const DeskStockAlertRow &row : std::as_const(m_all)) {
        if (row.key != key)
            continue;
        // Copied before forget(), which may rebuild and so destroy `row`. Dropping an earlier copy
        // first keeps one entry per key.
        WatchlistItem copy = row.source;
        copy.alertEnabled = false;
        forget(key);
        m_keptOff.append({key, copy});
        rebuild();
        return;
    }
}

void DeskStockAlertRows::forget(const QString &key)
{
    const auto removed = m_keptOff.removeIf([&key](const auto &kept) { return kept.first == key; });
    if (removed > 0)
        rebuild();
}

// Drops the kept copies of a symbol whatever their key, matching the letter case exactly. Items in
// the alert list are not affected.
void DeskStockAlertRows::forgetSymbol(const QString &symbol)
{
    const auto removed = m_keptOff.removeIf([&symbol](const auto &kept) { return kept.second.symbol == symbol; });
    if (removed > 0)
        rebuild();
}

// Sets both filters before the single rebuild, so no view sees one cleared without the other.
void DeskStockAlertRows::clearFilters()
{
    m_query.clear();
    m_status = QStringLiteral("all");
    rebuild(Rows::anew);
}

void DeskStockAlertRows::rebuild(Rows anew)
{
    const QDateTime now = m_now.value_or(QDateTime::currentDateTimeUtc());
    m_all.clear();
    if (m_hasList) {
        QSet<QString> listed;
        for (const WatchlistItem &item : std::as_const(m_alerts)) {
            const QString key = item.key();
            listed.insert(key);
            const auto pending = m_pending.constFind(key);
            // A listed alert is on unless a pending switch says off. For a kept copy, below, the
            // default is off: with a pending `true` it already shows as active while the switch is
            // under way.
            const bool on = pending == m_pending.cend() ? true : *pending;
            m_all.append(
                deskStockAlertRow(item, deskFindStock(m_stockList, item.symbol), on, pending != m_pending.cend(), now));
        }
        for (const auto &[key, item] : std::as_const(m_keptOff)) {
            // The list wins over a kept copy of the same key, or the alert would show twice. The
            // copy itself stays until it is forgotten, so it shows again should the list drop the
            // item.
            if (listed.contains(key))
                continue;
            const auto pending = m_pending.constFind(key);
            const bool on = pending == m_pending.cend() ? false : *pending;
            m_all.append(
                deskStockAlertRow(item, deskFindStock(m_stockList, item.symbol), on, pending != m_pending.cend(), now));
        }
    }
    // A query of spaces alone trims to nothing and filters nothing.
    const QString needle = m_query.trimmed().toLower();
    QList<DeskStockAlertRow> shown;
    for (const DeskStockAlertRow &row : std::as_const(m_all)) {
        if (m_status != u"all" && row.status != m_status)
            continue;
        if (!needle.isEmpty() && !row.symbol.toLower().contains(needle) && !row.name.toLower().contains(needle))
            continue;
        shown.append(row);
    }
    // Another filter's rows are a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. Changed rows under
    // the same filter are diffed, so the view stays where it was.
    if (anew == Rows::anew)
        m_rows.resetRows(shown);
    else
        m_rows.setRows(shown);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_deskstockalertrows.cpp"
