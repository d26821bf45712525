/*
 * Checks the market tables' row order, header taps, keyboard moves and scroll offsets, then the
 * click handling of DeskMarketTap. The first group calls free functions with tables of inputs and
 * expected results. The click tests drive a tap object with a fake clock: a tap may leave a
 * preview pending, and advancing the clock is what lets it fire, so signals are counted after a
 * final advance.
 */
#include "features/desk_market/deskmarketsort.h"
#include "features/desk_market/deskmarkettap.h"

#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// deskMarketOrder returns row indices, not symbols. They are mapped back here so that an order can
// be compared as one readable line.
QString orderText(const QList<QVariant> &keys, const QStringList &symbols, bool ascending)
{
    QStringList shown;
    for (int row : deskMarketOrder(keys, symbols, ascending))
        shown.append(symbols.at(row));
    return shown.join(u' ');
}

} // namespace

// Rows without a key (no trades, no 52-week range, not a number) go last
// whichever the direction; ties keep symbol order in both directions.
TEST(DeskMarketOrderTest, MissingKeysLastTiesBySymbolBothWays)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QStringList symbols {"NABIL", "ADBL", "ZZZ", "HDL", "CIT", "BBC"};
    // Keys pair with symbols by index: NABIL and ZZZ tie at 5, HDL has 7, BBC has 1, and ADBL
    // (invalid) and CIT (not a number) count as missing.
    const QList<QVariant> keys {5.0, QVariant(), 5.0, 7.0, nan, 1.0};
    struct Case {
        bool ascending;
        const char *shown;
    };
    // Descending is not the ascending list reversed: NABIL still precedes ZZZ, and ADBL and CIT
    // stay at the end in both.
    for (const Case &c : {Case {true, "BBC NABIL ZZZ HDL ADBL CIT"}, Case {false, "HDL NABIL ZZZ BBC ADBL CIT"}})
        EXPECT_EQ(orderText(keys, symbols, c.ascending).toStdString(), c.shown) << c.ascending;
    // No key at all (a sort index past the columns): symbol order only.
    EXPECT_EQ(orderText({}, symbols, false).toStdString(), "ADBL BBC CIT HDL NABIL ZZZ");
    // Symbols compare by character code: "B" before "a".
    EXPECT_EQ(orderText({1, 1}, {"a", "B"}, true).toStdString(), "B a");
}

TEST(DeskMarketOrderTest, HeaderTapsStartAtTheColumnsDefault)
{
    struct Case {
        const char *name;
        // No value means that no column is sorted yet. A tap on the current column flips its
        // direction, while a tap on another one ignores the old direction and takes the default
        // for its kind, descending for numbers and ascending for text.
        std::optional<DeskSort> current;
        int column;
        bool sortable;
        bool numeric;
        std::optional<DeskSort> next;
    };
    const QList<Case> cases {
        {"number column starts descending", std::nullopt, 1, true, true, DeskSort {1, false}},
        {"text column starts ascending", std::nullopt, 0, true, false, DeskSort {0, true}},
        {"second tap reverses", DeskSort {1, false}, 1, true, true, DeskSort {1, true}},
        {"other column at its own default", DeskSort {0, true}, 2, true, true, DeskSort {2, false}},
        {"unsortable changes nothing", DeskSort {0, false}, 3, false, true, DeskSort {0, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskHeaderTap(c.current, c.column, c.sortable, c.numeric), c.next) << c.name;
    // The direction has to take part in the hash, not just the column.
    EXPECT_NE(qHash(DeskSort {1, true}), qHash(DeskSort {1, false}));
}

TEST(DeskMarketOrderTest, KeysMoveTheCursorClamped)
{
    using K = DeskTableKey;
    struct Case {
        const char *name;
        K key;
        int current;
        int count;
        // No value means the key moves nothing, which covers enter, other keys and an empty table.
        // A current row of -1 means no row is chosen. Page down then counts from row 0, giving 0 +
        // 10 = 10 and not 9, and with 4 rows that is clamped to 3.
        std::optional<int> target;
    };
    const QList<Case> cases {
        {"up with no row: first", K::up, -1, 20, 0},
        {"down with no row: first", K::down, -1, 20, 0},
        {"page down with no row: page size", K::pageDown, -1, 20, 10},
        {"page down, short table: last", K::pageDown, -1, 4, 3},
        {"page up with no row: first", K::pageUp, -1, 20, 0},
        {"down on the last row stays", K::down, 19, 20, 19},
        {"up on the first row stays", K::up, 0, 20, 0},
        {"page up from 15", K::pageUp, 15, 20, 5},
        {"end", K::end, 2, 20, 19},
        {"home", K::home, 7, 20, 0},
        {"enter is no move", K::enter, 3, 20, std::nullopt},
        {"no rows: unhandled", K::down, -1, 0, std::nullopt},
        {"other key", K::other, 3, 20, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskKeyTarget(c.key, c.current, c.count, 10), c.target) << c.name;
}

TEST(DeskMarketOrderTest, PageSizeAndRevealFollowTheFixedRowHeight)
{
    // A page is one row less than fits: 400 / 40 = 10 gives 9. It never drops below 1, as 50 / 40
    // shows, and a missing or infinite height falls back to 10.
    EXPECT_EQ(deskPageSize(std::nullopt, 40), 10);
    EXPECT_EQ(deskPageSize(400, 40), 9);
    EXPECT_EQ(deskPageSize(50, 40), 1);
    EXPECT_EQ(deskPageSize(std::numeric_limits<double>::infinity(), 40), 10);
    // The offset moves just far enough to show the whole row. Row 10 ends at 11 * 40 = 440, so the
    // offset becomes 440 - 200 = 240. Row 2 starts at 80, above offset 300, so it becomes 80. Row
    // 40 would need 1440 and is held to 1000.
    struct Case {
        const char *name;
        int index;
        double offset;
        double expected;
    };
    // Rows of 40 in a 200 view, scrollable to 1000.
    const QList<Case> cases {
        {"inside the view: stays", 3, 0, 0},
        {"below: last visible", 10, 0, 240},
        {"above: first visible", 2, 300, 80},
        {"past the end: clamped", 40, 0, 1000},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(deskRevealOffset(c.index, 40, c.offset, 200, 1000), c.expected) << c.name;
}

namespace {

// Member order matters: the tap is built from the clock and the spies attach to the tap, so the
// clock comes first and is destroyed last.
struct TapFrame {
    test::FakeClock clock;
    DeskMarketTap tap {clock};
    QSignalSpy selected {&tap, &DeskMarketTap::selectRequested};
    QSignalSpy previewed {&tap, &DeskMarketTap::previewRequested};
    QSignalSpy opened {&tap, &DeskMarketTap::openRequested};

    // Properties are set by name, so a misspelt one still compiles and leaves the real property
    // unchanged.
    TapFrame() { tap.setProperty("previews", true); }
    QString log() const
    {
        return QStringLiteral("select %1 preview %2 open %3")
            .arg(selected.size())
            .arg(previewed.size())
            .arg(opened.size());
    }
};

} // namespace

TEST(DeskMarketTapTest, SingleClicksPreviewDoubleClicksOpen)
{
    struct Case {
        const char *name;
        const char *second;
        std::chrono::milliseconds gap;
        const char *log;
        const char *lastPreview;
    };
    // The limit is exclusive: 349 ms is a double click and 350 ms is two single ones. A double
    // click cancels the first click's pending preview and does not select again. A quick click on
    // another row also drops the first preview, but selects and previews its own row.
    const QList<Case> cases {
        {"same row 300 ms apart opens, no preview", "NABIL", 300ms, "select 1 preview 0 open 1", ""},
        {"same row 349 ms apart still opens", "NABIL", 349ms, "select 1 preview 0 open 1", ""},
        {"same row 350 ms apart: two single clicks", "NABIL", 350ms, "select 2 preview 2 open 0", "NABIL"},
        {"other row 300 ms apart: second previewed", "ADBL", 300ms, "select 2 preview 1 open 0", "ADBL"},
    };
    for (const Case &c : cases) {
        TapFrame frame;
        frame.tap.tapped(QStringLiteral("NABIL"));
        frame.clock.advance(c.gap);
        frame.tap.tapped(QString::fromLatin1(c.second));
        // Long enough for a pending preview to fire; without it the log would miss the last one.
        frame.clock.advance(1s);
        EXPECT_EQ(frame.log().toStdString(), c.log) << c.name;
        // last() must not be called on an empty spy, so a run without previews compares as an
        // empty string.
        const QString last = frame.previewed.isEmpty() ? QString() : frame.previewed.last().at(0).toString();
        EXPECT_EQ(last.toStdString(), c.lastPreview) << c.name;
    }
}

TEST(DeskMarketTapTest, OpenOnTapSelectsAndOpensEveryClick)
{
    TapFrame frame;
    // Both clicks count in full although they are 100 ms apart, and no preview follows even though
    // the frame switched previews on.
    frame.tap.setProperty("openOnTap", true);
    frame.tap.tapped(QStringLiteral("NABIL"));
    frame.clock.advance(100ms);
    frame.tap.tapped(QStringLiteral("NABIL"));
    frame.clock.advance(1s);
    EXPECT_EQ(frame.log().toStdString(), "select 2 preview 0 open 2");

    TapFrame noSelect;
    // With selects off, a single tap opens the row without openOnTap being set, and it neither
    // selects nor previews.
    noSelect.tap.setProperty("selects", false);
    noSelect.tap.tapped(QStringLiteral("NABIL"));
    noSelect.clock.advance(1s);
    EXPECT_EQ(noSelect.log().toStdString(), "select 0 preview 0 open 1");
}

TEST(DeskMarketTapTest, APendingPreviewDiesWithTheTable)
{
    // The clock and the counter live outside the block, so time can still pass the preview's due
    // moment after the tap is destroyed.
    test::FakeClock clock;
    int previews = 0;
    {
        DeskMarketTap tap {clock};
        tap.setProperty("previews", true);
        QObject::connect(&tap, &DeskMarketTap::previewRequested, [&] { ++previews; });
        tap.tapped(QStringLiteral("NABIL"));
    }
    clock.advance(1s);
    EXPECT_EQ(previews, 0);
}
