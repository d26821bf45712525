#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>

namespace tessaron::standin {

class AuthService;

struct DemoAccount {
    QString uid;
    QString email;
    QString displayName;
    bool admin = false;
};

// Creates (or brings back in line) the stand-in's demo accounts: an ordinary
// user and an admin (custom claim admin=true), both with verified e-mail.
// Their passwords are settings: TESSARON_STANDIN_DEMO_PASSWORD and
// TESSARON_STANDIN_ADMIN_PASSWORD, with the defaults documented in
// standin/README.md. An existing account keeps its password.
QList<DemoAccount> seedDemoAccounts(AuthService &auth, const QProcessEnvironment &env);

} // namespace tessaron::standin
