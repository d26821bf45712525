/*
 * Keeps the loaded journals in memory, turns them into ready-made texts for QML, and carries out
 * the commands that change them. Adding or editing a plan settles its alert ids, writes it to the
 * store, syncs its alerts and then reloads the list. A failed alert sync does not undo the stored
 * plan: it is recorded as alertsPending and can be tried again later. Commands keep their own copy
 * of the shared m_alive flag and check it after waiting, before they touch members, because the
 * notifier may be destroyed in the meantime.
 */
#include "features/trading_journal/journalnotifier.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/timelimit.h"
#include "core/errors/timeouterror.h"
#include "core/time/markettime.h"
#include "features/auth/signout.h"
#include "features/trading_journal/journalformat.h"
#include "market/notifiers/stockproviders.h"

#include <QLocale>
#include <QUuid>

namespace tessaron {

namespace {

// The sign-out step that drops the journals, so the next account loads its own.
struct JournalSignOutLink { };
// The value itself is empty. What matters is the builder's side effect: it registers the sign-out
// step when makeTradingJournalNotifier reads this provider.
const Provider<JournalSignOutLink> journalSignOutLinkProvider {"journalSignOutLinkProvider",
    [](Ref &ref) {
        invalidateOnSignOut(ref, [](ProviderContainer &container) { container.invalidate(tradingJournalProvider); });
        return std::make_shared<JournalSignOutLink>();
    },
    ProviderLifetime::KeepAlive};

QString nepalText(const QDateTime &time, const QString &pattern)
{
    // The C locale keeps month names in English whatever the device's language is.
    return QLocale::c().toString(MarketTime::toNepal(time), pattern);
}

QString groupedRupees(Decimal value, int decimals)
{
    return QStringLiteral("Rs ") + JournalFormat::grouped(value, decimals);
}

QString avatarOf(const QString &symbol)
{
    return symbol.left(2);
}

QString subtitleOf(const TradingJournalModel &journal)
{
    return journal.title.isEmpty() ? journal.stockName : journal.title;
}

// A new alert key: the first 8 hex digits of a random UUID.
QString newAlertKey()
{
    // Id128 writes the UUID without braces or hyphens, so the cut takes hex digits only.
    return QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
}

} // namespace

// Amounts leave here as finished texts, so the list needs no number formatting. A missing target
// or stop loss becomes an empty string, and hasLevels is true when at least one of the two is
// present.
QVariantMap journalRow(const TradingJournalModel &journal)
{
    const bool hasTarget = !journal.sellingTargets.isEmpty();
    // A stop loss of 0 means that none is set.
    const bool hasStop = journal.stopLoss > Decimal();
    return {{QStringLiteral("id"), journal.id}, {QStringLiteral("stockSymbol"), journal.stockSymbol},
        {QStringLiteral("avatar"), avatarOf(journal.stockSymbol)}, {QStringLiteral("subtitle"), subtitleOf(journal)},
        {QStringLiteral("statusIndex"), int(journal.status)},
        {QStringLiteral("statusLabel"), displayLabel(journal.status)},
        {QStringLiteral("showBell"), journal.status == JournalStatus::Active && journal.hasAlerts()},
        {QStringLiteral("totalQty"), JournalFormat::grouped(journal.totalBuyUnits(), 0) + QStringLiteral(" units")},
        {QStringLiteral("capital"), groupedRupees(journal.totalCapital(), 0)},
        {QStringLiteral("wacc"), groupedRupees(journal.weightedAverageCost(), 2)},
        {QStringLiteral("hasLevels"), hasTarget || hasStop},
        {QStringLiteral("firstTarget"), hasTarget ? groupedRupees(journal.sellingTargets.first().price, 2) : QString()},
        {QStringLiteral("stopLoss"), hasStop ? groupedRupees(journal.stopLoss, 2) : QString()},
        {QStringLiteral("updated"),
            QStringLiteral("Updated ") + nepalText(journal.updatedAt, QStringLiteral("MMM dd, yyyy"))},
        {QStringLiteral("alertsPending"), journal.alertsPending}};
}

QVariantMap journalDetail(const TradingJournalModel &journal)
{
    QVariantList entries;
    for (qsizetype i = 0; i < journal.buyingEntries.size(); ++i) {
        const BuyingEntry &e = journal.buyingEntries[i];
        // The index starts at 0 and the badge at 1, so the first purchase reads "Entry 1".
        entries.append(QVariantMap {{QStringLiteral("badge"), QStringLiteral("Entry %1").arg(i + 1)},
            {QStringLiteral("alert"), e.alert}, {QStringLiteral("quantity"), JournalFormat::grouped(e.units, 0)},
            {QStringLiteral("price"), groupedRupees(e.price, 2)},
            {QStringLiteral("buyFee"), e.buyFee > Decimal() ? groupedRupees(e.buyFee, 2) : QString()},
            {QStringLiteral("totalCost"), groupedRupees(e.totalCost(), 2)}, {QStringLiteral("note"), e.note}});
    }
    QVariantList targets;
    for (qsizetype j = 0; j < journal.sellingTargets.size(); ++j) {
        const SellingTarget &t = journal.sellingTargets[j];
        // The proceeds are units times price before any fee: 100 units at 620 give "Rs 62,000.00".
        targets.append(QVariantMap {{QStringLiteral("badge"), QStringLiteral("Target %1").arg(j + 1)},
            {QStringLiteral("alert"), t.alert}, {QStringLiteral("price"), groupedRupees(t.price, 2)},
            {QStringLiteral("quantity"), JournalFormat::grouped(t.units, 0)},
            {QStringLiteral("proceeds"), groupedRupees(t.units * t.price, 2)}, {QStringLiteral("note"), t.note}});
    }
    // Each of these decides both a label and its amount, so the two are filled or empty together.
    const bool stop = journal.stopLoss > Decimal();
    const bool trailing = journal.trailingStopLoss > Decimal();
    return {{QStringLiteral("id"), journal.id}, {QStringLiteral("stockSymbol"), journal.stockSymbol},
        {QStringLiteral("avatar"), avatarOf(journal.stockSymbol)}, {QStringLiteral("subtitle"), subtitleOf(journal)},
        {QStringLiteral("statusIndex"), int(journal.status)},
        {QStringLiteral("statusLabel"), displayLabel(journal.status)},
        {QStringLiteral("totalQty"), JournalFormat::grouped(journal.totalBuyUnits(), 0) + QStringLiteral(" units")},
        {QStringLiteral("capital"), groupedRupees(journal.totalBuyValue() + journal.totalBuyFees(), 0)},
        {QStringLiteral("wacc"), groupedRupees(journal.weightedAverageCost(), 2)},
        {QStringLiteral("fees"), groupedRupees(journal.totalBuyFees(), 2)}, {QStringLiteral("entries"), entries},
        {QStringLiteral("targets"), targets},
        {QStringLiteral("stopLossLabel"),
            stop ? (journal.stopLossAlert ? QStringLiteral("Stop Loss · Alert on") : QStringLiteral("Stop Loss"))
                 : QString()},
        {QStringLiteral("stopLoss"), stop ? groupedRupees(journal.stopLoss, 2) : QString()},
        {QStringLiteral("trailingLabel"),
            trailing ? (journal.trailingStopLossAlert ? QStringLiteral("Trailing SL · Alert on")
                                                      : QStringLiteral("Trailing Stop Loss"))
                     : QString()},
        {QStringLiteral("trailing"), trailing ? groupedRupees(journal.trailingStopLoss, 2) : QString()},
        {QStringLiteral("strategy"), journal.strategy}, {QStringLiteral("reason"), journal.reasonForTrade},
        {QStringLiteral("footer"),
            QStringLiteral("Created ") + nepalText(journal.createdAt, QStringLiteral("MMM dd, yyyy · HH:mm"))
                + QStringLiteral("  ·  Updated ") + nepalText(journal.updatedAt, QStringLiteral("MMM dd"))}};
}

std::shared_ptr<TradingJournalNotifier> makeTradingJournalNotifier(Ref &ref)
{
    // The result is not used; the read is there to have the sign-out step registered before the
    // notifier exists.
    ref.read(journalSignOutLinkProvider);
    // The stock list is read at each use, never watched.
    auto stocks = std::make_shared<Lazy<StockNotifier>>(ref.lazy(stockProvider));
    // Answers 0 when there is no stock notifier, no listed symbol matches, or the price cannot be
    // converted. Callers therefore get a plain number and must take 0 as no known price.
    TradingJournalNotifier::LivePrice live = [stocks](const QString &symbol) {
        const StockNotifier *notifier = stocks->get();
        if (!notifier)
            return Decimal();
        const QList<StockModel> listed = notifier->stocks();
        for (const StockModel &stock : listed) {
            if (stock.symbol.compare(symbol, Qt::CaseInsensitive) == 0)
                return Decimal::fromDouble(stock.ltp).value_or(Decimal());
        }
        return Decimal();
    };
    return detail::makeKeeping<TradingJournalNotifier>(
        Injected<TradingJournalRepository>(ref.watch(tradingJournalRepositoryProvider)),
        Injected<JournalAlertRepository>(ref.watch(journalAlertRepositoryProvider)),
        Injected<Clock>(ref.watch(clockProvider)), std::move(live));
}

TradingJournalNotifier::TradingJournalNotifier(
    TradingJournalRepository &store, JournalAlertRepository &alerts, Clock &clock, LivePrice livePrice, QObject *parent)
    : StateNotifier(parent), m_store(store), m_alerts(alerts), m_clock(clock), m_livePrice(std::move(livePrice))
{
    // The first load starts with construction, so the owner does not have to ask for it.
    reload();
}

QCoro::Task<> TradingJournalNotifier::load()
{
    auto result = co_await m_load.run(this, m_store.getJournals());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        m_journals = result->value();
        finishWith({});
        co_return;
    }
    // The failure path does not assign m_journals, so the rows of the last good load stay
    // available next to the error.
    finishWith(result->errorAs<JournalException>());
}

QVariantList TradingJournalNotifier::rows() const
{
    QVariantList out;
    out.reserve(m_journals.size());
    for (const TradingJournalModel &journal : m_journals)
        out.append(journalRow(journal));
    return out;
}

bool TradingJournalNotifier::signedOut() const
{
    // The state is recognised by the wording of the error, so a change to that sentence where it
    // is raised would make this return false.
    return error().contains(QLatin1String("User not authenticated"));
}

// Searches only the list of the last successful load, without asking the store. The result is a
// copy, so it remains valid across a co_await even if a reload replaces m_journals meanwhile.
std::optional<TradingJournalModel> TradingJournalNotifier::cached(const QString &id) const
{
    for (const TradingJournalModel &journal : m_journals) {
        if (journal.id == id)
            return journal;
    }
    return std::nullopt;
}

TradingJournalModel TradingJournalNotifier::stabilised(const TradingJournalModel &journal) const
{
    // Called before the store write, so the plan handed to the store already has its alert ids.
    // newAlertKey is passed as a function for the repository to call when it needs a new key.
    return JournalAlertRepository::withStableAlertIds(journal, newAlertKey, m_livePrice(journal.stockSymbol));
}

QCoro::Task<bool> TradingJournalNotifier::syncWithinLimit(TradingJournalModel journal)
{
    // Read before the journal is moved into the sync call below, since its symbol is needed here.
    const Decimal live = m_livePrice(journal.stockSymbol);
    try {
        const bool ok = co_await withTimeLimit(m_clock, AlertLimit, m_alerts.sync(std::move(journal), live));
        // A timeout ends as false, just like a sync that reports failure, so the caller can mark
        // the plan pending. Other exceptions pass through to the caller.
        co_return ok;
    } catch (const TimeoutError &) {
        AppLogger::w(QStringLiteral("Journal alert request timed out"));
    }
    co_return false;
}

// Brings the alerts in line with a stored plan and records whether that worked. previous is the
// plan as it was before the change, or nullopt when there is none to compare with.
QCoro::Task<bool> TradingJournalNotifier::syncAlerts(
    TradingJournalModel journal, std::optional<TradingJournalModel> previous)
{
    // A plan that has just lost its last alert must still be synced, or the old alert would stay
    // registered. Without previous that case could not be told from a plan that never had one.
    const bool had = previous && previous->hasAlerts();
    if (!journal.hasAlerts() && !had && !journal.alertsPending)
        co_return true;
    // The id and the flag are copied now because the journal is moved away before they are needed.
    const QString id = journal.id;
    const bool wasPending = journal.alertsPending;
    // A local share of the flag outlives the notifier; reading m_alive after the wait would touch
    // a destroyed object.
    const std::shared_ptr<bool> alive = m_alive;
    const bool ok = co_await syncWithinLimit(std::move(journal));
    if (!*alive)
        co_return ok;
    // Writes only when the stored flag is out of date. A success on a pending plan clears it, and
    // a failure on a plan that was not pending sets it. In the other two cases the flag is already
    // right.
    if (ok == wasPending)
        co_await m_store.setAlertsPending(id, !ok);
    co_return ok;
}

// The result tells whether the alerts were synced, not whether the plan was saved: a failed save
// leaves as an exception from the store call, before any alert is touched. It is also false when
// the notifier is gone after the save.
QCoro::Task<bool> TradingJournalNotifier::addJournal(TradingJournalModel journal)
{
    const std::shared_ptr<bool> alive = m_alive;
    const TradingJournalModel stored = co_await m_store.addJournal(stabilised(journal));
    if (!*alive)
        co_return false;
    const bool ok = co_await syncAlerts(stored, std::nullopt);
    if (*alive)
        reload();
    co_return ok;
}

QCoro::Task<bool> TradingJournalNotifier::updateJournal(TradingJournalModel journal)
{
    const std::shared_ptr<bool> alive = m_alive;
    // Taken before the write and the reload, while the list still holds the earlier version that
    // syncAlerts has to compare with.
    const std::optional<TradingJournalModel> previous = cached(journal.id);
    const TradingJournalModel stored = co_await m_store.updateJournal(stabilised(journal));
    if (!*alive)
        co_return false;
    const bool ok = co_await syncAlerts(stored, previous);
    if (*alive)
        reload();
    // As in addJournal, false can mean that the plan is stored but its alerts are not yet in line.
    co_return ok;
}

QCoro::Task<> TradingJournalNotifier::updateJournalStatus(QString id, JournalStatus status)
{
    const std::shared_ptr<bool> alive = m_alive;
    const std::optional<TradingJournalModel> previous = cached(id);
    TradingJournalModel stored = co_await m_store.updateJournalStatus(id, status);
    if (!*alive)
        co_return;
    // The pending flag is taken from the cached plan, or is false when the id is not in the list.
    // syncAlerts compares its outcome with this flag, so a plan known as pending has the mark
    // cleared when this sync succeeds.
    stored.alertsPending = previous && previous->alertsPending;
    co_await syncAlerts(stored, previous);
    if (*alive)
        reload();
}

QCoro::Task<> TradingJournalNotifier::deleteJournal(QString id)
{
    const std::shared_ptr<bool> alive = m_alive;
    // Needed after the delete to decide whether there are alerts to remove. If the delete throws,
    // neither the alerts nor the list are touched.
    const std::optional<TradingJournalModel> previous = cached(id);
    co_await m_store.deleteJournal(id);
    if (!*alive)
        co_return;
    // A pending plan counts even when it has no alerts now, because an earlier sync that failed
    // may have left some registered.
    if (previous && (previous->hasAlerts() || previous->alertsPending)) {
        // Not waited for: its answer changes nothing here.
        startDetached(m_alerts.remove(id));
    }
    reload();
}

// Takes the list by value, since a reload may replace m_journals while the loop below waits.
QCoro::Task<> TradingJournalNotifier::retryPendingAlerts(QList<TradingJournalModel> journals)
{
    QList<TradingJournalModel> picked;
    for (const TradingJournalModel &journal : journals) {
        if (journal.alertsPending && !m_retried.contains(journal.id)) {
            // Marked before the attempt, so another call made while this one waits does not pick
            // the same plan. The mark stays after a failure too, which keeps a failing plan from
            // being retried after each reload.
            m_retried.insert(journal.id);
            picked.append(journal);
        }
    }
    if (picked.isEmpty())
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    bool any = false;
    for (const TradingJournalModel &journal : picked) {
        // No previous plan is needed: the pending flag alone gets past the early return in
        // syncAlerts. The plans are handled one after another.
        const bool ok = co_await syncAlerts(journal, std::nullopt);
        if (!*alive)
            co_return;
        any = any || ok;
    }
    // When every retry failed, no stored flag has changed and a reload would show the same list.
    if (any)
        reload();
}

// An unknown id gives an invalid QVariant, which QML sees as undefined.
QVariant TradingJournalNotifier::journalValue(const QString &id) const
{
    const auto journal = cached(id);
    return journal ? QVariant::fromValue(*journal) : QVariant();
}

QVariantMap TradingJournalNotifier::detail(const QString &id) const
{
    const auto journal = cached(id);
    // An unknown id gives an empty map, so a caller can tell it from a plan by the absence of its
    // keys.
    return journal ? journalDetail(*journal) : QVariantMap();
}

namespace {

// A command started from QML: its failure is only logged (the list shows
// the stored state after the next reload).
QCoro::Task<> logged(QCoro::Task<> task, QString what)
{
    // The callers drop the task returned here, so an exception that left this coroutine would
    // reach nobody. A QCoro task starts running when it is called, so the command proceeds
    // although no one awaits it.
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        AppLogger::w(what, QString::fromUtf8(error.what()));
    }
}

} // namespace

void TradingJournalNotifier::setStatus(const QString &id, int statusIndex)
{
    // The index comes from QML as a plain int and is checked before the cast. StoppedOut is taken
    // as the highest status, so one added after it would be ignored here and in
    // statusChangeOutcome until both checks are changed.
    if (statusIndex < 0 || statusIndex > int(JournalStatus::StoppedOut))
        return;
    logged(updateJournalStatus(id, JournalStatus(statusIndex)), QStringLiteral("Journal status change failed"));
}

void TradingJournalNotifier::remove(const QString &id)
{
    logged(deleteJournal(id), QStringLiteral("Journal delete failed"));
}

namespace {

// "" when the command succeeds, else the sentence a user may read.
QCoro::Task<QString> outcomeOf(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const JournalException &failure) {
        AppLogger::w(what, failure.message());
        co_return failure.message();
    } catch (const std::exception &error) {
        AppLogger::w(what, QString::fromUtf8(error.what()));
        co_return QString::fromUtf8(error.what());
    }
    // The empty text is what marks success, so a caller tests for emptiness and shows anything
    // else.
    co_return QString();
}

} // namespace

QCoro::Task<QString> TradingJournalNotifier::statusChangeOutcome(QString id, int statusIndex)
{
    if (statusIndex < 0 || statusIndex > int(JournalStatus::StoppedOut))
        co_return QString();
    // Uses the same command as setStatus, but hands the failure text back instead of only logging
    // it.
    const QString outcome = co_await outcomeOf(
        updateJournalStatus(std::move(id), JournalStatus(statusIndex)), QStringLiteral("Journal status change failed"));
    co_return outcome;
}

QCoro::Task<QString> TradingJournalNotifier::deletionOutcome(QString id)
{
    const QString outcome = co_await outcomeOf(deleteJournal(std::move(id)), QStringLiteral("Journal delete failed"));
    co_return outcome;
}

QCoro::QmlTask TradingJournalNotifier::changeStatus(const QString &id, int statusIndex)
{
    // The outcome coroutine takes the id by value, so it has its own copy and does not depend on
    // the caller's reference while it waits.
    return statusChangeOutcome(id, statusIndex);
}

QCoro::QmlTask TradingJournalNotifier::deletePlan(const QString &id)
{
    return deletionOutcome(id);
}

void TradingJournalNotifier::retryPending()
{
    // Hands over the current list; plans that are not pending, or were already tried, are filtered
    // out there.
    logged(retryPendingAlerts(m_journals), QStringLiteral("Journal alert retry failed"));
}

} // namespace tessaron

#include "moc_journalnotifier.cpp"
