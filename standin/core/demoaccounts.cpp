/*
 * Seeds two fixed accounts through AuthService::ensureAccount() and returns what a caller needs to
 * show or use them, without the passwords.
 */
#include "standin/core/demoaccounts.h"

#include "standin/core/authservice.h"

#include <QJsonObject>

namespace tessaron::standin {

namespace {

// Demo credentials of the local stand-in only; they open nothing but a
// stand-in's own data folder on this machine.
constexpr auto DefaultDemoPassword = "demo-pass-123";
constexpr auto DefaultAdminPassword = "admin-pass-123";

// An empty variable counts as unset, so it cannot produce an account with an empty password.
QString setting(const QProcessEnvironment &env, const QString &name, const char *fallback)
{
    const QString value = env.value(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

QList<DemoAccount> seedDemoAccounts(AuthService &auth, const QProcessEnvironment &env)
{
    const Account user = auth.ensureAccount(QStringLiteral("demo@tessaron.app"),
        setting(env, QStringLiteral("TESSARON_STANDIN_DEMO_PASSWORD"), DefaultDemoPassword),
        QStringLiteral("Demo User"), QJsonObject {}, true);
    // The claim set here is what marks the account as an administrator in the service.
    const Account admin = auth.ensureAccount(QStringLiteral("admin@tessaron.app"),
        setting(env, QStringLiteral("TESSARON_STANDIN_ADMIN_PASSWORD"), DefaultAdminPassword),
        QStringLiteral("Admin User"), QJsonObject {{QStringLiteral("admin"), true}}, true);
    // The uids come from the accounts returned above; the admin flags are fixed to match the
    // claims just passed.
    return {
        DemoAccount {user.uid, user.email, user.displayName, false},
        DemoAccount {admin.uid, admin.email, admin.displayName, true},
    };
}

} // namespace tessaron::standin
