/*
 * Opens catalogue tools by title through ServiceOpener on a real Router with the desktop route
 * table, then looks at the entry on top of the stack. A tool either goes to a route location or
 * has its page pushed by name, and the opener reports just one of the two for it. The tests first
 * go to /services, so an opened tool shows as a second entry above it.
 */
#include "features/services/servicesqml.h"

#include "core/routers/approutes.h"
#include "core/routers/router.h"
#include "core/storage/boxstore.h"
#include "features/services/servicecatalogue.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A box store holding nothing: the portfolio style is the default one.
class EmptyBoxStore final : public BoxStore {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<bool> open(const QStringList &) override { co_return true; }
    bool isBoxOpen(const QString &) const override { return true; }
    // No value for any key is what makes readers use their defaults. The writing methods report
    // success but keep nothing, so one test can't affect what a later read gives.
    std::optional<QJsonValue> get(const QString &, const QString &) const override { return std::nullopt; }
    QCoro::Task<bool> put(const QString &, const QString &, const QJsonValue &) override { co_return true; }
    QCoro::Task<bool> remove(const QString &, const QString &) override { co_return true; }
    QCoro::Task<bool> clear(const QString &) override { co_return true; }
};

class ServiceOpenerTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the store has to stand before the
    // opener that is constructed from it.
    EmptyBoxStore store;
    ServiceOpener opener {store};
    Router router {std::make_shared<const RouteTable>(desktopRouteTable()), [] { return true; }};
};

} // namespace

// Every tool of the catalogue opens a page the router can show, and opening
// never just logs: a tool without a route pushes its page by name.
TEST_F(ServiceOpenerTest, EveryTool_OpensAPageOnTop)
{
    test::LogCapture log;
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        // Going back to /services in each round resets the stack to one entry. Without it the
        // depth would grow with every tool and the check for 2 would fail from the second one on.
        router.go(QStringLiteral("/services"));
        opener.open(&router, item.title);
        // Stops the test when nothing was pushed, since top() would then be the /services entry
        // and the checks below would examine the wrong page.
        ASSERT_EQ(router.depth(), 2) << qPrintable(item.title);
        const RouterEntry &top = router.top();
        EXPECT_FALSE(top.isError()) << qPrintable(item.title) << " opened " << qPrintable(top.location);
        if (item.open == ServiceOpen::plainPage) {
            EXPECT_TRUE(top.plain) << qPrintable(item.title);
            EXPECT_EQ(top.pageName, item.page);
            EXPECT_EQ(opener.page(item.title), item.page);
            // A page opened by name has no location, and below, a routed tool has no page name.
            // Callers can tell the two kinds apart by which one is empty.
            EXPECT_EQ(opener.location(item.title), QString());
        } else {
            EXPECT_EQ(top.location, opener.location(item.title)) << qPrintable(item.title);
            EXPECT_EQ(opener.page(item.title), QString());
        }
    }
    EXPECT_EQ(log.warnings, QStringList());
}

TEST_F(ServiceOpenerTest, PageTools_PushTheirPagesWithoutARoute)
{
    const std::pair<const char *, const char *> cases[] {
        {"Candlestick Pattern", "CandlestickPatternPage"},
        {"Comparable Stock", "ComparableStockPage"},
    };
    for (const auto &[title, page] : cases) {
        router.go(QStringLiteral("/services"));
        opener.open(&router, QString::fromUtf8(title));
        EXPECT_TRUE(router.top().plain) << title;
        EXPECT_EQ(router.top().pageName, QString::fromUtf8(page));
        // A plain page takes over the location of the entry under it, so it has to be recognised
        // by its page name.
        EXPECT_EQ(router.top().location, QStringLiteral("/services")) << "shown under the page below";
        EXPECT_TRUE(router.canPop());
    }
}

TEST_F(ServiceOpenerTest, UnknownTitleOrNoRouter_OpensNothing)
{
    router.go(QStringLiteral("/services"));
    opener.open(&router, QStringLiteral("No Such Tool"));
    // The title is a real one, so the null router is the only reason that nothing opens.
    opener.open(nullptr, QStringLiteral("RSI Filter"));
    EXPECT_EQ(router.depth(), 1);
}
