#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QPointer>

#include <qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

class QQuickItem;

namespace tessaron {

class AppLifecycle;
class EngineHost;
class QmlWarmUp;
class ThemeNotifier;

// Everything the application module owns for one run: the provider
// container, the root view and the lifecycle hooks. Created by the module's
// entry; torn down (root view first) when the application quits.
class AppRuntime : public QObject {
    Q_OBJECT
public:
    using PageRegistration = std::function<void(ProviderContainer &)>;

    AppRuntime(EngineHost &host, PageRegistration registerPages);
    ~AppRuntime() override;

    ProviderContainer &container() { return m_container; }

    // The guarded start: logs, bootstrap, root view. Never throws.
    QCoro::Task<> start();
    // Runs work once the application's first frame is drawn (at once when
    // it has been, or when no root view could be made): what the first frame
    // does not show stays off its path.
    void afterFirstFrame(std::function<void()> work);
    // The application is closing: report it, then drop the root view.
    void shutdown();
    // Shuts the runtime down and deletes it when the application quits or the
    // host's window goes, whichever comes first.
    static void endWithTheHost(AppRuntime *runtime);

private:
    void runApp(int savedMode);
    void startRootView();
    void installUiErrorHook();
    void wireSignInState();
    // Runs what waits for the application's first frame, once.
    void runAfterFirstFrame();
    void warmUp();
    void holdWarmUpUntilHome();

    EngineHost &m_host;
    PageRegistration m_registerPages;
    ProviderContainer m_container;
    QPointer<QQuickItem> m_root;
    std::shared_ptr<AppLifecycle> m_lifecycle;
    std::unique_ptr<QmlWarmUp> m_warmUp;
    std::shared_ptr<ProviderSubscription<ThemeNotifier>> m_theme;
    std::vector<std::function<void()>> m_afterFirstFrame;
    bool m_firstFrameShown = false;
};

} // namespace tessaron
