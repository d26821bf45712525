/*
 * Checks the labels of the home charts and the choice of the index shown. Label texts are read in
 * Nepal time and take their form from the range code, and label positions are picked from the
 * number of points alone. The indexpick functions find an entry by key or name and fall back to
 * NEPSE, then to the first entry. Only an empty market gives no index, so the tests read the
 * optional result directly wherever a list has entries.
 */
#include "features/home/chartutils.h"
#include "hometesting.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The offset of 20700 seconds is 5 h 45 min, so the result does not hang on the zone of the
// machine running the test.
qint64 nepalMs(int hour, int minute, QDate day = QDate(2025, 1, 5))
{
    return QDateTime(day, QTime(hour, minute), Qt::OffsetFromUTC, 20700).toMSecsSinceEpoch();
}

QStringList namesOf(const QList<MarketIndexModel> &list)
{
    QStringList names;
    for (const MarketIndexModel &model : list)
        names.append(model.index);
    return names;
}

} // namespace

// The device's zone never moves a label: the market's times are Nepal's.
TEST(ChartUtils, LabelsReadNepalTime_TwelveHourClock)
{
    // Hour 0 and hour 12 both read 12, told apart by AM and PM alone.
    EXPECT_EQ(ChartUtils::formatTimestamp(nepalMs(0, 7), QStringLiteral("1D")), QStringLiteral("12:07 AM"));
    EXPECT_EQ(ChartUtils::formatTimestamp(nepalMs(12, 0), QStringLiteral("1D")), QStringLiteral("12:00 PM"));
    EXPECT_EQ(ChartUtils::formatTimestamp(nepalMs(13, 45), QStringLiteral("1D")), QStringLiteral("01:45 PM"));
    // A range code that is not known gets the clock form, as 1D does.
    EXPECT_EQ(ChartUtils::formatTimestamp(nepalMs(9, 5), QStringLiteral("XX")), QStringLiteral("09:05 AM"));
    EXPECT_EQ(ChartUtils::formatTimestamp(nepalMs(0, 30), QStringLiteral("3M")), QStringLiteral("Jan 5"))
        << "00:30 in Kathmandu is still the 4th in UTC";
    EXPECT_EQ(ChartUtils::formatTimestamp(nepalMs(15, 0), QStringLiteral("6M")), QStringLiteral("Jan 2025"));
}

TEST(ChartUtils, LabelPositions)
{
    EXPECT_EQ(ChartUtils::getChartLabelIntervals(0), QList<int> {});
    EXPECT_EQ(ChartUtils::getChartLabelIntervals(5), (QList<int> {0, 1, 2, 3, 4}));
    EXPECT_EQ(ChartUtils::getChartLabelIntervals(7), (QList<int> {0, 2, 4, 6}));
    // The positions fit a step of a fifth of the count, rounded up, with the last point added when
    // the steps miss it: 100 gives 20 and then 99, 101 gives 21 and then 100.
    EXPECT_EQ(ChartUtils::getChartLabelIntervals(100), (QList<int> {0, 20, 40, 60, 80, 99}));
    EXPECT_EQ(ChartUtils::getChartLabelIntervals(101), (QList<int> {0, 21, 42, 63, 84, 100}));
}

TEST(IndexPick, SelectedIndex_ByKeyOrNameWithoutBlanks_ThenNepse_ThenFirst)
{
    // This entry has no key, so it can be found by its name only, and its selectionKey is that
    // name without the blank.
    const MarketIndexModel banking
        = test::indexEntry(QString(), QStringLiteral("BANKING SUBINDEX"), QStringLiteral("sector"));
    const MarketIndexModel nepse
        = test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE Index"), QStringLiteral("index"));
    const MarketIndexModel floatIndex
        = test::indexEntry(QStringLiteral("FLOAT"), QStringLiteral("Float Index"), QStringLiteral("index"));
    EXPECT_EQ(
        indexpick::selectedMarketIndex(QStringLiteral("Banking SubIndex"), {nepse}, {banking})->index, banking.index);
    // NEPSE stands second here, which tells picking NEPSE apart from picking the first.
    EXPECT_EQ(
        indexpick::selectedMarketIndex(QStringLiteral("nothing"), {floatIndex, nepse}, {banking})->index, nepse.index);
    EXPECT_EQ(
        indexpick::selectedMarketIndex(QStringLiteral("nothing"), {floatIndex}, {banking})->index, floatIndex.index);
    EXPECT_EQ(indexpick::selectedMarketIndex(QStringLiteral("NEPSE"), {}, {}), std::nullopt);
    EXPECT_EQ(indexpick::selectionKey(banking), QStringLiteral("BANKINGSUBINDEX"));
    EXPECT_EQ(indexpick::selectionKey(nepse), QStringLiteral("NEPSE"));
}

TEST(IndexPick, HeaderOrder_NepseThenIndicesThenSectors_ByName)
{
    const QList<MarketIndexModel> indices {
        test::indexEntry(QString(), QStringLiteral("NEPSE Index"), QStringLiteral("index")),
        test::indexEntry(QString(), QStringLiteral("Float Index"), QStringLiteral("index"))};
    const QList<MarketIndexModel> sectors {
        test::indexEntry(QString(), QStringLiteral("Hydropower Index"), QStringLiteral("sector")),
        test::indexEntry(QString(), QStringLiteral("Banking SubIndex"), QStringLiteral("sector"))};
    // Sectors go in first, so the order expected can't be that of the input.
    EXPECT_EQ(namesOf(indexpick::sortedIndices(sectors + indices)),
        (QStringList {"NEPSE Index", "Float Index", "Banking SubIndex", "Hydropower Index"}));
    EXPECT_EQ(indexpick::headerSelectedIndex(QStringLiteral("nepse index"), sectors, indices)->index,
        QStringLiteral("NEPSE Index"));
    // "First" means first in header order: Banking SubIndex wins although Hydropower Index leads
    // the list.
    EXPECT_EQ(indexpick::headerSelectedIndex(QStringLiteral("nothing"), sectors, {})->index,
        QStringLiteral("Banking SubIndex"));
}
