#include "features/ipo/merosharepagestate.h"

#include "kits/web/websurface.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class RecordingSurface : public WebSurface {
public:
    void load(const QUrl &url) override { loads.append(url); }
    void runScript(const QString &) override { }
    void reload() override { ++reloads; }
    QList<QUrl> loads;
    int reloads = 0;
};

} // namespace

TEST(MeroSharePageState, MainPageReplyError_ShowsTheReplyText_RetryReloadsAndStartClearsIt)
{
    MeroSharePageState state;
    EXPECT_TRUE(state.loading());
    RecordingSurface surface;
    state.setSurface(&surface);
    Q_EMIT surface.loadStarted();
    Q_EMIT surface.httpStatusChanged(503);
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(state.errorText(), "MeroShare is not responding right now. Please try again in a moment.");
    Q_EMIT surface.loadFailed("http", "503");
    EXPECT_EQ(state.errorText(), "MeroShare is not responding right now. Please try again in a moment.")
        << "the reply's text stays";
    state.retry();
    EXPECT_EQ(surface.reloads, 1);
    Q_EMIT surface.loadStarted();
    EXPECT_TRUE(state.loading());
    EXPECT_TRUE(state.errorText().isEmpty());
    Q_EMIT surface.httpStatusChanged(200);
    Q_EMIT surface.loadEnded();
    EXPECT_FALSE(state.loading());
    EXPECT_TRUE(state.errorText().isEmpty());
}

TEST(MeroSharePageState, ConnectionFailure_ShowsTheConnectionText)
{
    MeroSharePageState state;
    RecordingSurface surface;
    state.setSurface(&surface);
    Q_EMIT surface.loadStarted();
    Q_EMIT surface.loadFailed("network", "host unreachable");
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(state.errorText(), "We couldn't open MeroShare right now. Please check your internet and try again.");
}

TEST(MeroSharePageState, RetryBeforeTheViewIsMade_ChangesNothing)
{
    MeroSharePageState state;
    state.retry();
    EXPECT_TRUE(state.loading());
    EXPECT_TRUE(state.errorText().isEmpty());
}
