/*
 * Keeps a small copy of the signed-in user for the sidebar's footer. Each state change of the user
 * store runs readUser, which reduces the user to three texts, and setUser announces them only if
 * they differ.
 */
#include "desktop/shell/desksidebaraccount.h"

#include "desktop/shell/desksidebar.h"
#include "features/auth/authproviders.h"

namespace tessaron {

QString deskAccountName(const std::optional<DeskAccountUser> &user)
{
    const QString name = user ? user->fullName.trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Your account") : name;
}

DeskSidebarAccount::DeskSidebarAccount(std::shared_ptr<UserNotifier> users, QObject *parent)
    : QObject(parent), m_users(std::move(users))
{
    if (m_users) {
        connect(m_users.get(), &UserNotifier::stateChanged, this, &DeskSidebarAccount::readUser);
        // The connection reports later changes only, so the present user is read once here.
        // Without a store the account starts signed out.
        readUser();
    }
}

DeskSidebarAccount::~DeskSidebarAccount() = default;

QString DeskSidebarAccount::initials() const
{
    // Taken from the displayed name, so without a user the initials are "YA".
    return deskInitials(name());
}

void DeskSidebarAccount::setUser(std::optional<DeskAccountUser> user)
{
    if (user == m_user)
        return;
    m_user = std::move(user);
    // Emitted after the assignment, so that handlers read the new values.
    emit changed();
}

void DeskSidebarAccount::readUser()
{
    const std::optional<UserModel> &user = m_users->user();
    setUser(user ? std::optional<DeskAccountUser>({user->fullName, user->email, user->photoUrl.value_or(QString())})
                 : std::nullopt);
}

const Provider<DeskSidebarAccount> deskSidebarAccountProvider {"deskSidebarAccountProvider",
    [](Ref &ref) { return std::make_shared<DeskSidebarAccount>(ref.watch(userProvider)); },
    ProviderLifetime::KeepAlive};

} // namespace tessaron

#include "moc_desksidebaraccount.cpp"
