// The target alerts' QML tests run over an in-memory alert store:
//   import Tessaron.TargetAlertsTesting
//   TargetAlertsFixture.reset("" | "empty" | "failing")
//   TargetAlertsFixture.posts      // bodies posted, as JSON texts, in order
//   TargetAlertsFixture.deleted    // ids deleted, in order
#include "features/target_alerts/targetalertnotifier.h"
#include "features/target_alerts/targetalertrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QtQml/qqml.h>

#include <stdexcept>

namespace tessaron {

namespace {

// Builds one stored alert from literals. The name is read as UTF-8 while id and symbol are read as
// Latin-1, so only the name may hold characters beyond ASCII here. Levels keep the order given,
// and their third field stays unset.
TargetAlert fixtureAlert(const char *id, const char *symbol, const char *name, TargetAlertType type,
    QList<std::pair<int, bool>> levels, bool enabled = true)
{
    TargetAlert alert;
    alert.id = QString::fromLatin1(id);
    alert.symbol = QString::fromLatin1(symbol);
    alert.stockName = QString::fromUtf8(name);
    alert.alertType = type;
    alert.enabled = enabled;
    for (const auto &[price, triggered] : levels)
        alert.priceLevels.append({Decimal::fromInt(price), triggered, std::nullopt});
    return alert;
}

// Keeps alerts as the server would: a post with a known symbol and type
// replaces that alert's levels and switch.
class StoredAlerts final : public TargetAlertRepository {
public:
    QCoro::Task<QList<TargetAlert>> getTargetAlerts() override
    {
        // The co_return below makes this a coroutine, so the exception is kept in the task and
        // comes out where the caller awaits it, not at the call itself.
        if (mode == QLatin1String("failing"))
            throw std::runtime_error("Failed to fetch target alerts: down");
        QList<TargetAlert> listed = alerts; // a copy: the store keeps its own
        co_return listed;
    }
    QCoro::Task<QString> addTargetAlert(TargetAlert alert) override { co_return store(std::move(alert)); }
    QCoro::Task<> updateTargetAlert(TargetAlert alert) override
    {
        store(std::move(alert));
        co_return;
    }
    QCoro::Task<> toggleAlert(TargetAlert alert, bool enabled) override
    {
        // A toggle goes through store like any other write, so it leaves a full body in posts and
        // finds its alert by symbol and type, not by id.
        store(alert.withEnabled(enabled));
        co_return;
    }
    QCoro::Task<> deleteTargetAlert(QString id) override
    {
        // The id is noted before the removal and whether or not an alert has it, so deleted lists
        // requests rather than successes.
        deleted.append(id);
        alerts.removeIf([&id](const TargetAlert &a) { return a.id == id; });
        co_return;
    }

    QString store(TargetAlert alert)
    {
        // Recorded before the failure check: a refused write still shows up in posts, while alerts
        // stays as it was.
        posts.append(QString::fromUtf8(QJsonDocument(body(alert)).toJson(QJsonDocument::Compact)));
        if (failWrites)
            throw std::runtime_error("Failed to add target alert: {}");
        for (TargetAlert &kept : alerts) {
            // The incoming id and name are ignored on a match. Posting a NABIL target alert
            // changes the levels of "1" and returns "1"; the NABIL stoploss alert "3" is left
            // alone.
            if (kept.symbol == alert.symbol && kept.alertType == alert.alertType) {
                kept.priceLevels = alert.priceLevels;
                kept.enabled = alert.enabled;
                return kept.id;
            }
        }
        // With the four default alerts in place, the next unmatched post becomes "new-5".
        alert.id = QStringLiteral("new-%1").arg(alerts.size() + 1);
        alerts.append(alert);
        return alert.id;
    }

    void reset(const QString &to)
    {
        mode = to;
        posts.clear();
        deleted.clear();
        failWrites = false;
        alerts.clear();
        // Only the empty mode fills the list, so "empty" and "failing" both leave it bare;
        // "failing" differs only in that listing throws. The rows hold unsorted and mixed
        // triggered levels, a switched-off alert, one symbol under two names and an alert without
        // levels.
        if (mode.isEmpty()) {
            alerts = {fixtureAlert("1", "NABIL", "Nabil Bank <b>Limited</b>", TargetAlertType::target,
                          {{1300, false}, {1200, true}, {1250, true}}),
                fixtureAlert("2", "HBL", "Himalayan Bank", TargetAlertType::stoploss,
                    {{900, false}, {950, false}, {1000, false}}, false),
                fixtureAlert("3", "NABIL", "Nabil renamed", TargetAlertType::stoploss, {{1000, false}}),
                fixtureAlert("4", "NICA", "NIC Asia", TargetAlertType::target, {})};
        }
    }

    QList<TargetAlert> alerts;
    QStringList posts;
    QStringList deleted;
    QString mode;
    bool failWrites = false;
};

// The properties have no NOTIFY signal, so a QML binding does not follow them; a test has to read
// them again after each action.
class TargetAlertsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList posts READ posts)
    Q_PROPERTY(QStringList deleted READ deleted)
    Q_PROPERTY(bool failWrites READ failWrites WRITE setFailWrites)
public:
    static TargetAlertsFixture &instance()
    {
        static TargetAlertsFixture fixture;
        return fixture;
    }
    QStringList posts() const { return store->posts; }
    QStringList deleted() const { return store->deleted; }
    bool failWrites() const { return store->failWrites; }
    void setFailWrites(bool fail) { store->failWrites = fail; }
    Q_INVOKABLE void reset(const QString &mode) { store->reset(mode); }

    // The container is handed this same pointer, so reset must empty the store in place; a new
    // store here would leave the container on the old one.
    std::shared_ptr<StoredAlerts> store = std::make_shared<StoredAlerts>();
};

const test::QmlTestOverride targetAlerts("features/target_alerts", [](ProviderContainer &container) {
    TargetAlertsFixture &fixture = TargetAlertsFixture::instance();
    fixture.reset(QString());
    container.overrideWithValue<TargetAlertRepository>(targetAlertRepositoryProvider, fixture.store);
    // A static local, so the type is registered once per process however often this function runs.
    // The registered object is itself static and so outlives the engines that use it.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.TargetAlertsTesting", 1, 0, "TargetAlertsFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "targetalerts_qmltest.moc"
