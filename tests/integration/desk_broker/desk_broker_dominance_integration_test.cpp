/*
 * Checks that the dominance notifier's two side filters split its unfiltered list without losing
 * or adding a row. The unfiltered rows are first sorted into buyers and sellers by their own
 * sellersLead(), and these lists become the expectation for each side index. The notifier keeps
 * its side and ratio between steps, so later choices build on earlier ones, and settle() must
 * follow each change before the rows are read.
 */
#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/broker_dominance/brokerdominancenotifier.h"

#include "asynctesting.h"
#include "standintest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The dominance page's state behind the desktop view, against the
// stand-in's seeded market.
class DeskDominanceIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    DeskDominanceIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    // Waits for the current choice's rows.
    void settle(BrokerDominanceNotifier &page)
    {
        // The end of loading doesn't by itself mean success, so the error text is checked as well.
        test::waitOrFail([&] { return !page.loading(); }, 10s);
        ASSERT_TRUE(page.error().isEmpty()) << page.error().toStdString();
    }

    ProviderContainer container;
};

} // namespace

TEST_F(DeskDominanceIntegrationTest, EachSideInControlKeepsOnlyItsRows_AndBothTogetherHoldThemAll)
{
    auto page = container.read(brokerDominanceProvider);
    page->setRatioIndex(0); // 1.5×: every row in control
    page->refresh();
    settle(*page);
    const auto all = page->rows()->rows();
    ASSERT_FALSE(all.isEmpty()) << "the seeded market has dominated stocks";

    QStringList buyers;
    QStringList sellers;
    for (const BrokerDominanceRow &row : all) {
        SCOPED_TRACE(row.symbol.toStdString());
        EXPECT_FALSE(row.isBalanced()) << "the minimum lead keeps rows in control only";
        // NaN gets its own check because it compares false with every number, which would make the
        // ratio comparisons below hard to read.
        EXPECT_FALSE(std::isnan(row.ratio()));
        (row.sellersLead() ? sellers : buyers).append(row.symbol);
    }
    // With an empty expected list, a side that shows nothing would pass.
    ASSERT_FALSE(buyers.isEmpty());
    ASSERT_FALSE(sellers.isEmpty());

    // The entries refer to the two lists above rather than copying them. Side 0 stands for buyers
    // and side 1 for sellers.
    const struct {
        int side;
        const QStringList &expected;
        bool sellersLead;
    } sides[] = {{0, buyers, false}, {1, sellers, true}};
    for (const auto &side : sides) {
        SCOPED_TRACE(side.side);
        page->setSideIndex(side.side);
        settle(*page);
        QStringList shown;
        for (const BrokerDominanceRow &row : page->rows()->rows()) {
            EXPECT_EQ(row.sellersLead(), side.sellersLead) << row.symbol.toStdString();
            EXPECT_GE(row.ratio(), 1.5) << row.symbol.toStdString();
            shown.append(row.symbol);
        }
        // Both lists are sorted because this compares which symbols are shown, not their order.
        shown.sort();
        QStringList expected = side.expected;
        expected.sort();
        EXPECT_EQ(shown, expected) << "the server's side filter and the rows' own leading side agree";
    }

    // A higher minimum lead narrows the side's rows to those that reach it.
    page->setSideIndex(0);
    page->setRatioIndex(2); // 3×
    settle(*page);
    for (const BrokerDominanceRow &row : page->rows()->rows()) {
        // The bound is inclusive: a ratio of exactly 3.0 passes and 2.9 fails.
        EXPECT_GE(row.ratio(), 3.0) << row.symbol.toStdString();
        EXPECT_EQ(row.strength(), DominanceStrength::dominant);
        EXPECT_FALSE(row.sellersLead());
    }
}
