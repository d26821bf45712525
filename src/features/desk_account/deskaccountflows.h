#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <qcorotask.h>

namespace tessaron {

// What the account window borrows from the accounts feature: the profile
// edit sheet, the data-deletion request sheet, the devices page and the
// portfolio's classic holdings rebuild. The features fill them in; until they
// do, the window says that the flow is not available yet.
class DeskAccountFlows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from the account window's state")
    // A sheet component (it reads the user through UserWatch) whose root has
    // `property var dialog` and closes it with true once saved.
    Q_PROPERTY(QUrl profileEditSheet READ profileEditSheet NOTIFY changed)
    // A component that closes its `dialog` with true once the request is sent.
    Q_PROPERTY(QUrl dataDeletionSheet READ dataDeletionSheet NOTIFY changed)
    // The registered page that lists the user's devices, pushed as a plain page.
    Q_PROPERTY(QString devicesPage READ devicesPage NOTIFY changed)
public:
    using Sync = std::function<QCoro::Task<>()>;

    using QObject::QObject;

    QUrl profileEditSheet() const { return m_profileEditSheet; }
    QUrl dataDeletionSheet() const { return m_dataDeletionSheet; }
    QString devicesPage() const { return m_devicesPage; }
    void setProfileEditSheet(const QUrl &component);
    void setDataDeletionSheet(const QUrl &component);
    void setDevicesPage(const QString &pageName);
    // Rebuilds the classic portfolio's holdings after a switch to it; none
    // until the portfolio has one.
    const Sync &classicHoldingsSync() const { return m_classicHoldingsSync; }
    void setClassicHoldingsSync(Sync sync) { m_classicHoldingsSync = std::move(sync); }

Q_SIGNALS:
    void changed();

private:
    QUrl m_profileEditSheet;
    QUrl m_dataDeletionSheet;
    QString m_devicesPage;
    Sync m_classicHoldingsSync;
};

} // namespace tessaron
