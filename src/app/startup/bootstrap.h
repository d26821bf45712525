#pragma once

#include "core/theme/thememode.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace tessaron {

class ProviderContainer;

// The start-up steps, in their fixed order, each written to the start-up
// log. Failures of a step are logged and start-up goes on.
class Bootstrap {
public:
    using RegisterSignIn = std::function<QCoro::Task<>()>;
    using RunApp = std::function<void(ThemeMode savedMode)>;

    // Only the sign-in client id's suffix is ever logged.
    Bootstrap(ProviderContainer &container, RegisterSignIn registerSignIn, QString clientIdSuffix);

    // Completes once the root view has been started by runApp.
    QCoro::Task<> run(RunApp runApp);

private:
    QCoro::Task<> registerWindowsGoogleSignIn();
    QCoro::Task<> initRemoteConfigInBackground();
    void initializeFirebase();
    QCoro::Task<> initializeCrashReporting();

    ProviderContainer &m_container;
    RegisterSignIn m_registerSignIn;
    QString m_clientIdSuffix;
};

} // namespace tessaron
