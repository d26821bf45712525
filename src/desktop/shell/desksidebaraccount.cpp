#include "desktop/shell/desksidebaraccount.h"

#include "core/firebase/firebaseproviders.h"
#include "desktop/shell/desksidebar.h"

namespace tessaron {

QString deskAccountName(const std::optional<DeskAccountUser> &user)
{
    const QString name = user ? user->fullName.trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Your account") : name;
}

DeskSidebarAccount::DeskSidebarAccount(std::shared_ptr<FirebaseAuth> auth, QObject *parent)
    : QObject(parent), m_auth(std::move(auth))
{
    if (m_auth) {
        connect(m_auth.get(), &FirebaseAuth::currentUserChanged, this, &DeskSidebarAccount::readAuth);
        readAuth();
    }
}

DeskSidebarAccount::~DeskSidebarAccount() = default;

QString DeskSidebarAccount::initials() const
{
    return deskInitials(name());
}

void DeskSidebarAccount::setUser(std::optional<DeskAccountUser> user)
{
    if (user == m_user)
        return;
    m_user = std::move(user);
    emit changed();
}

void DeskSidebarAccount::readAuth()
{
    const std::optional<FirebaseUser> user = m_auth->currentUser();
    setUser(user ? std::optional<DeskAccountUser>({user->displayName, user->email, user->photoUrl}) : std::nullopt);
}

const Provider<DeskSidebarAccount> deskSidebarAccountProvider {"deskSidebarAccountProvider",
    [](Ref &ref) {
        std::shared_ptr<FirebaseAuth> auth;
        try {
            auth = ref.watch(firebaseAuthProvider);
        } catch (const FirebaseException &) {
            // No authentication client configured: nobody is signed in.
        }
        return std::make_shared<DeskSidebarAccount>(std::move(auth));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
