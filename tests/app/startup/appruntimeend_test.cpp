/*
 * Checks that destroying a host's window deletes the runtime tied to that host, while the host's
 * engine and messenger still exist.
 */
#include "app/startup/appruntime.h"
#include "core/platform/enginehost.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

class SilentMessenger final : public BinaryMessenger {
public:
    void send(const QString &, const QByteArray &, Reply) override { }
    void setMessageHandler(const QString &, Handler) override { }
};

// A host as the program's: its window goes first when it closes, then the
// engine and the messenger.
class ClosingHost final : public EngineHost {
public:
    QQmlEngine &qmlEngine() override { return *engine; }
    QQuickWindow &window() override { return *view; }
    BinaryMessenger &messenger() override { return channels; }

    SilentMessenger channels;
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    // Members are destroyed in reverse order of declaration: view, then engine, then channels.
    // Moving one of them changes the closing order the host stands for.
    std::unique_ptr<QQuickWindow> view = std::make_unique<QQuickWindow>();
};

} // namespace

TEST(AppRuntimeEndTest, TheRuntimeGoesWithTheHostsWindowBeforeItsEngineAndMessenger)
{
    ClosingHost host;
    QPointer<AppRuntime> runtime = new AppRuntime(host, {});
    AppRuntime::endWithTheHost(runtime);

    // The QPointer turns null as soon as the runtime is deleted. The host still owns its engine
    // and channels here, so the check covers the window's part alone.
    host.view.reset();
    EXPECT_TRUE(runtime.isNull()) << "still there once the window has gone";
}
