/*
 * Feeds state names to AppLifecycle and checks which hooks run, in what order, and that a throwing
 * hook is logged without reaching the caller. Recorder turns hook calls into a list of texts, so
 * one comparison covers both the calls and their order.
 */
#include "core/ui/applifecycle.h"

#include "logcapture.h"

#include <gtest/gtest.h>

using tessaron::AppLifecycle;

namespace {
struct Recorder {
    QStringList calls;
    // The lambdas capture this, so the Recorder must outlive the AppLifecycle that holds them and
    // stay where it is.
    AppLifecycle::Hooks hooks()
    {
        return {[this](const QString &s, bool closing) { calls << "bg:" + s + (closing ? ":closing" : ""); },
            [this](const QString &s) { calls << "fg:" + s; }, [this] { calls << "pause"; },
            [this] { calls << "reconnect"; }, [this] { calls << "refresh"; }, [this] { calls << "brightness"; }};
    }
};
} // namespace

TEST(AppLifecycleTest, BackgroundThenResume_PausesThenReconnectsAndRefreshes)
{
    Recorder r;
    AppLifecycle lifecycle(r.hooks());
    lifecycle.handleState("resumed"); // the start itself is not a return
    lifecycle.handleState("inactive");
    lifecycle.handleState("hidden");
    lifecycle.handleState("paused");
    lifecycle.handleState("resumed");
    lifecycle.handleState("detached");
    // "inactive" leaves no entry, while "hidden" and "paused" both pause, so the pause hook has to
    // bear two calls in a row.
    EXPECT_EQ(r.calls,
        (QStringList {
            "bg:hidden", "pause", "bg:paused", "pause", "fg:resumed", "reconnect", "refresh", "bg:detached:closing"}));
}

TEST(AppLifecycleTest, FailingPause_IsLoggedAndSwallowed)
{
    tessaron::test::LogCapture log;
    // Just one hook is set, so handleState() also has to get by without the others.
    AppLifecycle::Hooks hooks;
    hooks.pauseLive = [] { throw std::runtime_error("stream gone"); };
    AppLifecycle lifecycle(hooks);
    EXPECT_NO_THROW(lifecycle.handleState("hidden"));
    EXPECT_EQ(log.errors, QStringList {"main: SSE pause on background failed | stream gone"});
}

TEST(AppLifecycleTest, StateNames)
{
    EXPECT_EQ(AppLifecycle::stateName(Qt::ApplicationActive), "resumed");
    EXPECT_EQ(AppLifecycle::stateName(Qt::ApplicationSuspended), "paused");
    EXPECT_EQ(AppLifecycle::stateName(QWindow::Minimized), "hidden");
}
