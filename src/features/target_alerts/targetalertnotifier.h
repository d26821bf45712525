#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/target_alerts/targetalertrepository.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <qcorotask.h>

namespace tessaron {

// The levels an edit stores, in the order of the prices: a level already
// there at exactly that price is kept with its triggered state, any other
// price is a new untriggered level.
QList<PriceLevel> mergedLevels(const TargetAlert &alert, const QList<Decimal> &prices);

// The desktop page's status filter: "all", "active" (on, a level still to
// reach), "paused" (off) or "hit" (every level reached); anything else is all.
QList<TargetAlert> filterTargetAlerts(const QList<TargetAlert> &alerts, const QString &status);

// The user's target alerts in the server's order. Every command goes to the
// server first and then reloads the whole list; nothing is changed ahead of
// the server. A failed command throws the repository's error and reloads
// nothing. Overlapping reloads: the newest call wins.
class TargetAlertNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TargetAlertWatch")
    Q_PROPERTY(tessaron::GadgetListModel *alerts READ alertsModel CONSTANT)
    // The stock groups of the mobile page: {symbol, stockName, alerts: [TargetAlert]}.
    Q_PROPERTY(QVariantList groups READ qmlGroups NOTIFY stateChanged)
    // The alerts that pass the status filter, for the desktop table.
    Q_PROPERTY(tessaron::GadgetListModel *shown READ shownModel CONSTANT)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY stateChanged)
public:
    explicit TargetAlertNotifier(TargetAlertRepository &repository, QObject *parent = nullptr);

    QList<TargetAlert> alerts() const { return m_alerts.rows(); }
    GadgetList<TargetAlert> *alertsModel() { return &m_alerts; }
    bool isEmpty() const override { return m_alerts.size() == 0; }
    GadgetList<TargetAlert> *shownModel() { return &m_shown; }
    const QString &status() const { return m_status; }
    void setStatus(const QString &status);

    // Completes once stored and reloaded, whatever the reload's outcome.
    QCoro::Task<> addAlert(QString symbol, QString stockName, TargetAlertType type, QList<Decimal> prices);
    QCoro::Task<> updatePriceLevels(TargetAlert alert, QList<Decimal> prices);
    QCoro::Task<> toggleAlert(TargetAlert alert, bool enabled);
    QCoro::Task<> deleteAlert(QString id);

    // QML: each settles with the failure's sentence, or "" once done.
    // Prices are texts as typed or numbers; the alert is named by its id.
    Q_INVOKABLE QCoro::QmlTask add(
        const QString &symbol, const QString &stockName, const QString &alertType, const QVariantList &prices);
    Q_INVOKABLE QCoro::QmlTask updateLevels(const QString &id, const QVariantList &prices);
    Q_INVOKABLE QCoro::QmlTask toggle(const QString &id, bool enabled);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> afterWrite(QCoro::Task<> write);
    QCoro::Task<QString> sentenceOf(QCoro::Task<> task);
    std::optional<TargetAlert> find(const QString &id) const;
    QVariantList qmlGroups() const;

    TargetAlertRepository &m_repository;
    GadgetList<TargetAlert> m_alerts {&TargetAlert::id};
    GadgetList<TargetAlert> m_shown {&TargetAlert::id};
    QString m_status = QStringLiteral("all");
    LatestCall m_load;
};

// Made with the sign-out step that drops it, so the next account loads its own.
std::shared_ptr<TargetAlertNotifier> makeTargetAlertNotifier(Ref &ref);

inline const Provider<TargetAlertNotifier> targetAlertProvider {
    "targetAlertProvider", makeTargetAlertNotifier, ProviderLifetime::AutoDispose};

// QML: TargetAlertWatch { id: alerts } gives alerts.value, the notifier.
class TargetAlertWatch : public ProviderWatchOf<TargetAlertNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TargetAlertNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TargetAlertWatch(QObject *parent = nullptr) : ProviderWatchOf(targetAlertProvider, parent) { }
};

} // namespace tessaron
