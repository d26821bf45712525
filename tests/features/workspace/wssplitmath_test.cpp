/*
 * Checks the arithmetic behind split panes and their keyboard shortcuts, without any window. A
 * drag turns pixels into new fractions, stored fractions are either taken or replaced by equal
 * shares, and the arrangement tree looks them up by a key made of layout name and path. The key
 * tests build events by hand and expect a pane index or -1.
 */
#include "features/workspace/workspacestore.h"
#include "features/workspace/wspanekeys.h"
#include "features/workspace/wssplitmath.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// A drag shifts share between the two columns beside the divider, so their sum stays the same. No
// value comes back when the input is unusable or the pair has no room to move in.
TEST(SplitDrag, NeighboursMoveWithinTheirClampsAndOthersStay)
{
    struct Case {
        const char *name;
        QList<double> fractions;
        int divider;
        double delta;
        double room;
        std::optional<QList<double>> expected;
    };
    // A move of 100 px in 1000 px shifts 0.1. The smallest share is 150 px or 45 % of the whole
    // room, whichever is less: 0.15 in 1000 px, 0.45 in 300 px. At the second divider the pair
    // holds 0.8, so the left stops at 0.15 and the right gets 0.65. In 420 px a pair has 280 px,
    // less than the 300 px two minimums need; 45 % of the pair alone would be 126 px and would let
    // it move.
    const QList<Case> cases {
        {"a small move", {0.5, 0.5}, 0, 100, 1000, QList<double> {0.6, 0.4}},
        {"far left stops at 150 px", {0.5, 0.5}, 0, -5000, 1000, QList<double> {0.15, 0.85}},
        {"far right stops at 150 px", {0.5, 0.5}, 0, 5000, 1000, QList<double> {0.85, 0.15}},
        {"a small room keeps 45 %", {0.5, 0.5}, 0, -5000, 300, QList<double> {0.45, 0.55}},
        {"the third column keeps its share", {1.0 / 3, 1.0 / 3, 1.0 / 3}, 0, 90, 900,
            QList<double> {1.0 / 3 + 0.1, 1.0 / 3 - 0.1, 1.0 / 3}},
        {"the second divider", {0.2, 0.4, 0.4}, 1, -1000, 1000, QList<double> {0.2, 0.15, 0.65}},
        // Three equal columns in 420 px: each pair holds less than twice 150 px.
        {"neighbours too small: the divider stays", {1.0 / 3, 1.0 / 3, 1.0 / 3}, 0, 30, 420, std::nullopt},
        {"no room", {0.5, 0.5}, 0, 10, 0, std::nullopt},
        {"negative room", {0.5, 0.5}, 0, 10, -40, std::nullopt},
        {"non-finite room", {0.5, 0.5}, 0, 10, inf, std::nullopt},
        {"non-finite move", {0.5, 0.5}, 0, nan, 1000, std::nullopt},
        {"non-finite fraction", {nan, 0.5}, 0, 10, 1000, std::nullopt},
        {"no such divider", {0.5, 0.5}, 1, 10, 1000, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = wsDragFractions(c.fractions, c.divider, c.delta, c.room);
        // Both must be empty or both filled; after this, testing got alone is enough before either
        // is dereferenced.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got)
            continue;
        // Fatal, because the loop below indexes both lists by the size of one.
        ASSERT_EQ(got->size(), c.expected->size());
        for (int i = 0; i < got->size(); ++i)
            EXPECT_NEAR((*got)[i], (*c.expected)[i], 1e-9) << i;
    }
}

TEST(SplitDrag, StoredFractionsAreUsedOnlyWhenTheyFitTheSplit)
{
    const WsSplit root = wsArrangement(WsLayout::grid4);
    struct Case {
        const char *name;
        QList<double> stored;
        QList<double> used;
    };
    // The count must match the children, and a negative or non-finite entry rejects the whole
    // list, not just itself. The sum is not a condition: {0.3, 0.3} passes through unchanged.
    const QList<Case> cases {
        {"two fractions", {0.3, 0.7}, {0.3, 0.7}},
        {"not adding up to one, applied as they are", {0.3, 0.3}, {0.3, 0.3}},
        {"three fractions for two children", {0.2, 0.3, 0.5}, {0.5, 0.5}},
        {"a negative fraction", {-0.2, 1.2}, {0.5, 0.5}},
        {"a non-finite fraction", {inf, 0.5}, {0.5, 0.5}},
        {"none", {}, {0.5, 0.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wsFractionsFor(root, c.stored), c.used);
    }
}

TEST(SplitDrag, TheTwoColumnArrangementKeepsFractionsOfItsOwn)
{
    // "r" is the root split and "r.1" its second child, counted from 0. One entry belongs to the
    // standard form and one to the two-column form, so a mix-up of the two would show in the
    // fractions below.
    const WsRatios ratios {
        {QStringLiteral("grid6/r"), {0.2, 0.8}}, {QStringLiteral("grid6-2col/r.1"), {0.5, 0.3, 0.2}}};
    const QVariantMap standard = wsArrangementTree(WsLayout::grid6, false, ratios);
    const QVariantMap two = wsArrangementTree(WsLayout::grid6, true, ratios);
    EXPECT_EQ(standard.value(QStringLiteral("key")).toString(), QLatin1String("grid6/r"));
    EXPECT_EQ(standard.value(QStringLiteral("fractions")).toList(), (QVariantList {0.2, 0.8}));
    EXPECT_EQ(two.value(QStringLiteral("key")).toString(), QLatin1String("grid6-2col/r"));
    // There is no entry for "grid6-2col/r", so the root falls back to equal shares instead of
    // borrowing {0.2, 0.8} from "grid6/r".
    EXPECT_EQ(two.value(QStringLiteral("fractions")).toList(), (QVariantList {0.5, 0.5}));
    const QVariantMap right = two.value(QStringLiteral("children")).toList().at(1).toMap();
    EXPECT_EQ(right.value(QStringLiteral("key")).toString(), QLatin1String("grid6-2col/r.1"));
    EXPECT_EQ(right.value(QStringLiteral("fractions")).toList(), (QVariantList {0.5, 0.3, 0.2}));
    EXPECT_EQ(right.value(QStringLiteral("children")).toList().at(2).toMap().value(QStringLiteral("pane")).toInt(), 5);
    // A layout without a two-column form keeps its standard one.
    EXPECT_EQ(
        wsArrangementTree(WsLayout::grid4, true, {}).value(QStringLiteral("key")).toString(), QLatin1String("grid4/r"));
}

TEST(PaneKeys, OnlyAFirstCtrlAltDigitOutsideTextFieldsIsTaken)
{
    const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    struct Case {
        const char *name;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers mods;
        bool repeat;
        bool textFocus;
        int index;
    };
    // The index is the digit less one, so 6 gives 5, and digits outside 1 to 6 give -1. Extra
    // Shift is allowed. Windows reports AltGr as Ctrl+Alt, so the last row must be refused or
    // typing such characters in a text field would switch panes.
    const QList<Case> cases {
        {"Ctrl+Alt+1", QEvent::KeyPress, Qt::Key_1, ctrlAlt, false, false, 0},
        {"Ctrl+Alt+6", QEvent::KeyPress, Qt::Key_6, ctrlAlt, false, false, 5},
        {"with Shift too", QEvent::KeyPress, Qt::Key_2, ctrlAlt | Qt::ShiftModifier, false, false, 1},
        {"Ctrl+Alt+7", QEvent::KeyPress, Qt::Key_7, ctrlAlt, false, false, -1},
        {"Ctrl+Alt+0", QEvent::KeyPress, Qt::Key_0, ctrlAlt, false, false, -1},
        {"Ctrl+1", QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier, false, false, -1},
        {"Alt+1", QEvent::KeyPress, Qt::Key_1, Qt::AltModifier, false, false, -1},
        {"a repeat", QEvent::KeyPress, Qt::Key_1, ctrlAlt, true, false, -1},
        {"a release", QEvent::KeyRelease, Qt::Key_1, ctrlAlt, false, false, -1},
        {"AltGr typing in a text field", QEvent::KeyPress, Qt::Key_2, ctrlAlt, false, true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(c.type, c.key, c.mods, QString(), c.repeat);
        EXPECT_EQ(wsPaneKeyIndex(event, c.textFocus), c.index);
    }
}

} // namespace
