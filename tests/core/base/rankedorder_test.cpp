#include "core/base/rankedorder.h"

#include <gtest/gtest.h>

#include <limits>

using tessaron::rankedOrder;

namespace {

// The symbols in the order given.
QString ranked(const QList<QVariant> &keys, const QStringList &symbols, bool ascending)
{
    QStringList out;
    for (int at : rankedOrder(keys, ascending, symbols))
        out.append(symbols.at(at));
    return out.join(u' ');
}

} // namespace

// Rows of equal figures come in any order from a server or a list; the rank
// must read 1, 2, 3 down the drawn list, so ties go by symbol both ways.
TEST(RankedOrder, TiesGoBySymbolInBothDirections)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *name;
        QList<QVariant> keys;
        QStringList symbols;
        bool ascending;
        const char *order;
    } cases[] = {
        {"equal gains", {2.5, 2.5, 3.0, 2.5}, {"NICA", "ADBL", "UPPER", "HIDCL"}, false, "UPPER ADBL HIDCL NICA"},
        {"equal losses, largest fall first", {-1.2, -4.0, -1.2, -1.2}, {"SHL", "NABIL", "API", "KBL"}, true,
            "NABIL API KBL SHL"},
        {"equal losses, smallest fall first", {-1.2, -4.0, -1.2}, {"SHL", "NABIL", "API"}, false, "API SHL NABIL"},
        {"zero and negative zero tie", {0.0, -0.0, 0.0}, {"C", "A", "B"}, false, "A B C"},
        {"all equal", {1, 1, 1}, {"Z", "M", "A"}, true, "A M Z"},
        {"integers and reals together", {qint64(5), 5.0, 4.5}, {"B", "A", "C"}, false, "A B C"},
        {"missing figures last either way, by symbol", {nan, 1.0, QVariant(), nan}, {"D", "C", "B", "A"}, true,
            "C A B D"},
        {"missing figures last descending too", {nan, 1.0, QVariant()}, {"B", "C", "A"}, false, "C A B"},
        {"code units: upper case first", {1, 1}, {"a", "B"}, false, "B a"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ranked(c.keys, c.symbols, c.ascending), c.order) << c.name;
}

TEST(RankedOrder, WithoutSymbolsEqualKeysKeepTheGivenOrder)
{
    EXPECT_EQ(rankedOrder({1, 2, 1, 2}, true), (QList<int> {0, 2, 1, 3}));
    EXPECT_EQ(rankedOrder({1, 2, 1, 2}, false), (QList<int> {1, 3, 0, 2}));
    EXPECT_EQ(rankedOrder({1, 1}, true, {"B"}), (QList<int> {0, 1}))
        << "symbols that do not match the keys are not used";
    EXPECT_TRUE(rankedOrder({}, true).isEmpty());
    EXPECT_EQ(ranked({1, 1, 1}, {"B", "A", "B"}, true), "A B B") << "equal symbols keep the given order";
    EXPECT_EQ(rankedOrder({1, 1, 1}, true, {"B", "A", "B"}), (QList<int> {1, 0, 2}));
}
