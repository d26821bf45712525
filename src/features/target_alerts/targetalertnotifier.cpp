/*
 * Keeps the list of alerts in step with the server and carries the user's commands to it. A
 * command from QML is turned into typed values, sent through the repository and, once stored,
 * followed by a full reload in afterWrite. load fills m_alerts, and m_shown is derived from it by
 * the status filter, so the two must be set in that order. Errors travel as exceptions through the
 * tasks until sentenceOf turns them into text for QML.
 */
#include "features/target_alerts/targetalertnotifier.h"

#include "core/errors/appexception.h"
#include "features/auth/signout.h"

namespace tessaron {

namespace {

// The sign-out routine's step that drops the alerts, chained once per
// container onto whatever steps are there already.
struct TargetAlertSignOutLink { };
// KeepAlive is what holds the chaining to once: the alerts' own provider is AutoDispose and may be
// made many times, and each making reads this one.
const Provider<TargetAlertSignOutLink> targetAlertSignOutLinkProvider {"targetAlertSignOutLinkProvider",
    [](Ref &ref) {
        invalidateOnSignOut(ref, [](ProviderContainer &container) { container.invalidate(targetAlertProvider); });
        return std::make_shared<TargetAlertSignOutLink>();
    },
    ProviderLifetime::KeepAlive};

std::optional<Decimal> targetPriceOf(const QVariant &value)
{
    // Text is parsed directly and so keeps its exact decimals; other values go through a double. A
    // value that can't be converted gives no price.
    if (value.typeId() == QMetaType::QString)
        return Decimal::fromString(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? Decimal::fromDouble(number) : std::nullopt;
}

// The first price that doesn't read throws, before anything is sent to the server.
QList<Decimal> targetPricesOf(const QVariantList &values)
{
    QList<Decimal> prices;
    for (const QVariant &value : values) {
        const auto price = targetPriceOf(value);
        if (!price)
            throw std::invalid_argument("Invalid price");
        prices.append(*price);
    }
    return prices;
}

} // namespace

QList<PriceLevel> mergedLevels(const TargetAlert &alert, const QList<Decimal> &prices)
{
    QList<PriceLevel> levels;
    for (const Decimal price : prices) {
        // The prices decide both content and order. With levels 100 (triggered) and 110, the
        // prices 110 and 120 keep 110 as it is, add 120 untriggered and drop 100.
        const auto kept = std::find_if(alert.priceLevels.begin(), alert.priceLevels.end(),
            [price](const PriceLevel &level) { return level.price == price; });
        levels.append(kept != alert.priceLevels.end() ? *kept : PriceLevel {price, false, std::nullopt});
    }
    return levels;
}

QList<TargetAlert> filterTargetAlerts(const QList<TargetAlert> &alerts, const QString &status)
{
    QList<TargetAlert> shown;
    for (const TargetAlert &alert : alerts) {
        // The groups can overlap: an alert that is off with all its levels reached is both
        // "paused" and "hit". One that is on but has no levels is "active", since allTriggered is
        // false for it.
        const bool passes = status == u"active" ? alert.enabled && !alert.allTriggered()
            : status == u"paused"               ? !alert.enabled
            : status == u"hit"                  ? alert.allTriggered()
                                                : true;
        if (passes)
            shown.append(alert);
    }
    return shown;
}

std::shared_ptr<TargetAlertNotifier> makeTargetAlertNotifier(Ref &ref)
{
    // Read for its effect; the value isn't needed. It puts the sign-out step in place before there
    // are any alerts to drop.
    ref.read(targetAlertSignOutLinkProvider);
    return detail::makeKeeping<TargetAlertNotifier>(
        Injected<TargetAlertRepository>(ref.watch(targetAlertRepositoryProvider)));
}

TargetAlertNotifier::TargetAlertNotifier(TargetAlertRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

QCoro::Task<> TargetAlertNotifier::load()
{
    auto result = co_await m_load.run(this, m_repository.getTargetAlerts());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    // A failed load leaves the rows of both lists as they were; finish is handed the result either
    // way.
    if (result->ok()) {
        m_alerts.setRows(result->value());
        m_shown.setRows(filterTargetAlerts(m_alerts.rows(), m_status));
    }
    finish(*result);
}

void TargetAlertNotifier::setStatus(const QString &status)
{
    // Setting the same status again must not reset the list, which would send the view back to its
    // first row.
    if (status == m_status)
        return;
    m_status = status;
    // Another status's alerts are a new list, put in whole so a view starts
    // at its first row; a reload under the same status is diffed.
    m_shown.resetRows(filterTargetAlerts(m_alerts.rows(), m_status));
    notify();
}

QCoro::Task<> TargetAlertNotifier::afterWrite(QCoro::Task<> write)
{
    // Its own guard: a newer command must not swallow this one's failure.
    LatestCall guard;
    auto result = co_await guard.run(this, std::move(write));
    if (!result)
        co_return; // the notifier is gone: its reload would touch nothing
    // A failed write leaves here, before the loading state is set, so the list and its state stay
    // untouched.
    if (!result->ok())
        std::rethrow_exception(result->failure());
    setLoading(true);
    co_await load();
}

QCoro::Task<> TargetAlertNotifier::addAlert(
    QString symbol, QString stockName, TargetAlertType type, QList<Decimal> prices)
{
    // The id and the dates stay empty and enabled keeps its default, true.
    TargetAlert alert;
    alert.symbol = std::move(symbol);
    alert.stockName = std::move(stockName);
    alert.alertType = type;
    for (const Decimal price : prices)
        alert.priceLevels.append({price, false, std::nullopt});
    // Wraps the repository call so that its result is dropped and afterWrite gets a plain task.
    // The lambda captures nothing and takes the alert by value, so the alert lives in the
    // coroutine for as long as the call runs.
    auto store = [](TargetAlertRepository &repository, TargetAlert alert) -> QCoro::Task<> {
        co_await repository.addTargetAlert(std::move(alert)); // the id is read afresh with the list
    };
    co_await afterWrite(store(m_repository, std::move(alert)));
}

QCoro::Task<> TargetAlertNotifier::updatePriceLevels(TargetAlert alert, QList<Decimal> prices)
{
    // The triggered states come from the alert passed in, not from the current list, so the caller
    // should pass a fresh one.
    co_await afterWrite(m_repository.updateTargetAlert(alert.withLevels(mergedLevels(alert, prices))));
}

QCoro::Task<> TargetAlertNotifier::toggleAlert(TargetAlert alert, bool enabled)
{
    co_await afterWrite(m_repository.toggleAlert(std::move(alert), enabled));
}

QCoro::Task<> TargetAlertNotifier::deleteAlert(QString id)
{
    co_await afterWrite(m_repository.deleteTargetAlert(std::move(id)));
}

std::optional<TargetAlert> TargetAlertNotifier::find(const QString &id) const
{
    // Searches the full list and not m_shown, so an alert hidden by the filter can still be
    // changed. The result is a copy that a later reload doesn't affect.
    for (const TargetAlert &alert : m_alerts.rows()) {
        if (alert.id == id)
            return alert;
    }
    return std::nullopt;
}

QCoro::Task<QString> TargetAlertNotifier::sentenceOf(QCoro::Task<> task)
{
    std::exception_ptr failure;
    try {
        // Catches what the task throws at any point, including the argument errors thrown in the
        // lambdas below, so that QML gets a sentence and not an exception.
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failure ? safeErrorMessage(failure) : QString();
}

QCoro::QmlTask TargetAlertNotifier::add(
    const QString &symbol, const QString &stockName, const QString &alertType, const QVariantList &prices)
{
    // The arguments are copied into the coroutine because the references may be gone once it
    // suspends. The checks sit inside it so that their exceptions end up in the task that
    // sentenceOf awaits.
    auto run = [](TargetAlertNotifier *self, QString symbol, QString stockName, QString wire,
                   QVariantList prices) -> QCoro::Task<> {
        const auto type = targetAlertTypeFromWire(wire);
        if (!type)
            throw std::invalid_argument("Unknown alert type");
        co_await self->addAlert(std::move(symbol), std::move(stockName), *type, targetPricesOf(prices));
    };
    return sentenceOf(run(this, symbol, stockName, alertType, prices));
}

QCoro::QmlTask TargetAlertNotifier::updateLevels(const QString &id, const QVariantList &prices)
{
    auto run = [](TargetAlertNotifier *self, std::optional<TargetAlert> alert, QVariantList prices) -> QCoro::Task<> {
        if (!alert)
            throw std::invalid_argument("The alert is no longer listed");
        co_await self->updatePriceLevels(*alert, targetPricesOf(prices));
    };
    // The alert is looked up at the time of the call; if it isn't listed, the coroutine throws and
    // nothing is sent.
    return sentenceOf(run(this, find(id), prices));
}

QCoro::QmlTask TargetAlertNotifier::toggle(const QString &id, bool enabled)
{
    auto run = [](TargetAlertNotifier *self, std::optional<TargetAlert> alert, bool enabled) -> QCoro::Task<> {
        if (!alert)
            throw std::invalid_argument("The alert is no longer listed");
        co_await self->toggleAlert(*alert, enabled);
    };
    return sentenceOf(run(this, find(id), enabled));
}

QCoro::QmlTask TargetAlertNotifier::remove(const QString &id)
{
    // No lookup here: the id goes to the server even if the alert is not in the list.
    return sentenceOf(deleteAlert(id));
}

QVariantList TargetAlertNotifier::qmlGroups() const
{
    QVariantList out;
    // Groups come from the full list, so the status filter has no effect on them.
    for (const TargetAlertGroup &group : groupTargetAlerts(m_alerts.rows())) {
        QVariantList alerts;
        for (const TargetAlert &alert : group.alerts)
            alerts.append(QVariant::fromValue(alert));
        out.append(QVariantMap {{QStringLiteral("symbol"), group.symbol},
            {QStringLiteral("stockName"), group.stockName}, {QStringLiteral("alerts"), alerts}});
    }
    return out;
}

} // namespace tessaron

#include "moc_targetalertnotifier.cpp"
