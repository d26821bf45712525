#pragma once

#include "core/di/providerwatch.h"
#include "market/depository/depositoryproviders.h"
#include "market/vault/credentialsnotifier.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

// The link sheet's submit: the typed login is checked against the
// depository (sign-in, then the account's details) and only then kept in the
// vault. A refused login is never stored.
class DepositoryLinkNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DepositoryLinkWatch")
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    DepositoryLinkNotifier(MeroShareClient &client, CredentialsNotifier &vault, QObject *parent = nullptr);

    bool busy() const { return m_busy; }
    const QString &error() const { return m_error; }

    // Consent given, a 5-character participant code, a username and a
    // password (blanks count) typed.
    Q_INVOKABLE static bool canSubmit(
        bool consent, const QString &dpCode, const QString &username, const QString &password);
    // The nickname trimmed, else the account's name, else "MeroShare".
    static QString labelFor(const QString &nickname, const QString &accountName);

    // True once the login is stored; false when it was refused (the error
    // says why) or a submit is already running.
    QCoro::Task<bool> submit(QString dpCode, QString username, QString password, QString nickname);
    Q_INVOKABLE QCoro::QmlTask submitLogin(
        const QString &dpCode, const QString &username, const QString &password, const QString &nickname);

Q_SIGNALS:
    void changed();

private:
    void setState(bool busy, const QString &error);

    MeroShareClient &m_client;
    CredentialsNotifier &m_vault;
    bool m_busy = false;
    QString m_error;
};

inline const auto depositoryLinkProvider = construct<DepositoryLinkNotifier>(
    "depositoryLinkProvider", ProviderLifetime::AutoDispose, meroShareClientProvider, credentialsProvider);

// QML: DepositoryLinkWatch { id: link } gives link.value.
class DepositoryLinkWatch : public ProviderWatchOf<DepositoryLinkNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DepositoryLinkNotifier *value READ value NOTIFY valueChanged)
public:
    explicit DepositoryLinkWatch(QObject *parent = nullptr) : ProviderWatchOf(depositoryLinkProvider, parent) { }
};

} // namespace tessaron
