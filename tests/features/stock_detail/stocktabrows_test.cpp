#include "features/stock_detail/stocktabrows.h"

#include "market/models/pricehistorymodel.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

PriceHistoryModel day(qint64 volume, double turnover, double changePercent = 0, double close = 0)
{
    PriceHistoryModel model;
    model.date = QStringLiteral("2025-01-09");
    model.volume = volume;
    model.turnover = turnover;
    model.changePercent = changePercent;
    model.close = close;
    return model;
}

QStringList column(const QList<QStringList> &rows, int index)
{
    QStringList texts;
    for (const QStringList &row : rows)
        texts.append(row.at(index));
    return texts;
}

} // namespace

// Each figure reads in its own unit, as on every other page: a turnover of
// 4.55 lakh never reads "0.05 Cr" because its column holds a crore, and a
// volume under a thousand is whole. A volume below a lakh is written in full.
TEST(StockTabRows, PriceHistoryVolumeAndTurnoverEachInItsOwnUnit)
{
    const struct {
        const char *name;
        QList<qint64> volumes;
        QStringList volumeTexts;
        QStringList turnoverTexts;
    } cases[] = {
        {"below a thousand", {999, 700, 0}, {"999", "700", "0"}, {"999", "700", "0"}},
        {"thousands", {99999, 1500}, {"99,999", "1,500"}, {"1.00 L", "1.5 K"}},
        {"lakhs beside a crore", {10000000, 455000, 123456789}, {"1.00 Cr", "4.55 L", "12.35 Cr"},
            {"1.00 Cr", "4.55 L", "12.35 Cr"}},
        {"a thousand crore", {12345678900, 10000000}, {"1,234.57 Cr", "1.00 Cr"}, {"1,234.57 Cr", "1.00 Cr"}},
    };
    for (const auto &c : cases) {
        QList<PriceHistoryModel> days;
        for (qint64 volume : c.volumes)
            days.append(day(volume, double(volume)));
        const QList<QStringList> rows = stocktabrows::priceHistory(days);
        EXPECT_EQ(column(rows, 1), c.volumeTexts) << c.name;
        EXPECT_EQ(column(rows, 4), c.turnoverTexts) << c.name << ": turnover";
    }
}

TEST(StockTabRows, PriceHistoryChangesAreSignedFromZero_ClosesGrouped)
{
    const QList<QStringList> rows = stocktabrows::priceHistory(
        {day(1, 1, 1.25, 3348.48), day(1, 1, -0.5, 812.3), day(1, 1, 0, 100), day(1, 1, -0.0, 99.996)});
    EXPECT_EQ(column(rows, 2), (QStringList {"+1.25%", "-0.50%", "+0.00%", "+0.00%"}))
        << "an unchanged day reads as a gain";
    EXPECT_EQ(column(rows, 3), (QStringList {"3,348.48", "812.30", "100.00", "100.00"}));
}
