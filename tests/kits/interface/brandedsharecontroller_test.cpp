/*
 * Follows BrandedShareController from the pre-render through the cache and the share sheet to the
 * deletion of the image. Time stands still until a test advances the clock, and a render stays
 * pending until the test answers or fails it by its number, so each in-between state can be held
 * and examined. The usual order is makeScope(), then prewarm() or share(), then the renderer's
 * answer, then a wait for the result. The temporary folder shows which images are left. Which
 * scope is active is shared by all controllers, so the tests that create several depend on the
 * order of creation.
 */
#include "kits/interface/brandedsharecontroller.h"

#include "asynctesting.h"
#include "brandedsharefakes.h"
#include "fakeclock.h"
#include "logcapture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class BrandedShareControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<BrandedShareController> makeScope(const QString &symbol = QStringLiteral("NEPSE"))
    {
        return makeScope(renderer, symbol);
    }
    // Takes the renderer as an argument, so that a test can use one that fails; the shorter form
    // above passes the fixture's.
    std::unique_ptr<BrandedShareController> makeScope(
        ShareImageRenderer &with, const QString &symbol = QStringLiteral("NEPSE"))
    {
        auto scope = std::make_unique<BrandedShareController>(
            BrandedShareController::Dependencies {clock, sheet, with, folder.path()});
        scope->setBrandName(QStringLiteral("Tessaron"));
        scope->setSymbol(symbol);
        scope->setShareText(QStringLiteral("My portfolio on Tessaron"));
        // Nothing is rendered yet: the scope must first be reported as visible enough, and then
        // the delay must pass.
        scope->setPrewarm(true);
        return scope;
    }

    // Shows the scope and lets its pre-render start.
    void prewarm(BrandedShareController &scope)
    {
        // The report has to come first, since it starts the delay. Time advanced before it would
        // not count.
        scope.reportVisibility(1.0);
        clock.advance(BrandedShareController::prewarmDelay);
    }

    // Lists files of whatever name, so an image left behind is found even when no scope remembers
    // it.
    QStringList images() const { return QDir(folder.path()).entryList(QDir::Files); }

    // The scopes are locals of the tests, so they are gone before the folder, clock, renderer and
    // sheet they work with.
    QTemporaryDir folder;
    test::FakeClock clock;
    test::HeldShareRenderer renderer;
    test::RecordingShareSheet sheet;
};

TEST_F(BrandedShareControllerTest, ASecondTapDuringAShareDoesNothing)
{
    auto scope = makeScope();
    QSignalSpy busy(scope.get(), &BrandedShareController::busyChanged);
    // The share runs up to its pending render before the next line, so the second call finds the
    // scope already busy.
    QCoro::Task<> first = scope->share();
    QCoro::Task<> second = scope->share();
    // The second share must end while the first is still held by the renderer, which is why it is
    // waited for before any answer is given.
    test::waitFor(second, 1s);
    EXPECT_TRUE(scope->busy());
    EXPECT_EQ(renderer.calls.count(), 1);

    renderer.answer(0);
    test::waitFor(first);
    EXPECT_EQ(sheet.calls.size(), 1u);
    EXPECT_EQ(renderer.calls.count(), 1);
    EXPECT_FALSE(scope->busy());
    // One change to busy and one back. A second tap that touched the state would add to the count.
    EXPECT_EQ(busy.count(), 2);
}

TEST_F(BrandedShareControllerTest, AShareDuringAPreRenderWaitsForThatRender)
{
    auto scope = makeScope();
    prewarm(*scope);
    ASSERT_EQ(renderer.calls.count(), 1);

    QCoro::Task<> sharing = scope->share();
    // The share joins the render under way, so the single answer below serves both the pre-render
    // and the share.
    EXPECT_EQ(renderer.calls.count(), 1);
    renderer.answer(0);
    test::waitFor(sharing);
    ASSERT_EQ(sheet.calls.size(), 1u);
    EXPECT_TRUE(sheet.calls[0].fileExisted);
    EXPECT_EQ(renderer.calls.count(), 1);
}

TEST_F(BrandedShareControllerTest, PreRendersOnlyAfterBeingVisibleForAWhile)
{
    auto scope = makeScope();
    scope->reportVisibility(0.4);
    clock.advance(1s);
    EXPECT_EQ(renderer.calls.count(), 0) << "less than half visible";

    // Exactly half visible is enough. The delay is 250 ms, so 249 ms render nothing and the next
    // one does.
    scope->reportVisibility(0.5);
    clock.advance(249ms);
    EXPECT_EQ(renderer.calls.count(), 0);
    clock.advance(1ms);
    ASSERT_EQ(renderer.calls.count(), 1);
    renderer.answer(0);
    // The image is written to disk after the answer, so the cached path appears a little later.
    test::waitOrFail([&] { return !scope->cachedFile().isEmpty(); });

    scope->reportVisibility(1.0);
    clock.advance(1s);
    EXPECT_EQ(renderer.calls.count(), 1) << "a cached image is not rendered again";

    auto quiet = makeScope();
    quiet->setPrewarm(false);
    quiet->reportVisibility(1.0);
    clock.advance(1s);
    EXPECT_EQ(renderer.calls.count(), 1) << "pre-rendering switched off";
}

TEST_F(BrandedShareControllerTest, AContentChangeDuringAPreRenderKeepsItsImageOut)
{
    auto scope = makeScope();
    scope->setContentKey(QStringLiteral("week"));
    prewarm(*scope);
    // The key changes while the render is pending, so the picture that arrives next still shows
    // "week" and must not be kept for "month".
    scope->setContentKey(QStringLiteral("month"));
    renderer.answer(0);
    test::waitOrFail([&] { return images().isEmpty(); }, 5s);
    EXPECT_TRUE(scope->cachedFile().isEmpty());

    QCoro::Task<> sharing = scope->share();
    // Renders are numbered from 0 in the order they were asked for: 0 was the outdated pre-render
    // and 1 is the one this share asked for.
    ASSERT_EQ(renderer.calls.count(), 2) << "the share renders again";
    renderer.answer(1);
    test::waitFor(sharing);
    EXPECT_EQ(sheet.calls.size(), 1u);
}

TEST_F(BrandedShareControllerTest, AnEqualContentKeyKeepsTheImage)
{
    auto scope = makeScope();
    scope->setContentKey(QVariantList {QStringLiteral("NABIL"), 3});
    prewarm(*scope);
    renderer.answer(0);
    test::waitOrFail([&] { return !scope->cachedFile().isEmpty(); });
    // A new list with equal contents, not the same object. The keys are compared by value, so a
    // QML binding that builds its key afresh does not throw the image away.
    scope->setContentKey(QVariantList {QStringLiteral("NABIL"), 3});
    EXPECT_FALSE(scope->cachedFile().isEmpty());
}

TEST_F(BrandedShareControllerTest, ACachedImageDeletedFromDiskIsRenderedAgain)
{
    auto scope = makeScope();
    prewarm(*scope);
    renderer.answer(0);
    test::waitOrFail([&] { return !scope->cachedFile().isEmpty(); });
    const QString cached = scope->cachedFile();
    // The file goes without the scope being told, so share() has to look at the disk and not rely
    // on the path it remembers.
    ASSERT_TRUE(QFile::remove(cached));

    QCoro::Task<> sharing = scope->share();
    ASSERT_EQ(renderer.calls.count(), 2);
    renderer.answer(1);
    test::waitFor(sharing);
    ASSERT_EQ(sheet.calls.size(), 1u);
    EXPECT_TRUE(sheet.calls[0].fileExisted);
}

TEST_F(BrandedShareControllerTest, ACachedImageIsSharedWithoutRendering)
{
    auto scope = makeScope();
    prewarm(*scope);
    renderer.answer(0);
    test::waitOrFail([&] { return !scope->cachedFile().isEmpty(); });
    const QString cached = scope->cachedFile();

    test::waitFor(scope->share(QRectF(10, 20, 30, 40)));
    EXPECT_EQ(renderer.calls.count(), 1);
    ASSERT_EQ(sheet.calls.size(), 1u);
    const auto &call = sheet.calls[0];
    // The cached file itself is handed over, not a copy, and it must still exist when the sheet
    // gets it.
    EXPECT_EQ(call.files, QStringList {cached});
    EXPECT_EQ(call.mimeType, "image/png");
    EXPECT_EQ(call.text, "My portfolio on Tessaron");
    EXPECT_EQ(call.origin, QRectF(10, 20, 30, 40));
    EXPECT_TRUE(call.fileExisted);
}

TEST_F(BrandedShareControllerTest, TheSubjectNamesTheSymbolOrTheBrand)
{
    // Without a symbol the brand name takes its place, which puts it on both sides of the dash.
    // The dash is not a Latin-1 character, so these texts are read as UTF-8.
    const struct {
        const char *symbol;
        const char *subject;
    } cases[] = {
        {"NEPSE", "NEPSE — Tessaron"},
        {"", "Tessaron — Tessaron"},
        {"Banking Sub-Index", "Banking Sub-Index — Tessaron"},
    };
    for (const auto &c : cases) {
        auto scope = makeScope(QString::fromUtf8(c.symbol));
        QCoro::Task<> sharing = scope->share();
        // The renderer serves all rounds, so the number of the current render grows; last() names
        // the newest.
        renderer.answer(renderer.calls.last());
        test::waitFor(sharing);
        EXPECT_EQ(sheet.calls.back().subject, QString::fromUtf8(c.subject)) << c.symbol;
    }
}

TEST_F(BrandedShareControllerTest, AFailedShareIsLoggedAndReportedAndEndsTheBusyState)
{
    // The first round fails in the renderer, before there is an image. The second fails in the
    // sheet, when the image is already on disk and has to be cleaned up.
    for (const bool sheetFails : {false, true}) {
        test::LogCapture log;
        auto scope = makeScope();
        QSignalSpy snackBar(scope.get(), &BrandedShareController::errorSnackBar);
        sheet.failing = sheetFails;
        QCoro::Task<> sharing = scope->share();
        if (sheetFails)
            renderer.answer(renderer.calls.last());
        else
            renderer.calls.fail(renderer.calls.last(), std::runtime_error("no window"));
        // The share ends normally although its work failed: the error goes to the log and the
        // snack bar, not to the caller.
        test::waitFor(sharing);

        EXPECT_EQ(log.count(QStringLiteral("BrandedShareScope: capture/share failed"), AppLogger::Level::Error), 1)
            << log.lines.join(u'\n').toStdString();
        ASSERT_EQ(snackBar.count(), 1);
        EXPECT_EQ(snackBar[0][0].toString(), "Could not create the image. Please retry.");
        EXPECT_FALSE(scope->busy());
        // The image goes with the share's last hold on it, which a loaded
        // machine may release a moment after the share ends.
        EXPECT_TRUE(test::waitUntil([&] { return images().isEmpty(); }, 5s)) << "sheetFails " << sheetFails;
    }
}

TEST_F(BrandedShareControllerTest, AFailedPreRenderIsOnlyLogged)
{
    test::LogCapture log;
    auto scope = makeScope();
    QSignalSpy snackBar(scope.get(), &BrandedShareController::errorSnackBar);
    prewarm(*scope);
    renderer.calls.fail(0, std::runtime_error("no window"));
    // A pre-render gives the test no task to wait for, so the logged error tells that it has
    // ended.
    test::waitOrFail([&] { return !log.errors.isEmpty(); });
    EXPECT_EQ(log.withPrefix(QStringLiteral("BrandedShareScope: pre-render failed (non-fatal)")).size(), 1);
    EXPECT_EQ(snackBar.count(), 0);
    EXPECT_FALSE(scope->busy());

    // The failed render must not be remembered as still under way, or this share would wait for it
    // and not start one of its own.
    QCoro::Task<> sharing = scope->share();
    EXPECT_EQ(renderer.calls.count(), 2) << "the share renders again";
    renderer.answer(1);
    test::waitFor(sharing);
}

// A render that fails at once ends before the capture is remembered as in
// flight; it is reported like any other failure and the next try renders again.
TEST_F(BrandedShareControllerTest, ARenderThatFailsAtOnceIsReportedAndTriedAgain)
{
    const struct {
        const char *how;
        bool sharing;
        const char *log;
    } cases[] = {
        {"pre-render", false, "BrandedShareScope: pre-render failed (non-fatal)"},
        {"share", true, "BrandedShareScope: capture/share failed"},
    };
    for (const auto &c : cases) {
        test::LogCapture log;
        test::ThrowingShareRenderer throwing;
        auto scope = makeScope(throwing);
        QSignalSpy snackBar(scope.get(), &BrandedShareController::errorSnackBar);
        // The second attempt is the one that counts: it renders again only if the first left no
        // trace of itself.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            if (c.sharing) {
                test::waitFor(scope->share());
            } else {
                // Reporting the scope visible again starts a new delay, since the failed attempt
                // left no cached image.
                scope->reportVisibility(1.0);
                clock.advance(BrandedShareController::prewarmDelay);
                test::waitOrFail([&] { return log.errors.size() == attempt; });
            }
            EXPECT_EQ(throwing.calls, attempt) << c.how;
        }
        EXPECT_EQ(log.count(QString::fromUtf8(c.log), AppLogger::Level::Error), 2)
            << c.how << '\n'
            << log.lines.join(u'\n').toStdString();
        // Two failed shares tell the user twice, two failed pre-renders not at all.
        EXPECT_EQ(snackBar.count(), c.sharing ? 2 : 0) << c.how;
        EXPECT_FALSE(scope->busy()) << c.how;
        EXPECT_TRUE(scope->cachedFile().isEmpty()) << c.how;
        EXPECT_TRUE(images().isEmpty()) << c.how;
    }
}

TEST_F(BrandedShareControllerTest, AfterAShareTheActiveScopePreRendersAgainSoon)
{
    auto scope = makeScope();
    scope->setPrewarm(false); // regardless of the switch
    QCoro::Task<> sharing = scope->share();
    renderer.answer(0);
    test::waitFor(sharing);
    // The shared image is not kept as the cache, so a quick next share depends on the new
    // pre-render.
    EXPECT_TRUE(scope->cachedFile().isEmpty());

    // This delay is 300 ms: nothing happens after 299, and the next millisecond starts the render.
    // The scope was not reported visible here; it is active as the newest one.
    clock.advance(299ms);
    EXPECT_EQ(renderer.calls.count(), 1);
    clock.advance(1ms);
    EXPECT_EQ(renderer.calls.waiting(), 1) << "the pre-render runs on when the test ends";
}

TEST_F(BrandedShareControllerTest, TheActiveScopeIsTheNewestOrTheLastSeen)
{
    auto first = makeScope();
    EXPECT_EQ(BrandedShareController::activeScope(), first.get());
    auto second = makeScope();
    EXPECT_TRUE(second->isActive());
    EXPECT_FALSE(first->isActive());

    first->reportVisibility(0.8);
    EXPECT_TRUE(first->isActive());
    second->reportVisibility(0.2);
    EXPECT_TRUE(first->isActive()) << "an inactive scope going out of sight changes nothing";
    // When the active scope goes out of sight, no other one takes its place, although second still
    // exists.
    first->reportVisibility(0.1);
    EXPECT_EQ(BrandedShareController::activeScope(), nullptr);

    second->reportVisibility(1.0);
    // A destroyed scope has to withdraw itself, or activeScope() would return a dangling pointer.
    second.reset();
    EXPECT_EQ(BrandedShareController::activeScope(), nullptr);
}

// Share images are deleted once nothing needs them: the temporary folder
// does not fill up with one image per share.
TEST_F(BrandedShareControllerTest, ASharedImageIsDeletedWhenTheShareEnds)
{
    auto scope = makeScope();
    sheet.holdOpen = true;
    QCoro::Task<> sharing = scope->share();
    renderer.answer(0);
    // The image must exist for as long as the sheet is open, because the receiving program may
    // read it only then.
    test::waitOrFail([&] { return sheet.open.count() == 1; });
    EXPECT_EQ(images().size(), 1) << "kept while the sheet is open";

    sheet.open.answer(0);
    test::waitFor(sharing);
    EXPECT_TRUE(images().isEmpty());
}

TEST_F(BrandedShareControllerTest, ADroppedCachedImageIsDeleted)
{
    // Each function gets the owning pointer by reference, as the last case destroys the scope
    // through it.
    const struct {
        const char *how;
        std::function<void(std::unique_ptr<BrandedShareController> &)> drop;
    } cases[] = {
        {"content change", [](auto &scope) { scope->setContentKey(QStringLiteral("other")); }},
        {"out of sight", [](auto &scope) { scope->reportVisibility(0.0); }},
        {"scope gone", [](auto &scope) { scope.reset(); }},
    };
    for (const auto &c : cases) {
        auto scope = makeScope();
        prewarm(*scope);
        renderer.answer(renderer.calls.last());
        test::waitOrFail([&] { return !scope->cachedFile().isEmpty(); });
        ASSERT_EQ(images().size(), 1) << c.how;

        c.drop(scope);
        // Checked without waiting: with no share holding on to the image, it is deleted as part of
        // the drop itself.
        EXPECT_TRUE(images().isEmpty()) << c.how;
    }
}

TEST_F(BrandedShareControllerTest, AScopeGoneDuringARenderLeavesNothingBehind)
{
    auto scope = makeScope();
    QSignalSpy snackBar(scope.get(), &BrandedShareController::errorSnackBar);
    prewarm(*scope);
    // The share waits on the pre-render, so two suspended operations outlive the scope. The answer
    // that comes afterwards must neither use the destroyed scope nor open the sheet.
    QCoro::Task<> sharing = scope->share();
    scope.reset();
    renderer.answer(0);
    test::waitFor(sharing);
    // The late answer may still produce an image, and with no scope to keep it, it has to
    // disappear from the folder.
    test::waitOrFail([&] { return images().isEmpty(); }, 5s);
    EXPECT_TRUE(sheet.calls.empty());
    EXPECT_EQ(snackBar.count(), 0);
}

} // namespace
