/*
 * Turns target alerts and the live stocks of their symbols into the rows of a desktop table. A
 * state change in either notifier runs readSources, which hands both lists to setLists; rebuild
 * then makes one row per alert through deskTargetAlertRow, keeps them in m_all and puts those that
 * pass the filters into m_rows. The filter setters and the pending calls go straight to rebuild
 * and work on the lists kept from the last read.
 */
#include "features/target_alerts/desktargetalertrows.h"

#include "features/desk_alerts/deskalertkit.h"
#include "features/target_alerts/targetalertnotifier.h"
#include "kits/desk/deskformat.h"
#include "market/notifiers/stocknotifier.h"

namespace tessaron {

namespace {

// An empty optional becomes an invalid QVariant, undefined in QML, so a missing figure stays apart
// from a real 0.
QVariant numberOf(std::optional<double> value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QString deskTargetTypeLabel(TargetAlertType type)
{
    return type == TargetAlertType::target ? QStringLiteral("Target") : QStringLiteral("Stop loss");
}

QString DeskTargetAlertRow::typeWord() const
{
    return deskTargetTypeLabel(source.alertType);
}

QVariant DeskTargetAlertRow::ltpNumber() const
{
    return numberOf(ltp);
}

QVariant DeskTargetAlertRow::changeNumber() const
{
    return numberOf(change);
}

QVariant DeskTargetAlertRow::nextNumber() const
{
    return next ? QVariant(next->toDouble()) : QVariant();
}

QVariant DeskTargetAlertRow::distanceKeyNumber() const
{
    return numberOf(distanceKey);
}

QString DeskTargetAlertRow::hitText() const
{
    // One level hit out of three reads "1/3".
    return QString::number(triggeredCount()) + u'/' + QString::number(totalLevels());
}

QVariantList DeskTargetAlertRow::chips() const
{
    QVariantList out;
    for (const PriceLevel &level : source.sortedLevels()) {
        out.append(QVariantMap {{QStringLiteral("text"), DeskFormat::price(level.price.toDouble())},
            {QStringLiteral("triggered"), level.triggered}});
    }
    return out;
}

QVariantMap DeskTargetAlertRow::alertMap() const
{
    QVariantList levels;
    // The edit text comes from the decimal itself with two places, not by way of the double next
    // to it.
    for (const PriceLevel &level : source.sortedLevels()) {
        levels.append(QVariantMap {{QStringLiteral("editText"), level.price.toFixed(2)},
            {QStringLiteral("price"), level.price.toDouble()}, {QStringLiteral("triggered"), level.triggered}});
    }
    return {{QStringLiteral("id"), source.id}, {QStringLiteral("symbol"), source.symbol},
        {QStringLiteral("stockName"), source.stockName}, {QStringLiteral("alertType"), source.alertTypeWire()},
        {QStringLiteral("typeWord"), typeWord()}, {QStringLiteral("levels"), levels}};
}

DeskTargetAlertRow deskTargetAlertRow(const TargetAlert &alert, const StockModel *stock, bool enabled, bool pending)
{
    DeskTargetAlertRow row;
    row.source = alert;
    row.enabled = enabled;
    row.pending = pending;
    // The stock's company name wins; the name stored in the alert fills in when there is no stock
    // or its name is empty.
    row.name = stock && !stock->companyName.isEmpty() ? stock->companyName : alert.stockName;
    // Off is tested first, so a switched-off alert with all its levels hit is "off" and not
    // "triggered". The test takes the `enabled` passed in, not the alert's own, so a pending
    // switch changes the status at once.
    row.status = !enabled      ? QStringLiteral("off")
        : alert.allTriggered() ? QStringLiteral("triggered")
                               : QStringLiteral("active");
    // A price of 0 or below counts as no price, while the change is still taken from the same
    // stock.
    if (stock && stock->ltp > 0)
        row.ltp = stock->ltp;
    if (stock)
        row.change = stock->changePercent;
    // The first level not yet hit, in sorted order: with 100 hit, then 110 and 120 open, next is
    // 110. It stays empty when every level is hit.
    for (const PriceLevel &level : alert.sortedLevels()) {
        if (!level.triggered) {
            row.next = level.price;
            break;
        }
    }
    if (row.next) {
        const std::optional<Decimal> price = row.ltp ? Decimal::fromDouble(*row.ltp) : std::nullopt;
        // A target lies above the price and a stop loss below it, so the kind picks the direction
        // measured. Without a live price an empty one is passed on.
        row.distance = alert.alertType == TargetAlertType::target ? DeskDistance::toAbove(price, *row.next)
                                                                  : DeskDistance::toBelow(price, *row.next);
    }
    // Triggered rows share the fixed key 1000 and active rows sort by their distance. An off row
    // gets no key, though its distance may still be set.
    if (row.status == u"triggered")
        row.distanceKey = 1000.0;
    else if (row.status == u"active")
        row.distanceKey = row.distance.sortKey();
    return row;
}

DeskTargetAlertRows::DeskTargetAlertRows(QObject *parent) : QObject(parent) { }

DeskTargetAlertRows::~DeskTargetAlertRows() = default;

TargetAlertNotifier *DeskTargetAlertRows::source() const
{
    return m_source;
}

void DeskTargetAlertRows::setSource(TargetAlertNotifier *source)
{
    if (source == m_source)
        return;
    // Without this the former notifier would go on calling readSources. Disconnecting an empty
    // handle does nothing, so the first call is fine too.
    disconnect(m_sourceConnection);
    m_source = source;
    if (source)
        m_sourceConnection = connect(source, &StateNotifier::stateChanged, this, &DeskTargetAlertRows::readSources);
    Q_EMIT sourceChanged();
    // Runs for a null source as well, which empties the rows and turns hasList off.
    readSources();
}

StockNotifier *DeskTargetAlertRows::stocks() const
{
    return m_stocks;
}

void DeskTargetAlertRows::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    disconnect(m_stocksConnection);
    m_stocks = stocks;
    // Without stocks the rows remain, only with no live price or change and with the alerts' own
    // names.
    if (stocks)
        m_stocksConnection = connect(stocks, &StateNotifier::stateChanged, this, &DeskTargetAlertRows::readSources);
    Q_EMIT sourceChanged();
    readSources();
}

void DeskTargetAlertRows::readSources()
{
    // An empty list counts as a list only when it is neither loading nor in error, so "no alerts"
    // differs from "not known yet". Alerts already there stay listed through a reload or an error.
    const bool listed = m_source && !(m_source->isEmpty() && (m_source->loading() || !m_source->error().isEmpty()));
    setLists(m_source ? m_source->alerts() : QList<TargetAlert>(), m_stocks ? m_stocks->stocks() : QList<StockModel>(),
        listed);
}

void DeskTargetAlertRows::setLists(const QList<TargetAlert> &alerts, const QList<StockModel> &stocks, bool hasList)
{
    m_alerts = alerts;
    m_stockList = stocks;
    m_hasList = hasList;
    rebuild();
}

void DeskTargetAlertRows::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    rebuild(Rows::anew);
}

void DeskTargetAlertRows::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    rebuild(Rows::anew);
}

QVariantMap DeskTargetAlertRows::counts() const
{
    if (!m_hasList)
        return {};
    // Each status starts at 0 so that its key is present even with no rows. Three active and two
    // off alerts give all 5, active 3, triggered 0, off 2. The keys must match the status words
    // set in deskTargetAlertRow.
    QVariantMap counts {{QStringLiteral("all"), int(m_all.size())}, {QStringLiteral("active"), 0},
        {QStringLiteral("triggered"), 0}, {QStringLiteral("off"), 0}};
    for (const DeskTargetAlertRow &row : m_all)
        counts[row.status] = counts.value(row.status).toInt() + 1;
    return counts;
}

void DeskTargetAlertRows::markPending(const QString &id, bool on)
{
    // A second call for the same id replaces the earlier state.
    m_pending.insert(id, on);
    rebuild();
}

void DeskTargetAlertRows::clearPending(const QString &id)
{
    // The row falls back to the enabled flag in the alerts last read, so clearing before a fresh
    // list is in shows the older state again.
    if (m_pending.remove(id))
        rebuild();
}

void DeskTargetAlertRows::clearFilters()
{
    // Set directly and not through the setters, so that the rows are rebuilt once and not twice.
    m_query.clear();
    m_status = QStringLiteral("all");
    rebuild(Rows::anew);
}

void DeskTargetAlertRows::rebuild(Rows anew)
{
    m_all.clear();
    if (m_hasList) {
        for (const TargetAlert &alert : std::as_const(m_alerts)) {
            // An entry's presence makes the row pending and its value is the state shown; the
            // iterator is read only when it is not the end.
            const auto pending = m_pending.constFind(alert.id);
            const bool on = pending == m_pending.cend() ? alert.enabled : *pending;
            m_all.append(
                deskTargetAlertRow(alert, deskFindStock(m_stockList, alert.symbol), on, pending != m_pending.cend()));
        }
    }
    // Only the needle is trimmed and lowered, m_query keeps the text as typed. " Abc " looks for
    // "abc", and a query of blanks lets every row through.
    const QString needle = m_query.trimmed().toLower();
    QList<DeskTargetAlertRow> shown;
    for (const DeskTargetAlertRow &row : std::as_const(m_all)) {
        // "all" is the one word that turns this filter off; a word that is no row's status leaves
        // no rows.
        if (m_status != u"all" && row.status != m_status)
            continue;
        if (!needle.isEmpty() && !row.symbol().toLower().contains(needle) && !row.name.toLower().contains(needle))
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
    // Comes last, so that bindings on total, shown and counts read the finished lists.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_desktargetalertrows.cpp"
