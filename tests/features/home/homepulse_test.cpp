#include "features/home/homepulse.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "livemarkettesting.h"
#include "logcapture.h"
#include "market/models/marketsummary.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

QString breadthOf(const HomePulseSource &pulse)
{
    if (!pulse.breadthKnown())
        return QStringLiteral("none");
    return QStringLiteral("%1 up %2 down %3 flat, circuits %4/%5")
        .arg(pulse.advanced())
        .arg(pulse.declined())
        .arg(pulse.unchanged())
        .arg(pulse.upperCircuit())
        .arg(pulse.lowerCircuit());
}

MarketIndexModel index(const char *key, const char *name, const char *type)
{
    MarketIndexModel model;
    model.key = QString::fromLatin1(key);
    model.index = QString::fromLatin1(name);
    model.type = QString::fromLatin1(type);
    return model;
}

} // namespace

// The breadth comes from the summary while the stock list has no stocks (its
// first load failed), then from the list with its circuits; 14.75 % is a
// circuit, 14.74 % is not, and a stock without a previous close is never one.
TEST(HomePulseTest, BreadthFromTheSummaryUntilTheStockListHasStocks)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    market.repository->answers.push_back(AppException::ofKind(AppExceptionKind::server));
    HomePulseSource pulse;
    pulse.attach(market.container);
    MarketSummary summary;
    summary.marketStatus = QStringLiteral("open"); // the live list streams only while open
    summary.increased = 120;
    summary.declined = 80;
    summary.unchanged = 45;
    const auto stock = test::MarketPageFixture::stock;
    const struct {
        const char *step;
        std::function<void()> act;
        const char *breadth;
    } steps[] = {
        {"nothing yet", [] {}, "none"},
        {"the summary's counts, no circuits", [&] { market.summaries->deliver(summary); },
            "120 up 80 down 45 flat, circuits -1/-1"},
        {"the stock list's",
            [&] {
                market.repository->stocks.publish({stock("UP", 114.75, 100, 14.75), stock("NEAR", 114.74, 100, 14.74),
                    stock("DOWN", 85.25, 100, -14.75), stock("FLAT", 100, 100, 0), stock("NEW", 50, 0, 5)});
            },
            "3 up 1 down 1 flat, circuits 1/1"},
        {"an empty list counts nothing", [&] { market.repository->stocks.publish({}); },
            "0 up 0 down 0 flat, circuits 0/0"},
    };
    for (const auto &step : steps) {
        step.act();
        test::settle(10ms);
        EXPECT_EQ(breadthOf(pulse), QString::fromLatin1(step.breadth)) << step.step;
    }
}

// The other indices: neither NEPSE nor a sector (in any letter case), in the
// list's order; the NEPSE index gives the totals' changes.
TEST(HomePulseTest, OtherIndicesLeaveOutNepseAndSectors)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    HomePulseSource pulse;
    pulse.attach(market.container);
    EXPECT_FALSE(pulse.hasNepse());
    MarketIndexModel nepse = index("NEPSE", "NEPSE Index", "index");
    nepse.turnoverChangePercent = 12.5;
    market.repository->indices.publish({index("SENSITIVE", "Sensitive Index", "index"), nepse,
        index("BANKING", "Banking SubIndex", "Sector"), index("FLOAT", "Float Index", "index")});
    test::settle(10ms);
    QStringList others;
    for (int row = 0; row < pulse.otherIndices()->count(); ++row)
        others.append(pulse.otherIndices()->get(row).value<MarketIndexModel>().key);
    EXPECT_EQ(others, (QStringList {"SENSITIVE", "FLOAT"}));
    ASSERT_TRUE(pulse.hasNepse());
    EXPECT_DOUBLE_EQ(pulse.nepse().turnoverChangePercent, 12.5);
}
