/*
 * Checks how the broker focus page chooses its first broker and how its chooser filters the list.
 * Both functions take the list and a text and are run over tables of cases against one shared
 * list. Member numbers are compared as text, whole for the pick and in part for the search.
 */
#include "features/broker_focus/brokerfocus.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;

namespace {

BrokerModel broker(qint64 code, const char *name)
{
    BrokerModel b;
    b.memberCode = code;
    b.name = QString::fromUtf8(name);
    return b;
}

// Member 3 stands last and has a 1 in its name but not in its number. So a result shows whether
// names are searched and whether the list's order is kept.
const QList<BrokerModel> brokers {broker(1, "Kumari Securities"), broker(13, "Thrive Brokerage"),
    broker(21, "Sunrise Capital"), broker(58, "Naasa Securities"), broker(3, "Agrawal 1 Stock")};

QStringList codes(const QList<BrokerModel> &list)
{
    QStringList out;
    for (const auto &b : list)
        out << QString::number(b.memberCode);
    return out;
}

struct PickCase {
    const char *name;
    QList<BrokerModel> list;
    const char *code;
    // Empty when no pick is possible, which happens only for an empty list; an unknown number
    // falls back to the first broker.
    std::optional<qint64> picked;
};

class FirstPick : public ::testing::TestWithParam<PickCase> { };

TEST_P(FirstPick, TakesTheNamedMemberElseTheFirst)
{
    const auto &c = GetParam();
    const auto pick = brokerfocus::firstPick(c.list, QString::fromLatin1(c.code));
    // Must stop the test on a mismatch, since the expected value is dereferenced below.
    ASSERT_EQ(pick.has_value(), c.picked.has_value());
    if (pick) {
        EXPECT_EQ(pick->memberCode, *c.picked);
    }
}

INSTANTIATE_TEST_SUITE_P(BrokerFocus, FirstPick,
    ::testing::Values(PickCase {"known", brokers, "58", 58}, PickCase {"unknown", brokers, "99", 1},
        PickCase {"none", brokers, "", 1},
        // "1" names member 1, not 13 or 21 that merely contain the digit.
        PickCase {"exact", {broker(13, "A"), broker(1, "B")}, "1", 1},
        // A padded number is not the member's text.
        PickCase {"padded", brokers, "058", 1}, PickCase {"empty list", {}, "58", std::nullopt}),
    [](const auto &info) {
        std::string name = info.param.name;
        // GoogleTest allows only letters, digits and underscores in these names, so "empty list"
        // becomes "empty_list".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct SearchCase {
    const char *search;
    QStringList codes;
};

class Matching : public ::testing::TestWithParam<SearchCase> { };

// The search ignores case and matches parts: "1" finds 1, 13 and 21 by number and 3 by name. An
// empty search keeps the whole list.
TEST_P(Matching, ByNameOrMemberNumberInListOrder)
{
    const auto &c = GetParam();
    EXPECT_EQ(codes(brokerfocus::matching(brokers, QString::fromUtf8(c.search))), c.codes) << c.search;
}

INSTANTIATE_TEST_SUITE_P(BrokerFocus, Matching,
    ::testing::Values(SearchCase {"", {"1", "13", "21", "58", "3"}},
        // A digit finds members whose number holds it and names that hold it.
        SearchCase {"1", {"1", "13", "21", "3"}}, SearchCase {"securities", {"1", "58"}},
        SearchCase {"SECURITIES", {"1", "58"}}, SearchCase {"sEcUr", {"1", "58"}}, SearchCase {"5", {"58"}},
        SearchCase {"zzz", {}}));

} // namespace
