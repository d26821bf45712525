#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

class UserNotifier;

// What the sidebar's account footer shows of the signed-in user.
struct DeskAccountUser {
    QString fullName;
    QString email;
    QString photoUrl;

    bool operator==(const DeskAccountUser &) const = default;
};

// The user's trimmed full name, or "Your account" without a user or a name.
QString deskAccountName(const std::optional<DeskAccountUser> &user);

// The signed-in user as the account footer reads it, following the user
// store; `changed` comes only when the record changes.
class DeskSidebarAccount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account is the run's; read it with DeskSidebarAccountWatch")
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
public:
    explicit DeskSidebarAccount(std::shared_ptr<UserNotifier> users = {}, QObject *parent = nullptr);
    ~DeskSidebarAccount() override;

    bool signedIn() const { return m_user.has_value(); }
    QString name() const { return deskAccountName(m_user); }
    QString email() const { return m_user ? m_user->email : QString(); }
    QString photoUrl() const { return m_user ? m_user->photoUrl : QString(); }
    QString initials() const;

    void setUser(std::optional<DeskAccountUser> user);

Q_SIGNALS:
    void changed();

private:
    void readUser();

    std::shared_ptr<UserNotifier> m_users;
    std::optional<DeskAccountUser> m_user;
};

// The account of the run, over the user store.
extern const Provider<DeskSidebarAccount> deskSidebarAccountProvider;

// QML: DeskSidebarAccountWatch { id: account } gives account.value.
class DeskSidebarAccountWatch : public ProviderWatchOf<DeskSidebarAccount> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskSidebarAccount *value READ value NOTIFY valueChanged)
public:
    explicit DeskSidebarAccountWatch(QObject *parent = nullptr)
        : ProviderWatchOf(deskSidebarAccountProvider, parent) { }
};

} // namespace tessaron
