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
    // Given the remote configuration's fetch, starts it now or later.
    using StartFetch = std::function<void(std::function<void()> fetch)>;

    // Only the sign-in client id's suffix is ever logged.
    Bootstrap(ProviderContainer &container, RegisterSignIn registerSignIn, QString clientIdSuffix);

    // Completes once the root view has been started by runApp.
    QCoro::Task<> run(RunApp runApp);

    // The remote configuration's fetch loads the network's TLS stack and the
    // system's certificates on the UI thread: the runtime starts it once the
    // first page is drawn. Without this it starts with its log line.
    void setRemoteConfigStart(StartFetch start);

private:
    QCoro::Task<> registerWindowsGoogleSignIn();
    void initRemoteConfigInBackground();
    void initializeFirebase();
    QCoro::Task<> initializeCrashReporting();

    ProviderContainer &m_container;
    RegisterSignIn m_registerSignIn;
    QString m_clientIdSuffix;
    StartFetch m_startRemoteConfig;
};

} // namespace tessaron
