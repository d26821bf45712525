/*
 * Keeps a server's price alerts in step with a trading plan over REST. The sync method decides
 * whether the plan should be watched at all: if so it puts a document built by alertDocument from
 * levelsFor, otherwise it hands over to remove. Both report success as a bool and turn a
 * RestFailure into a log line and false. withStableAlertIds gives alerts lasting keys and
 * directions, which levelsFor prefers over those it derives itself.
 */
#include "features/trading_journal/journalalerts.h"

#include "core/base/applogger.h"
#include "core/network/rest/restclient.h"

#include <QJsonArray>

namespace tessaron {

namespace {

const QString Above = QStringLiteral("above");
const QString Below = QStringLiteral("below");

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

QJsonObject JournalAlertLevel::toJson() const
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}, {QStringLiteral("price"), price.toDouble()},
        {QStringLiteral("direction"), direction}};
}

bool JournalAlertRepository::shouldWatch(const TradingJournalModel &journal)
{
    return journal.status == JournalStatus::Active && journal.hasAlerts();
}

// An entry above the live price is reached by a rise, any other by a fall. With an entry at 250, a
// live price of 240 gives "above" and 260 gives "below"; an equal price, or an unknown one of 0,
// also gives "below".
QString JournalAlertRepository::entryDirection(Decimal entryPrice, Decimal livePrice)
{
    return livePrice > Decimal() && livePrice < entryPrice ? Above : Below;
}

// Lists the armed levels that have a price above zero. The trailing stop isn't among them, as
// alertDocument sends it as a gap.
QList<JournalAlertLevel> JournalAlertRepository::levelsFor(const TradingJournalModel &journal, Decimal livePrice)
{
    QList<JournalAlertLevel> levels;
    for (qsizetype i = 0; i < journal.buyingEntries.size(); ++i) {
        const BuyingEntry &entry = journal.buyingEntries[i];
        if (!entry.alert || entry.price <= Decimal())
            continue;
        // The number is the place in the full list, skipped entries included, so a label keeps
        // matching the plan: if only the second entry is armed, it is "Entry 2".
        const QString position = QString::number(i + 1);
        // A stored key gets a hyphen, so key "2" becomes "entry-2" and can't collide with the
        // positional "entry2". Positional keys shift when an earlier entry is removed; stored ones
        // don't.
        levels.append(
            {entry.alertKey.isEmpty() ? QStringLiteral("entry") + position : QStringLiteral("entry-") + entry.alertKey,
                QStringLiteral("Entry ") + position, entry.price,
                entry.alertDirection.isEmpty() ? entryDirection(entry.price, livePrice) : entry.alertDirection});
    }
    for (qsizetype j = 0; j < journal.sellingTargets.size(); ++j) {
        const SellingTarget &target = journal.sellingTargets[j];
        if (!target.alert || target.price <= Decimal())
            continue;
        const QString position = QString::number(j + 1);
        levels.append({target.alertKey.isEmpty() ? QStringLiteral("target") + position
                                                 : QStringLiteral("target-") + target.alertKey,
            QStringLiteral("Target ") + position, target.price, Above});
    }
    if (journal.stopLossAlert && journal.stopLoss > Decimal())
        levels.append({QStringLiteral("stoploss"), QStringLiteral("Stop loss"), journal.stopLoss, Below});
    return levels;
}

// Works on a copy and fills only what is empty, so a second call on the result leaves existing
// keys and directions alone.
TradingJournalModel JournalAlertRepository::withStableAlertIds(
    const TradingJournalModel &journal, const KeyMaker &newKey, Decimal livePrice)
{
    TradingJournalModel fixed = journal;
    for (BuyingEntry &entry : fixed.buyingEntries) {
        if (!entry.alert)
            continue;
        if (entry.alertKey.isEmpty())
            entry.alertKey = newKey();
        // Storing the direction stops it from flipping later. An entry at 250 seen at 240 stays
        // "above" even once the price is 255, where a fresh calculation would say "below".
        if (entry.alertDirection.isEmpty())
            entry.alertDirection = entryDirection(entry.price, livePrice);
    }
    // Targets need only a key, because levelsFor gives them the direction "above" regardless.
    for (SellingTarget &target : fixed.sellingTargets) {
        if (target.alert && target.alertKey.isEmpty())
            target.alertKey = newKey();
    }
    return fixed;
}

QJsonObject JournalAlertRepository::alertDocument(const TradingJournalModel &journal, Decimal livePrice)
{
    QJsonArray levels;
    for (const JournalAlertLevel &level : levelsFor(journal, livePrice))
        levels.append(level.toJson());
    QJsonObject body {{QStringLiteral("symbol"), journal.stockSymbol}, {QStringLiteral("stockName"), journal.stockName},
        {QStringLiteral("levels"), levels}};
    // The trailingGap field is left out altogether when it isn't armed or has no value.
    if (journal.trailingStopLossAlert && journal.trailingStopLoss > Decimal())
        body.insert(QStringLiteral("trailingGap"), journal.trailingStopLoss.toDouble());
    return body;
}

QString JournalAlertRepository::pathFor(const QString &journalId)
{
    // The id is outside text: one segment, so it cannot reach another resource.
    return QStringLiteral("/api/alerts/journal/") + restPathSegment(journalId);
}

// Both arguments are taken by value, so they stay valid while the coroutine is suspended. A plan
// that is no longer active or has lost its alerts is removed from the server, and the result is
// then that of the removal.
QCoro::Task<bool> JournalAlertRepository::sync(TradingJournalModel journal, Decimal livePrice)
{
    if (!shouldWatch(journal)) {
        const bool removed = co_await remove(journal.id);
        co_return removed;
    }
    const QString path = pathFor(journal.id);
    const QString line = QStringLiteral("JournalAlertRepository.sync ") + journal.id + QStringLiteral(": ");
    try {
        const RestResponse reply = co_await m_client->put(path, alertDocument(journal, livePrice));
        if (isSuccess(reply.statusCode))
            co_return true;
        AppLogger::w(line + QString::number(reply.statusCode));
    } catch (const RestFailure &failure) {
        AppLogger::w(line + QString::fromUtf8(failure.what()));
    }
    co_return false;
}

QCoro::Task<bool> JournalAlertRepository::remove(QString journalId)
{
    const QString path = pathFor(journalId);
    try {
        const RestResponse reply = co_await m_client->del(path);
        // A 404 counts as success, since the alert is already gone; removing the same plan twice
        // does no harm.
        co_return isSuccess(reply.statusCode) || reply.statusCode == 404;
    } catch (const RestFailure &failure) {
        AppLogger::w(QStringLiteral("JournalAlertRepository.remove ") + journalId + QStringLiteral(": ")
            + QString::fromUtf8(failure.what()));
    }
    co_return false;
}

} // namespace tessaron
