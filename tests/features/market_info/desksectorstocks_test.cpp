/*
 * Checks the helpers behind the sector stock lists on small hand-built models: which indices count
 * as sectors and in what order, what a search text matches, and how price changes are tallied.
 */
#include "features/market_info/desksectorstocks.h"
#include "market/models/stockmodel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

TEST(DeskSectorStocks, SectorsAreSubIndicesByNameAndSearchFindsSymbolOrCompany)
{
    const auto index = [](int id, const char *name, const char *type) {
        MarketIndexModel model;
        model.id = id;
        model.index = QString::fromLatin1(name);
        model.type = QString::fromLatin1(type);
        return model;
    };
    // The type is matched in any letter case. Finance Index falls out for its id alone and NEPSE
    // for its type. Banking, id 52, comes ahead of Hydropower, id 51, so names set the order, not
    // ids or the order given.
    const QList<MarketIndexModel> sectors = desksectors::sectorsOf({index(51, "Hydropower Index", "Sector"),
        index(0, "Finance Index", "sector"), index(1, "NEPSE", "index"), index(52, "Banking SubIndex", "SECTOR")});
    ASSERT_EQ(sectors.size(), 2) << "an id of 0 and the headline index are left out";
    EXPECT_EQ(sectors.at(0).id, 52);

    const auto stock = [](const char *symbol, const char *company) {
        StockModel model;
        model.symbol = QString::fromLatin1(symbol);
        model.companyName = QString::fromLatin1(company);
        return model;
    };
    const QList<StockModel> stocks {stock("ANBL", "Annapurna Bank"), stock("HIDCL", "Hydro Investment")};
    // Spaces around the text and letter case do not matter: this finds ANBL through its company
    // name. Blank text filters nothing.
    EXPECT_EQ(desksectors::searched(stocks, "  bank ").size(), 1);
    EXPECT_EQ(desksectors::searched(stocks, "HID").size(), 1);
    EXPECT_EQ(desksectors::searched(stocks, "   ").size(), 2);
    EXPECT_TRUE(desksectors::searched(stocks, "zz").isEmpty());
}

TEST(DeskSectorStocks, BreadthGoesByTheChangesSign)
{
    const auto moved = [](double change) {
        StockModel model;
        model.change = change;
        return model;
    };
    // The 0 and the NaN share the middle count of 2; 0.001 and -0.001 take one each of the outer
    // two.
    EXPECT_EQ(
        desksectors::breadth({moved(0.001), moved(-0.001), moved(0), moved(std::nan(""))}), (QList<int> {1, 2, 1}))
        << "a move too small to show still counts; one that is no number is flat";
}
