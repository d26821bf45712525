/*
 * Drives a DiscoSelection with a fake clock and records its two signals with spies. An activation
 * less than 500 ms after a pointer release counts as a click; otherwise it is taken as a key press
 * and opens the row at once. In a narrow frame a click also starts a 350 ms wait for a preview,
 * which a second click on the same row turns into an open.
 */
#include "features/discovery/discoselection.h"

#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

const QStringList abc {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// The member order matters: selection takes the clock, and the spies connect to selection, so each
// must exist before the next.
struct Page {
    test::FakeClock clock;
    DiscoSelection selection {clock};
    QSignalSpy opened {&selection, &DiscoSelection::openRequested};
    QSignalSpy previewed {&selection, &DiscoSelection::previewRequested};

    // The release has to come first, or activate() would find no recent pointer and open the row.
    void click(const QString &key)
    {
        selection.pointerReleased();
        selection.activate(key);
    }
    QString lastOpened() const { return opened.isEmpty() ? QString() : opened.last().first().toString(); }
};

} // namespace

TEST(DiscoSelection, WideShowsTheFirstRowUntilOneIsChosen_TheKeyOutlivesItsRow)
{
    Page p;
    EXPECT_EQ(p.selection.resolved(), QString()) << "no rows, no row";
    p.selection.setKeys(abc);
    EXPECT_EQ(p.selection.resolved(), QStringLiteral("A"));
    EXPECT_EQ(p.selection.selected(), QString()) << "the fallback selects nothing";

    p.click(QStringLiteral("C"));
    EXPECT_EQ(p.selection.resolved(), QStringLiteral("C"));
    // C stays the selected key although no row has it, so resolved() falls back to the first row
    // in the list, here B and not A.
    p.selection.setKeys({QStringLiteral("B"), QStringLiteral("A")}); // a reload without C
    EXPECT_EQ(p.selection.resolved(), QStringLiteral("B"));
    p.selection.setKeys({QStringLiteral("C"), QStringLiteral("B")});
    EXPECT_EQ(p.selection.resolved(), QStringLiteral("C")) << "C is back and still selected";

    p.selection.setWide(false);
    p.selection.setKeys(abc);
    p.selection.setKeys({QStringLiteral("B")});
    EXPECT_EQ(p.selection.resolved(), QString()) << "narrow: no stand-in row";
    EXPECT_TRUE(p.opened.isEmpty());
    EXPECT_TRUE(p.previewed.isEmpty());
}

TEST(DiscoSelection, NarrowClickPreviewsAfter350ms_ADoubleClickOpensWithoutPreview)
{
    Page p;
    p.selection.setWide(false);
    p.selection.setKeys(abc);

    p.click(QStringLiteral("B"));
    EXPECT_EQ(p.selection.selected(), QStringLiteral("B"));
    p.clock.advance(349ms);
    EXPECT_TRUE(p.previewed.isEmpty());
    p.clock.advance(1ms);
    ASSERT_EQ(p.previewed.size(), 1);

    p.clock.advance(1s);
    p.click(QStringLiteral("C"));
    p.clock.advance(200ms);
    p.click(QStringLiteral("C"));
    EXPECT_EQ(p.lastOpened(), QStringLiteral("C"));
    // Runs well past 350 ms, so a preview left over from the first click would show up in the
    // count.
    p.clock.advance(1s);
    EXPECT_EQ(p.previewed.size(), 1) << "the double click cancels the first click's preview";

    // A click on another row within 350 ms is a single click on that row.
    p.click(QStringLiteral("A"));
    p.clock.advance(100ms);
    // Comes 100 ms after the click on A and replaces its pending preview: the count goes from 1 to
    // 2, not 3, and the one open is still C's.
    p.click(QStringLiteral("B"));
    p.clock.advance(400ms);
    EXPECT_EQ(p.opened.size(), 1);
    ASSERT_EQ(p.previewed.size(), 2);
    EXPECT_EQ(p.previewed.last().first().toString(), QStringLiteral("B"));
}

TEST(DiscoSelection, AnActivationWithoutARecentPointerSelectsAndOpensAtOnce)
{
    Page p;
    p.selection.setKeys(abc);
    p.selection.activate(QStringLiteral("B")); // Enter on a focused row
    EXPECT_EQ(p.selection.selected(), QStringLiteral("B"));
    EXPECT_EQ(p.lastOpened(), QStringLiteral("B"));

    p.selection.pointerReleased();
    p.clock.advance(500ms); // a pointer release half a second old is not this activation's
    p.selection.activate(QStringLiteral("C"));
    EXPECT_EQ(p.lastOpened(), QStringLiteral("C"));

    p.selection.pointerReleased();
    // One millisecond under the limit, so the release still counts; opened stays at 2, from B and
    // C above.
    p.clock.advance(499ms);
    p.selection.activate(QStringLiteral("A"));
    EXPECT_EQ(p.opened.size(), 2) << "a click in a wide frame only selects";
    EXPECT_EQ(p.selection.selected(), QStringLiteral("A"));
}
