#include "kits/snackbar/appsnackbar.h"
#include "kits/snackbar/snackbarextension.h"

#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// One moment of a timeline: what happens at `at` (from the start), or what is
// on screen then ("" for nothing).
struct Step {
    enum Kind { Show, ShowFor, Replace, ReplaceFor, Dismiss, Clear, Expect };
    std::chrono::milliseconds at;
    Kind kind;
    QString text = {};
    std::chrono::milliseconds display = {}; // ShowFor and ReplaceFor: the message's own time
};

struct TimelineCase {
    const char *name;
    std::optional<AppSnackBarTheme> theme; // none: the bar's own default
    std::vector<Step> steps;
};

void run(const TimelineCase &timeline)
{
    SCOPED_TRACE(timeline.name);
    test::FakeClock clock;
    AppSnackBar bar(clock);
    if (timeline.theme)
        bar.setTheme(*timeline.theme);
    std::chrono::milliseconds now {0};
    for (const Step &step : timeline.steps) {
        ASSERT_GE(step.at, now) << "steps are in time order";
        clock.advance(step.at - now);
        now = step.at;
        switch (step.kind) {
        case Step::Show: bar.show(SnackBarType::info, step.text); break;
        case Step::ShowFor: bar.show(SnackBarType::info, step.text, step.display); break;
        case Step::Replace: SnackBarExtension::showSnackBar(&bar, step.text); break;
        case Step::ReplaceFor: SnackBarExtension::showSnackBar(&bar, step.text, step.display); break;
        case Step::Dismiss: bar.dismiss(); break;
        case Step::Clear: bar.clearQueue(); break;
        case Step::Expect:
            EXPECT_EQ(bar.message(), step.text) << "at " << step.at.count() << " ms";
            EXPECT_EQ(bar.showing(), !step.text.isEmpty()) << "at " << step.at.count() << " ms";
            break;
        }
    }
    // Whatever was cleared or shown, nothing comes back later.
    clock.advance(1min);
    EXPECT_FALSE(bar.showing());
    EXPECT_EQ(bar.queuedCount(), 0);
}

} // namespace

TEST(AppSnackBarTest, Timeline_OneBarAtATimeInArrivalOrder)
{
    const AppSnackBarTheme app = AppSnackBarTheme::application();
    const std::vector<TimelineCase> cases {
        {"the application's bar stays 4 s", app,
            {{0ms, Step::Show, "A"}, {3999ms, Step::Expect, "A"}, {4000ms, Step::Expect, ""}}},
        {"without a display time a bar stays 3 s", std::nullopt,
            {{0ms, Step::Show, "A"}, {2999ms, Step::Expect, "A"}, {3000ms, Step::Expect, ""}}},
        {"a second message waits for the first and the 150 ms gap", app,
            {{0ms, Step::Show, "A"}, {10ms, Step::Show, "B"}, {3999ms, Step::Expect, "A"}, {4000ms, Step::Expect, ""},
                {4149ms, Step::Expect, ""}, {4150ms, Step::Expect, "B"}, {8149ms, Step::Expect, "B"},
                {8150ms, Step::Expect, ""}}},
        {"waiting messages come in arrival order, also one sent during the gap", app,
            {{0ms, Step::Show, "A"}, {1ms, Step::Show, "B"}, {4050ms, Step::Show, "C"}, {4150ms, Step::Expect, "B"},
                {8299ms, Step::Expect, ""}, {8300ms, Step::Expect, "C"}}},
        {"closing a bar cancels its timer: the next gets its full time", app,
            {{0ms, Step::Show, "A"}, {5ms, Step::Show, "B"}, {1000ms, Step::Dismiss}, {1000ms, Step::Expect, ""},
                {1150ms, Step::Expect, "B"}, {4000ms, Step::Expect, "B"}, {5149ms, Step::Expect, "B"},
                {5150ms, Step::Expect, ""}}},
        {"clearing during the display removes the bar and both waiting ones", app,
            {{0ms, Step::Show, "A"}, {1ms, Step::Show, "B"}, {2ms, Step::Show, "C"}, {2000ms, Step::Clear},
                {2000ms, Step::Expect, ""}, {6000ms, Step::Expect, ""}, {12000ms, Step::Expect, ""}}},
        {"clearing while the next waits out the gap shows nothing more", app,
            {{0ms, Step::Show, "A"}, {1ms, Step::Show, "B"}, {4100ms, Step::Clear}, {4150ms, Step::Expect, ""},
                {9000ms, Step::Expect, ""}}},
        {"a cleared bar frees the screen: the next message shows at once", app,
            {{0ms, Step::Show, "A"}, {1000ms, Step::Clear}, {1000ms, Step::Show, "B"}, {1000ms, Step::Expect, "B"},
                {4999ms, Step::Expect, "B"}, {5000ms, Step::Expect, ""}}},
        {"the snack-bar operations replace the bar at once, with no gap", app,
            {{0ms, Step::Show, "A"}, {1ms, Step::Show, "B"}, {500ms, Step::Replace, "C"}, {500ms, Step::Expect, "C"},
                {4499ms, Step::Expect, "C"}, {4500ms, Step::Expect, ""}}},
        {"a message with its own display time stays that long, not the theme's", app,
            {{0ms, Step::Show, "A"}, {500ms, Step::ReplaceFor, "B", 1000ms}, {1499ms, Step::Expect, "B"},
                {1500ms, Step::Expect, ""}}},
        {"a waiting message keeps its own time, and the next one the theme's", app,
            {{0ms, Step::Show, "A"}, {1ms, Step::ShowFor, "B", 2000ms}, {2ms, Step::Show, "C"},
                {4150ms, Step::Expect, "B"}, {6149ms, Step::Expect, "B"}, {6150ms, Step::Expect, ""},
                {6300ms, Step::Expect, "C"}, {10299ms, Step::Expect, "C"}, {10300ms, Step::Expect, ""}}},
    };
    for (const TimelineCase &timeline : cases)
        run(timeline);
}

TEST(AppSnackBarTest, Extension_ShowsEachTypeAndIgnoresAMissingBar)
{
    test::FakeClock clock;
    AppSnackBar bar(clock);
    const QList<std::tuple<void (*)(AppSnackBar *, const QString &), SnackBarType, QString>> operations {
        {&SnackBarExtension::showSnackBar, SnackBarType::info, QStringLiteral("info")},
        {&SnackBarExtension::showSuccessSnackBar, SnackBarType::success, QStringLiteral("success")},
        {&SnackBarExtension::showErrorSnackBar, SnackBarType::error, QStringLiteral("error")},
        {&SnackBarExtension::showWarningSnackBar, SnackBarType::warning, QStringLiteral("warning")},
    };
    for (const auto &[operation, type, name] : operations) {
        operation(&bar, QStringLiteral("Could not open the link."));
        EXPECT_EQ(bar.type(), type);
        EXPECT_EQ(bar.typeName(), name);
        EXPECT_EQ(bar.backgroundColor(), AppSnackBarTheme::resolve(type).background);
        EXPECT_EQ(bar.iconName(), AppSnackBarTheme::resolve(type).iconName);
        EXPECT_EQ(bar.queuedCount(), 0);
        operation(nullptr, QStringLiteral("nowhere"));
    }
    EXPECT_EQ(bar.message(), QStringLiteral("Could not open the link."));
}

// The QML host opens a bar each time the current message changes, so the
// signal must come once per change and not when a message only queues.
TEST(AppSnackBarTest, CurrentChanged_OncePerChangeOfTheBarOnScreen)
{
    test::FakeClock clock;
    AppSnackBar bar(clock);
    QSignalSpy current(&bar, &AppSnackBar::currentChanged);
    QSignalSpy queued(&bar, &AppSnackBar::queuedCountChanged);

    bar.show(SnackBarType::info, QStringLiteral("A"));
    bar.show(SnackBarType::info, QStringLiteral("B"));
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(queued.count(), 1);
    bar.dismiss();
    clock.advance(AppSnackBar::GapBetweenMessages);
    EXPECT_EQ(current.count(), 3) << "removed, then the next shown";
    EXPECT_EQ(queued.count(), 2);

    SnackBarExtension::showErrorSnackBar(&bar, QStringLiteral("C"));
    EXPECT_EQ(current.count(), 5) << "removed, then the new one shown";
    bar.dismiss();
    bar.dismiss();
    bar.clearQueue();
    EXPECT_EQ(current.count(), 6) << "nothing more to remove";
}

TEST(AppSnackBarTest, Theme_ResolvesEachTypeToItsColourAndIcon)
{
    const QList<std::tuple<SnackBarType, QRgb, QString>> cases {
        {SnackBarType::success, 0xFF2E7D32, QStringLiteral("check-circle")},
        {SnackBarType::error, 0xFFC62828, QStringLiteral("alert-circle")},
        {SnackBarType::warning, 0xFFE65100, QStringLiteral("alert-triangle")},
        {SnackBarType::info, 0xFF003249, QStringLiteral("info")},
    };
    for (const auto &[type, rgb, icon] : cases) {
        const auto resolved = AppSnackBarTheme::resolve(type);
        EXPECT_EQ(resolved.background.rgba(), rgb);
        EXPECT_EQ(resolved.iconName, icon);
    }
    const AppSnackBarTheme defaults;
    EXPECT_EQ(defaults.cornerRadius, 16);
    EXPECT_EQ(defaults.animation, SnackBarAnimation::slide);
    EXPECT_EQ(defaults.effectiveDisplayDuration(), 3s);
    const AppSnackBarTheme app = AppSnackBarTheme::application();
    EXPECT_EQ(app.cornerRadius, 8);
    EXPECT_EQ(app.animation, SnackBarAnimation::fade);
    EXPECT_EQ(app.entranceDuration, 300ms);
    EXPECT_EQ(app.effectiveDisplayDuration(), 4s);

    test::FakeClock clock;
    AppSnackBar bar(clock);
    bar.setTheme(app);
    EXPECT_EQ(bar.entrance(), QStringLiteral("fade"));
    EXPECT_EQ(bar.cornerRadius(), 8);
}
