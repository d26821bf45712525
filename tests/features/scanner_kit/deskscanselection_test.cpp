/*
 * Checks which stock stays selected as the rows change, and what clicks on a row lead to. Rows
 * come in through syncRows and clicks through rowTapped or rowDoubleTapped; the results are the
 * selected key and three signals, for a report, an opening and a quick look. Two kinds of waiting
 * are kept apart: a report needs the event loop to run, while quick looks and double clicks are
 * timed on the fake clock.
 */
#include "features/scanner_kit/deskscanselection.h"

#include "fakeclock.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

const QStringList abc {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// The member order matters: the selection is built on the clock and the spies on the selection, so
// each must be declared after what it uses. Destruction then runs the other way round.
struct Frame {
    test::FakeClock clock;
    DeskScanSelection selection {clock};
    QSignalSpy reported {&selection, &DeskScanSelection::reportSelected};
    QSignalSpy opened {&selection, &DeskScanSelection::openRequested};
    QSignalSpy previewed {&selection, &DeskScanSelection::previewRequested};

    // The keys of all reports so far, oldest first, so a test can compare the whole history and
    // catch an extra report.
    QStringList reports() const
    {
        QStringList keys;
        for (const QList<QVariant> &call : reported)
            keys << call.first().toString();
        return keys;
    }
    // Runs the posted events, which is when a pending report goes out. It does not move the fake
    // clock.
    void drawn() { QCoreApplication::processEvents(); }
};

} // namespace

TEST(DeskScanSelection, FirstRowsSelectTheFirst_ReportedOnceAfterTheFrame)
{
    Frame f;
    f.selection.syncRows(abc);
    EXPECT_EQ(f.selection.selected(), QStringLiteral("A"));
    EXPECT_TRUE(f.reported.isEmpty()) << "reported only after the frame";
    f.drawn();
    f.selection.syncRows(abc);
    f.drawn();
    EXPECT_EQ(f.reports(), QStringList {QStringLiteral("A")});
}

TEST(DeskScanSelection, RowsWithoutTheSelectedStock_SelectTheFirst_EmptyRowsKeepTheKey)
{
    Frame f;
    f.selection.syncRows(abc);
    f.drawn();
    f.selection.rowTapped(QStringLiteral("C"));
    f.drawn();
    f.selection.syncRows({QStringLiteral("B"), QStringLiteral("D")});
    f.drawn();
    EXPECT_EQ(f.selection.selected(), QStringLiteral("B"));

    f.selection.syncRows({});
    EXPECT_EQ(f.selection.selected(), QStringLiteral("B")) << "the key stays";
    EXPECT_EQ(f.selection.selectedRow(), -1) << "no row carries it: the inspector's placeholder";
    // B now stands second, so its row is found again by key: index 1, not the 0 it had before the
    // rows went away.
    f.selection.syncRows({QStringLiteral("X"), QStringLiteral("B")});
    f.drawn();
    EXPECT_EQ(f.selection.selectedRow(), 1);
    EXPECT_EQ(f.reports(), (QStringList {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}))
        << "coming back is no new report";
}

TEST(DeskScanSelection, WideFrame_ClickSelectsWithoutQuickLook)
{
    Frame f;
    // No setWide call here: a new selection counts as wide.
    f.selection.syncRows(abc);
    f.selection.rowTapped(QStringLiteral("B"));
    EXPECT_EQ(f.selection.selected(), QStringLiteral("B"));
    f.clock.advance(1s);
    EXPECT_TRUE(f.previewed.isEmpty());
    EXPECT_TRUE(f.opened.isEmpty());
}

TEST(DeskScanSelection, NarrowFrame_QuickLookAfter350ms_DoubleClickOpensInstead)
{
    Frame f;
    f.selection.setWide(false);
    f.selection.syncRows(abc);

    f.selection.rowTapped(QStringLiteral("A")); // the selected row still gets its quick look
    f.clock.advance(349ms);
    EXPECT_TRUE(f.previewed.isEmpty());
    f.clock.advance(1ms);
    ASSERT_EQ(f.previewed.size(), 1);
    EXPECT_EQ(f.previewed.first().first().toString(), QStringLiteral("A"));

    // Two clicks within 350 ms, or the platform's double click, open the row
    // instead, and the first click's quick look does not follow.
    const struct {
        const char *what;
        void (DeskScanSelection::*second)(const QString &);
        std::chrono::milliseconds after;
        QString key;
    } doubles[] = {
        {"two clicks", &DeskScanSelection::rowTapped, 200ms, QStringLiteral("B")},
        {"the platform's double click", &DeskScanSelection::rowDoubleTapped, 340ms, QStringLiteral("C")},
    };
    qsizetype opened = 0;
    for (const auto &d : doubles) {
        // Ends the click window of the previous round, so that the next tap counts as a first
        // click.
        f.clock.advance(1s);
        f.selection.rowTapped(d.key);
        f.clock.advance(d.after);
        (f.selection.*d.second)(d.key);
        ASSERT_EQ(f.opened.size(), ++opened) << d.what;
        EXPECT_EQ(f.opened.last().first().toString(), d.key) << d.what;
        f.clock.advance(1s);
        EXPECT_EQ(f.previewed.size(), 1) << d.what << ": the double click suppresses the first click's quick look";
    }
    // No single tap comes before this one, so the double tap has to select the row by itself.
    f.selection.rowDoubleTapped(QStringLiteral("A")); // an unselected row: selected and opened
    EXPECT_EQ(f.selection.selected(), QStringLiteral("A"));
    EXPECT_EQ(f.opened.size(), 3);
}

TEST(DeskScanSelection, ClicksOnTwoRows_OnlyTheSecondsQuickLook_ThreeClicksOpenOnce)
{
    Frame f;
    f.selection.setWide(false);
    f.selection.syncRows(abc);
    f.selection.rowTapped(QStringLiteral("A"));
    f.clock.advance(100ms);
    f.selection.rowTapped(QStringLiteral("B"));
    // A was clicked at 0 ms and B at 100 ms. By 500 ms both pauses would have run out, at 350 and
    // 450 ms, yet only B's may show.
    f.clock.advance(400ms);
    EXPECT_TRUE(f.opened.isEmpty());
    ASSERT_EQ(f.previewed.size(), 1);
    EXPECT_EQ(f.previewed.first().first().toString(), QStringLiteral("B"));

    f.clock.advance(1s);
    f.selection.rowTapped(QStringLiteral("C"));
    f.clock.advance(100ms);
    f.selection.rowTapped(QStringLiteral("C"));
    f.clock.advance(100ms);
    f.selection.rowTapped(QStringLiteral("C")); // a new first click
    EXPECT_EQ(f.opened.size(), 1);
    // The second click used up the pair, so the third starts its own 350 ms and ends in a quick
    // look, the second of this test.
    f.clock.advance(350ms);
    EXPECT_EQ(f.previewed.size(), 2);
}

TEST(DeskScanSelection, ClicksExactly350msApart_AreTwoSingleClicks)
{
    Frame f;
    f.selection.syncRows(abc);
    f.selection.rowTapped(QStringLiteral("A"));
    // The limit itself is outside the double click window: at 350 ms the first click's quick look
    // is already due, so a second click may not open the row as well.
    f.clock.advance(350ms);
    f.selection.rowTapped(QStringLiteral("A"));
    EXPECT_TRUE(f.opened.isEmpty());
}
