/*
 * Checks options as they pass between C++ and script: how two values are compared, how that
 * comparison drives lookup in a list, and how an option survives being turned into a map and back.
 * The lookup tests build their lists from script forms, so they depend on that conversion too.
 */
#include "kits/desk/deskoption.h"

#include <QJSValue>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Sets just the value and the label. The other fields keep their defaults, which the round trip
// test relies on for its bare option.
DeskOption option(const QVariant &value, const QString &label)
{
    DeskOption result;
    result.value = value;
    result.label = label;
    return result;
}

TEST(DeskOption, ValuesCompareByValue)
{
    struct Case {
        const char *name;
        QVariant a;
        QVariant b;
        bool same;
    };
    // Numbers match across types, but a number does not match its text, nor a flag a number. A
    // variant holding nullptr and an empty variant count as the same missing value, which still
    // differs from an empty string and from 0.
    const Case cases[] = {
        {"equal texts", QStringLiteral("1D"), QStringLiteral("1D"), true},
        {"other texts", QStringLiteral("1D"), QStringLiteral("1W"), false},
        {"int and real", 3, 3.0, true},
        {"long and int", qlonglong(3), 3, true},
        {"numbers differ", 3, 3.5, false},
        {"null and undefined", QVariant::fromValue(nullptr), QVariant(), true},
        {"null is its own choice", QVariant::fromValue(nullptr), QString(), false},
        {"null and zero", QVariant::fromValue(nullptr), 0, false},
        {"number and its text", 3, QStringLiteral("3"), false},
        {"flags", true, true, true},
        {"flag and number", true, 1, false},
        {"script values", QVariant::fromValue(QJSValue(QStringLiteral("a"))), QStringLiteral("a"), true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DeskOption::same(c.a, c.b), c.same) << c.name;
        // The comparison must not depend on the order of its arguments, so each row also runs
        // swapped.
        EXPECT_EQ(DeskOption::same(c.b, c.a), c.same) << c.name << " (swapped)";
    }
}

TEST(DeskOption, IndexAndMembershipFollowTheComparison)
{
    const QVariantList options {
        option(QVariant::fromValue(nullptr), QStringLiteral("Any")).toVariant(),
        option(1, QStringLiteral("One")).toVariant(),
        option(2.5, QStringLiteral("Two and a half")).toVariant(),
        option(1, QStringLiteral("Duplicate one")).toVariant(),
    };
    // An undefined value finds the option whose value is null, so "Any" is the choice when nothing
    // is set.
    EXPECT_EQ(DeskOption::indexOf(options, QVariant()), 0);
    EXPECT_EQ(DeskOption::indexOf(options, 1.0), 1); // the first of equal values
    EXPECT_EQ(DeskOption::indexOf(options, 2.5), 2);
    EXPECT_EQ(DeskOption::indexOf(options, 7), -1);
    EXPECT_EQ(DeskOption::indexOf({}, 1), -1);

    // contains searches a list of bare values, unlike indexOf, which looks at the value inside
    // each option's map.
    const QVariantList selected {QStringLiteral("Banking"), 4};
    EXPECT_TRUE(DeskOption::contains(selected, QStringLiteral("Banking")));
    EXPECT_TRUE(DeskOption::contains(selected, 4.0));
    EXPECT_FALSE(DeskOption::contains(selected, QStringLiteral("Hydro")));
    EXPECT_FALSE(DeskOption::contains(selected, QVariant()));
}

TEST(DeskOption, RoundTripsThroughItsScriptForm)
{
    // The braces fill the fields by position, so a change in their order must be followed here.
    const DeskOption full {QStringLiteral("hydro"), QStringLiteral("Hydropower"), QStringLiteral("Power producers"), 42,
        QStringLiteral("zap"), QColor(0xFF009E72)};
    const DeskOption back = DeskOption::fromVariant(full.toVariant());
    EXPECT_EQ(back.value, full.value);
    EXPECT_EQ(back.label, full.label);
    EXPECT_EQ(back.caption, full.caption);
    EXPECT_EQ(back.count, 42);
    EXPECT_EQ(back.icon, full.icon);
    EXPECT_EQ(back.color, full.color);

    // Left-out fields stay out.
    const QVariantMap bare = option(0, QStringLiteral("None")).toVariant();
    // QVariantMap sorts its keys, hence label before value. The value 0 is written out like any
    // other and is not taken for a missing one.
    EXPECT_EQ(bare.keys(), (QStringList {QStringLiteral("label"), QStringLiteral("value")}));
    const DeskOption read = DeskOption::fromVariant(bare);
    EXPECT_FALSE(read.count.has_value());
    EXPECT_FALSE(read.color.isValid());
    // A count of zero is a count.
    EXPECT_EQ(DeskOption::fromVariant(QVariantMap {{QStringLiteral("count"), 0}}).count, 0);
}

} // namespace
