/*
 * Feeds short JSON replies to the scanner's value types and checks what they keep. Replies go
 * through volumeJson to a fromJson reader, which meets wrong kinds, blanks and gaps by dropping
 * the entry or taking a default. VolumeScanResponse has a second reader that works on the raw
 * text, and two tests hold it either to the parsed reading or to a refusal. The rest covers the
 * query's cache key and parameters, the wording of server errors, and the stock built from a trend
 * row.
 */
#include "features/volume_scanner/volumemodels.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A literal that does not parse gives a null document and so an empty object. A typo in a test
// reply therefore looks like an empty reply, not like a parse error.
QJsonObject volumeJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(VolumeModels, Snapshot_IsSpiking_FromTheFlagsElseRatioAgainstTheEchoedThreshold)
{
    struct Case {
        const char *reply;
        bool spiking;
        double threshold;
    };
    const QList<Case> cases {
        {R"({"evaluation": {"isSpiking": true, "ratio": 1.0}})", true, 2.0},
        {R"({"evaluation": {"spiking": true}})", true, 2.0},
        {R"({"evaluation": {"isSpiking": "true", "ratio": 1.2}, "params": {"threshold": 1.5}})", false, 1.5},
        {R"({"evaluation": {"isSpiking": "true", "ratio": 1.5}, "params": {"threshold": 1.5}})", true, 1.5},
        // No threshold anywhere: the 2.0 default is shown, but never compared.
        {R"({"ratio": 2.0})", false, 2.0},
        {R"({"ratio": "3.5", "threshold": "3"})", true, 3.0},
        {R"({"evaluation": {"ratio": 3.5}, "threshold": 4})", false, 4.0},
        // Judged on the ratio itself: 1.96 reads "2.0×" but is below 2.
        {R"({"evaluation": {"ratio": 1.96}, "params": {"threshold": 2}})", false, 2.0},
        {R"({"evaluation": {"ratio": 2.0}, "params": {"threshold": 2}})", true, 2.0},
        // Without an "evaluation" object the reply itself is read.
        {R"({"evaluation": [1], "isSpiking": true})", true, 2.0},
        {R"({"evaluation": {"ratio": null}, "params": {"threshold": 1.5}})", false, 1.5},
    };
    for (const Case &c : cases) {
        const VolumeSymbolSnapshot snapshot = VolumeSymbolSnapshot::fromJson(volumeJson(c.reply));
        EXPECT_EQ(snapshot.isSpiking, c.spiking) << c.reply;
        // Exact comparison of doubles works here because 1.5, 2, 3 and 4 have exact binary forms.
        EXPECT_EQ(snapshot.threshold, c.threshold) << c.reply;
    }
}

// The choice is made field by field, not for the whole object: period 12 comes from "params"
// although the top level says 9, while the blank timeframe next to it gives way to "1M". The
// symbol is trimmed and upper-cased, and a close of "x" is not kept as a value.
TEST(VolumeModels, Snapshot_TakesParamsBeforeTheTopLevel)
{
    const auto snapshot = VolumeSymbolSnapshot::fromJson(volumeJson(
        R"({"symbol": " nabil ", "timeframe": "1M", "period": 9, "params": {"timeframe": "", "period": "12"},
            "evaluation": {"volume": 5000, "avgVolume": "2500", "close": "x"}})"));
    EXPECT_EQ(snapshot.symbol, QStringLiteral("NABIL"));
    EXPECT_EQ(snapshot.timeframe, QStringLiteral("1M")) << "an empty echoed timeframe falls back to the top level";
    EXPECT_EQ(snapshot.period, 12);
    EXPECT_EQ(snapshot.avgVolume, 2500);
    EXPECT_FALSE(snapshot.close);
}

// The key joins timeframe, period, threshold, direction and sector with bars. The threshold is
// written with one decimal, so 3 becomes "3.0", and a missing sector leaves the closing bar with
// nothing after it.
TEST(VolumeModels, CacheKey_NamesEveryFieldOfTheQuery)
{
    struct Case {
        VolumeScanQuery query;
        QString key;
    };
    VolumeScanQuery weekly;
    weekly.timeframe = QStringLiteral("1W");
    weekly.period = 10;
    weekly.threshold = 2.5;
    weekly.direction = QStringLiteral("bearish");
    VolumeScanQuery hydro;
    hydro.sector = QStringLiteral("Hydro Power");
    VolumeScanQuery big;
    big.threshold = 3;
    const QList<Case> cases {
        {VolumeScanQuery(), QStringLiteral("1D|20|2.0|all|")},
        {hydro, QStringLiteral("1D|20|2.0|all|Hydro Power")},
        {weekly, QStringLiteral("1W|10|2.5|bearish|")},
        {big, QStringLiteral("1D|20|3.0|all|")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.query.cacheKey(), c.key);
    // Queries that differ in the sector alone must not share a key, or an answer held for one
    // would pass for the other.
    EXPECT_NE(hydro.cacheKey(), VolumeScanQuery().cacheKey());
}

TEST(VolumeModels, QueryParameters_SendTheSectorOnlyWhenSet)
{
    VolumeScanQuery query;
    EXPECT_EQ(query.toQueryParameters().size(), 4);
    // This sets the optional to a null string, which is a different state from the unset one
    // above; both must leave four parameters.
    query.sector = QString();
    EXPECT_EQ(query.toQueryParameters().size(), 4) << "an empty sector is not sent";
    query.sector = QStringLiteral("Finance");
    // The sector is appended at the end, so the positions of the other four hold with or without
    // it; the threshold is at index 2 below.
    EXPECT_EQ(query.toQueryParameters().last(), (QPair<QString, QString> {"sector", "Finance"}));
    EXPECT_EQ(query.toQueryParameters().at(2).second, QStringLiteral("2.0"));
}

// Entries are judged one at a time, so a bad one costs only itself. Direction entries may be plain
// text or objects with a key, and those without a label get a built-in one, such as "All" for
// neutral.
TEST(VolumeModels, Discovery_ReadsEachListTolerantly)
{
    // An empty reply leaves the lists empty instead of filling in the fallback's; the notifier
    // does that later, as its discovery test shows.
    const auto empty = VolumeDiscovery::fromJson({});
    EXPECT_TRUE(empty.timeframes.isEmpty() && empty.directions.isEmpty() && empty.sectors.isEmpty());
    EXPECT_EQ(empty.bounds, VolumeBounds());

    const auto discovery = VolumeDiscovery::fromJson(volumeJson(R"({
        "timeframes": ["1D", " ", null, "1W "],
        "directions": ["bullish", {"key": "bearish"}, {"key": "", "label": "x"}, 3, " ", {"key": "neutral"}],
        "presets": {"period": [5, "10", "x", 20.5]},
        "thresholdPresets": [2, "3.5"],
        "bounds": {"period": {"min": "7"}, "threshold": {"max": "bad"}}})"));
    // The blank entry is dropped, but a JSON null turns into the text "null", and "1W " keeps its
    // trailing space.
    EXPECT_EQ(discovery.timeframes, (QStringList {"1D", "null", "1W "}));
    EXPECT_EQ(discovery.directions,
        (QList<VolumeDirectionOption> {{"bullish", "Bullish vol"}, {"bearish", "Bearish vol"}, {"neutral", "All"}}));
    // The text "10" counts as a number, "x" is dropped and 20.5 ends up as 20.
    EXPECT_EQ(discovery.periodPresets, (QList<qint64> {5, 10, 20}));
    EXPECT_EQ(discovery.thresholdPresets, (QList<double> {2.0, 3.5})) << "the top-level key when presets lack it";
    EXPECT_EQ(discovery.bounds.periodMin, 7);
    // An unreadable bound keeps its own default and does not disturb the period minimum read
    // beside it.
    EXPECT_EQ(discovery.bounds.thresholdMax, 20.0);

    // Presence decides, not kind: the 5 under "presets" stops the lookup, so the 7 at the top
    // level is not reached.
    const auto notAList = VolumeDiscovery::fromJson(volumeJson(R"({"presets": {"period": 5}, "periodPresets": [7]})"));
    EXPECT_TRUE(notAList.periodPresets.isEmpty()) << "a present member that is no list is not replaced";
}

// Of the four entries, the one without a symbol and the bare 7 are dropped. The text "12,500" is
// not read as a number because of its comma and gives 0, while "2.5" is read.
TEST(VolumeModels, Results_DropRowsWithoutSymbol_AndReadOffsetFreeTimesAsNepalTime)
{
    const auto response = VolumeScanResponse::fromJson(volumeJson(R"({
        "date": "2025-01-05", "updatedAt": "2025-01-05T14:55:00",
        "results": [{"symbol": " nabil ", "volume": "12,500", "direction": ""}, {"companyName": "No symbol"}, 7,
                    {"symbol": "HBL", "volume": 300, "ratio": "2.5"}]})"));
    ASSERT_EQ(response.results.size(), 2);
    EXPECT_EQ(response.results[0].symbol, QStringLiteral("NABIL"));
    EXPECT_EQ(response.results[0].volume, 0);
    EXPECT_EQ(response.results[0].direction, QStringLiteral("flat"));
    EXPECT_EQ(response.results[1].ratio, 2.5);
    // 14:55 at the exchange is 09:10 UTC whatever zone the device keeps.
    ASSERT_TRUE(response.updatedAt);
    EXPECT_EQ(response.updatedAt->toUTC(), QDateTime(QDate(2025, 1, 5), QTime(9, 10), Qt::UTC));
    ASSERT_TRUE(response.date);
    // The date keeps the exchange's offset. Midnight at +05:45 is 18:15 UTC the day before, so a
    // value converted to UTC would show 4 January here.
    EXPECT_EQ(response.date->date(), QDate(2025, 1, 5));
}

// The parsed reading serves as the expected value, so a reply can be added to the list without
// spelling out its fields. The two readers have to change together.
TEST(VolumeModels, ListReadFromItsText_EqualsTheParsedReplysReading)
{
    const char *const replies[] = {
        R"({"date": "2025-01-05", "updatedAt": "2025-01-05T14:55:00", "results": [
            {"symbol": " nabil ", "volume": "12,500", "direction": ""}, {"companyName": "No symbol"}, 7, null,
            {"symbol": "HBL", "volume": 300, "ratio": "2.5", "avgVolume": 1.5e3, "close": 410.5, "prevClose": 400}]})",
        // The same members in another order from row to row, unknown and nested ones, a repeated key.
        R"({"results": [{"symbol": "A", "ratio": 2, "extra": {"deep": [1, {"x": null}]}, "close": 10},
            {"close": 11, "symbol": "B", "ratio": 3, "ratio": 4.25, "sector": "Hydro\u0020Power"},
            {"symbol": "c\u00e9", "companyName": "Caf\u00e9 \"Ltd\"", "direction": "up", "volume": true}]})",
        // Values of unexpected kinds, read as the tolerant readers read them.
        R"({"results": [{"symbol": 123, "volume": null, "avgVolume": [1], "ratio": {"a": 1}, "direction": 5},
            {"symbol": {"code": "x"}, "companyName": ["a", 1]}, {"symbol": "  "}, {}]})",
        // A repeated list: the last counts, also when it is no list.
        R"({"results": [{"symbol": "OLD"}], "results": [{"symbol": "NEW"}]})",
        R"({"results": [{"symbol": "OLD"}], "results": {"symbol": "X"}, "date": 20250105})",
        R"({"date": null, "updatedAt": "2025-01-05T09:10:00Z"})",
        R"({})",
        // Numbers at the edges of the general reader's forms.
        R"({"results": [{"symbol": "N", "volume": 9007199254740993, "avgVolume": -0, "ratio": 1e-320,
            "close": 12345678901234567890, "prevClose": 1.0}]})",
    };
    for (const char *reply : replies) {
        const std::optional<VolumeScanResponse> read = VolumeScanResponse::read(QByteArrayView(reply));
        // Must stop the test when the text is refused, since the next line dereferences the
        // optional.
        ASSERT_TRUE(read) << reply;
        EXPECT_EQ(*read, VolumeScanResponse::fromJson(volumeJson(reply))) << reply;
    }
}

// The text reader refuses the whole reply instead of returning the rows it had read before the
// trouble. Besides broken syntax this covers 1e999, which overflows a double, and a 0xC3 byte
// followed by a quote, which is an unfinished UTF-8 sequence.
TEST(VolumeModels, ListReadFromItsText_LeavesToTheParsedReadingWhatIsNoJsonObject)
{
    const QByteArray texts[] = {
        "",
        "[]",
        R"("text")",
        R"({"results": [{"symbol": "A"},]})",
        R"({"results": [{"symbol": "A"}]} trailing)",
        R"({"results": [{"symbol": "A", "volume": 1e999}]})",
        QByteArray(R"({"results": [{"symbol": "A)") + char(0xC3) + R"("}]})",
    };
    // The refusal is an empty optional, not an empty response; the text {} in the test above is
    // accepted and gives a response without rows.
    for (const QByteArray &text : texts)
        EXPECT_FALSE(VolumeScanResponse::read(text)) << text.constData();
}

// A cell without a ratio stays in its place, while "x", which is no object, is dropped. A blank
// direction is left unset here, unlike in the scan list, where it becomes "flat".
TEST(VolumeModels, TrendAndSeries_KeepTheServersOrder)
{
    const auto trend = VolumeTrendResponse::fromJson(volumeJson(R"({
        "days": ["2025-01-02", "bad", "2025-01-03"],
        "results": [{"symbol": "nica", "daysSeen": "3", "cells": [{"date": "2025-01-02", "ratio": 2.1,
            "direction": " up "}, {"ratio": null, "direction": " "}, "x"]}, {"symbol": ""}]})"));
    EXPECT_EQ(trend.days.size(), 2);
    ASSERT_EQ(trend.results.size(), 1);
    EXPECT_EQ(trend.results[0].daysSeen, 3);
    ASSERT_EQ(trend.results[0].cells.size(), 2);
    EXPECT_EQ(trend.results[0].cells[0].direction, QStringLiteral("up"));
    EXPECT_FALSE(trend.results[0].cells[1].ratio);
    EXPECT_FALSE(trend.results[0].cells[1].direction);

    const auto series = VolumeSeriesResponse::fromJson(volumeJson(R"({"symbol": "nica", "params": {"timeframe": "1D"},
        "series": [{"date": "2025-01-02", "volume": 10}, {"volume": 5}, {"date": "2025-01-03", "avgVolume": "4"}]})"));
    // The echoed params have no period, so the default of 20 stands.
    EXPECT_EQ(series.period, 20);
    ASSERT_EQ(series.series.size(), 2) << "a point without a date is dropped";
    EXPECT_EQ(series.series[1].avgVolume, 4);
    EXPECT_FALSE(series.series[1].volume);
}

// A "message" that is present and not null settles the outcome, even as the number 5, and "error"
// is then not read. Trimming serves to recognise a code: "  invalid_sector " is mapped, but " Try
// later " comes back with its spaces.
TEST(VolumeModels, MessageFromBody_MapsMachineCodes)
{
    struct Case {
        const char *body;
        std::optional<QString> expected;
    };
    const QList<Case> cases {
        {R"({"error": "invalid_days"})", QStringLiteral("Trend window must be between 1 and 20 days.")},
        {R"({"message": "  invalid_sector "})", QStringLiteral("Please pick a valid sector.")},
        {R"({"message": null, "error": "invalid_threshold"})",
            QStringLiteral("Spike multiplier must be between 1.5\u00d7 and 20\u00d7.")},
        {R"({"message": " Try later "})", QStringLiteral(" Try later ")},
        {R"({"message": 5, "error": "invalid_days"})", std::nullopt},
        {R"({"message": "   "})", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(volumeMessageFromBody(QJsonDocument::fromJson(c.body).object()), c.expected) << c.body;
    // A body that is bare text is shown as it is unless it looks like markup.
    EXPECT_EQ(volumeMessageFromBody(QJsonValue(QStringLiteral("<html>down</html>"))), std::nullopt);
    EXPECT_EQ(volumeMessageFromBody(QJsonValue(QStringLiteral("Down for upkeep"))), QStringLiteral("Down for upkeep"));
    EXPECT_EQ(volumeMessageFromBody(QJsonValue()), std::nullopt);
}

} // namespace

// Ratio and direction come from the same cell. The cell named none has a direction but no ratio,
// so it is passed over, and two of them give "flat", not "bearish".
TEST(VolumeModels, StockFromTrendRow_TakesTheFirstCellWithARatio)
{
    const VolumeTrendCell none {std::nullopt, std::nullopt, QStringLiteral("bearish")};
    struct Case {
        const char *name;
        QList<VolumeTrendCell> cells;
        double ratio;
        const char *direction;
    };
    const QList<Case> cases {
        {"second cell",
            {none, {std::nullopt, 3.5, QStringLiteral("bullish")}, {std::nullopt, 6, QStringLiteral("bearish")}}, 3.5,
            "bullish"},
        {"ratio without direction", {{std::nullopt, 2.5, std::nullopt}}, 2.5, "flat"},
        {"no ratio anywhere", {none, none}, 0, "flat"},
        {"no cells", {}, 0, "flat"},
    };
    for (const Case &c : cases) {
        // The row's own 5 differs from the ratios expected above, so a stock that took it instead
        // of a cell's ratio would fail.
        const VolumeTrendRow row {
            QStringLiteral("NICA"), QStringLiteral("NIC Asia"), QStringLiteral("Banks"), 2, 5, c.cells};
        const VolumeStockResult stock = volumeStockFromTrendRow(row);
        EXPECT_EQ(stock.ratio, c.ratio) << c.name;
        EXPECT_EQ(stock.direction, QString::fromLatin1(c.direction)) << c.name;
        EXPECT_EQ(stock.symbol, QStringLiteral("NICA")) << c.name;
        EXPECT_EQ(stock.sector, QStringLiteral("Banks")) << c.name;
        // A trend row supplies no prices or volumes, so these four stay at 0.
        EXPECT_EQ(stock.close + stock.prevClose + stock.volume + stock.avgVolume, 0) << c.name;
    }
}
