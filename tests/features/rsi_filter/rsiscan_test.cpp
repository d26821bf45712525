/*
 * Checks the RSI value types and their wording without a server or a notifier. It covers how a
 * query turns into request parameters, how replies are read when fields are missing or of the
 * wrong kind, and how values, zones and times are put into words. Many tests are tables that name
 * each case in the trace, so a new rule usually means a new row. Scan replies can be read from a
 * parsed object or straight from their text, and one test holds both ways to the same result.
 */
#include "features/chart/rsiscan.h"
#include "features/rsi_filter/rsikit.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

// Text that does not parse, or is no object, gives an empty object and no error, so a typing
// mistake in a test's JSON shows up as missing fields.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

using Parameters = QList<QPair<QString, QString>>;

QPair<QString, QString> p(const char *key, const char *value)
{
    return {QLatin1String(key), QLatin1String(value)};
}

TEST(RsiScanQuery, QueryParameters_FollowTheLiveAndFilterRules)
{
    // Takes the query by value and changes the copy, so liveExtras can serve both as a live and as
    // a settled case.
    const auto settled = [](RsiScanQuery q) {
        q.isLive = false;
        return q;
    };
    RsiScanQuery cleared = settled({});
    // With no zone and no custom range a settled scan has no filter left, and the bounds 0.00 and
    // 100.00 are sent in its place.
    cleared.zoneKey.reset();
    RsiScanQuery range;
    range.useCustomRange = true;
    // The upper bound keeps its default of 70, and the zone key is still set in the query; the
    // custom range alone decides that the bounds are sent and the zone is not.
    range.min = 29.5;
    RsiScanQuery liveExtras;
    liveExtras.crossingKey = QStringLiteral("into_oversold");
    liveExtras.sort = RsiSort::turnover;
    liveExtras.minVolume = 10000.6;
    liveExtras.includeStale = true;
    liveExtras.divergenceKey = QStringLiteral("bullish_divergence");
    liveExtras.sectorSlug = QStringLiteral("hydro");
    // These keys are set but empty, which is different from unset. They must not go out as
    // parameters without a value.
    RsiScanQuery emptyTexts;
    emptyTexts.divergenceKey = QString();
    emptyTexts.sectorSlug = QString();
    emptyTexts.crossingKey = QString();
    // Divergence and sector go with both kinds of scan. Crossing, sort, minimum volume and the
    // stale flag go with live scans alone, which the two cases built from liveExtras show side by
    // side.
    const struct {
        const char *name;
        RsiScanQuery query;
        Parameters expected;
    } cases[] = {
        {"the first query", {}, {p("period", "14"), p("timeframe", "daily"), p("zone", "oversold"), p("sort", "rsi")}},
        {"settled, no filter: the whole scale", cleared,
            {p("period", "14"), p("timeframe", "daily"), p("min", "0.00"), p("max", "100.00")}},
        {"a custom range hides the zone", range,
            {p("period", "14"), p("timeframe", "daily"), p("min", "29.50"), p("max", "70.00"), p("sort", "rsi")}},
        {"live extras", liveExtras,
            {p("period", "14"), p("timeframe", "daily"), p("zone", "oversold"), p("divergence", "bullish_divergence"),
                p("sector", "hydro"), p("crossing", "into_oversold"), p("sort", "turnover"), p("minVolume", "10001"),
                p("includeStale", "1")}},
        {"settled never sends the live keys", settled(liveExtras),
            {p("period", "14"), p("timeframe", "daily"), p("zone", "oversold"), p("divergence", "bullish_divergence"),
                p("sector", "hydro")}},
        {"empty texts are not sent", emptyTexts,
            {p("period", "14"), p("timeframe", "daily"), p("zone", "oversold"), p("sort", "rsi")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Lists are compared entry by entry, so the order of the parameters counts as well as
        // their values.
        EXPECT_EQ(c.query.toQueryParameters(), c.expected);
    }
}

TEST(RsiScanQuery, MinVolume_IsSentOnlyAboveZero_WithoutDecimals)
{
    // NaN is neither above nor below zero: a rule that skips volumes of 0 or less would let it
    // through, while one that asks for more than 0 stops it. 10000.6 is rounded to 10001 and not
    // cut off.
    const struct {
        double volume;
        std::optional<QString> sent;
    } cases[] = {{0, {}}, {-5, {}}, {std::numeric_limits<double>::quiet_NaN(), {}}, {1000, QStringLiteral("1000")},
        {10000.6, QStringLiteral("10001")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.volume);
        RsiScanQuery q;
        q.minVolume = c.volume;
        std::optional<QString> sent;
        for (const auto &[key, value] : q.toQueryParameters()) {
            if (key == u"minVolume")
                sent = value;
        }
        EXPECT_EQ(sent, c.sent);
    }
}

TEST(RsiScanQuery, Equality_CoversEveryField_AndTheAdvancedCountCountsTheRareOnes)
{
    const RsiScanQuery base;
    // One copy for each field listed below, with just that field changed. A new field of the query
    // needs an entry of its own and a larger count here.
    QList<RsiScanQuery> changed(13, base);
    changed[0].period = 9;
    changed[1].timeframe = QStringLiteral("weekly");
    changed[2].zoneKey.reset();
    changed[3].useCustomRange = true;
    // Equality looks at the stored fields and not at what would be sent: the bound counts although
    // the custom range is off.
    changed[4].min = 31;
    changed[5].max = 69;
    changed[6].divergenceKey = QStringLiteral("x");
    changed[7].sectorSlug = QStringLiteral("x");
    changed[8].isLive = false;
    changed[9].crossingKey = QStringLiteral("x");
    changed[10].sort = RsiSort::rsiDesc;
    changed[11].minVolume = 1;
    changed[12].includeStale = true;
    for (int i = 0; i < changed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(changed[i] == base);
        // Unequal values may share a hash in general. That these do not shows that each changed
        // field goes into the hash.
        EXPECT_NE(qHash(changed[i]), qHash(base));
    }
    EXPECT_EQ(base, RsiScanQuery());
    EXPECT_EQ(qHash(base), qHash(RsiScanQuery()));

    EXPECT_EQ(base.advancedCount(), 0);
    RsiScanQuery weekly9 = base;
    weekly9.timeframe = QStringLiteral("weekly");
    weekly9.period = 9;
    weekly9.useCustomRange = true;
    // The timeframe, the period and the custom range count one each.
    EXPECT_EQ(weekly9.advancedCount(), 3);
    RsiScanQuery zeroVolume = base;
    zeroVolume.minVolume = 0;
    zeroVolume.divergenceKey = QString();
    EXPECT_EQ(zeroVolume.advancedCount(), 0) << "a zero volume and an empty key are no choice";
}

TEST(RsiDiscovery, FromJson_ReadsEachListTolerantly)
{
    // Entries that can't be used are left out one by one and the rest of the list stays. "14" is
    // read as a number, 21.7 is cut to 21 and "x" is dropped; a blank timeframe, an empty zone key
    // and the bare 3 go as well.
    const RsiDiscovery d = RsiDiscovery::fromJson(object(R"({
        "periods": [9, "14", 21.7, "x"],
        "timeframes": ["daily", "  ", "weekly"],
        "zones": [{"key": "bearish_zone", "label": "Bearish"}, {"key": "mid"}, {"key": ""}, 3,
                  {"key": "oversold", "min": 5, "max": "25"}],
        "divergence": [{"key": "bullish_divergence", "label": "Bullish", "signal": "Price down, RSI up",
                        "description": "x"}],
        "sectors": [{"slug": "hydro", "displayName": ""}, {"slug": ""}],
        "crossings": "none"
    })"));
    EXPECT_EQ(d.periods, (QList<int> {9, 14, 21}));
    EXPECT_EQ(d.timeframes, (QStringList {QStringLiteral("daily"), QStringLiteral("weekly")}));
    ASSERT_EQ(d.zones.size(), 3);
    // The reply gave no bounds, so the built-in ones of this key are filled in.
    EXPECT_EQ(d.zones[0], (RsiZone {QStringLiteral("bearish_zone"), QStringLiteral("Bearish"), 30.0, 49.999}));
    // A key without built-in bounds covers the whole scale.
    EXPECT_EQ(d.zones[1], (RsiZone {QStringLiteral("mid"), QString(), 0.0, 100.0}));
    EXPECT_EQ(d.zones[2], (RsiZone {QStringLiteral("oversold"), QString(), 5.0, 25.0})) << "the server's bounds win";
    EXPECT_EQ(d.divergence.at(0).signal, QStringLiteral("Price down, RSI up"));
    // An empty display name is replaced by the slug, and the sector without a slug is dropped.
    EXPECT_EQ(d.sectors, (QList<RsiSector> {{QStringLiteral("hydro"), QStringLiteral("hydro")}}));
    // A text where a list is expected reads as an empty list.
    EXPECT_TRUE(d.crossings.isEmpty());
    // The result points into d's own list, so it is good as long as d lives and its zones are not
    // changed.
    EXPECT_EQ(d.zoneByKey(QStringLiteral("mid")), &d.zones[1]);
    EXPECT_EQ(d.zoneByKey(std::nullopt), nullptr);
    EXPECT_EQ(d.sectorBySlug(QStringLiteral("banking")), nullptr);
}

TEST(RsiReplies, Rows_SummaryAndFlags_ReadTolerantly)
{
    const RsiScanResponse r = RsiScanResponse::fromJson(object(R"({
        "asOfDate": "2025-06-01", "live": "true", "total": "25",
        "results": [{"symbol": " nabil ", "rsi": "x", "divergence": "NULL", "stale": 1, "volume": 2500000},
                    {"companyName": "no symbol"}, 7,
                    {"symbol": "HBL", "rsi": 28.5, "divergence": "  ", "stale": true, "ltp": "540.5"}]
    })"));
    // Of four entries two remain: the one without a symbol and the bare 7 are no rows.
    ASSERT_EQ(r.results.size(), 2);
    EXPECT_EQ(r.results[0].symbol, QStringLiteral("NABIL"));
    // An RSI that can't be read becomes 0, and the row is kept.
    EXPECT_EQ(r.results[0].rsi, 0);
    // The word "NULL", in capitals here, counts as no divergence, just like the blank text in the
    // second row.
    EXPECT_EQ(r.results[0].divergence, std::nullopt);
    EXPECT_FALSE(r.results[0].stale) << "only the literal true";
    // One L is 100,000, so 2,500,000 reads 25.0 L.
    EXPECT_EQ(r.results[0].volumeLabel(), QStringLiteral("25.0 L"));
    EXPECT_EQ(r.results[1].divergence, std::nullopt);
    EXPECT_TRUE(r.results[1].stale);
    EXPECT_EQ(r.results[1].ltp, 540.5);
    // The text "true" is not the literal true, whereas a number written as text, such as the total
    // "25", is accepted.
    EXPECT_FALSE(r.live);
    EXPECT_EQ(r.total, 25);
    // The reply has no "date", so "asOfDate" supplies the day.
    ASSERT_TRUE(r.date);
    EXPECT_EQ(r.date->date(), QDate(2025, 6, 1));

    const RsiLiveSummary s = RsiLiveSummary::fromJson(
        object(R"({"zones": {"oversold": "12", "overbought": 3.9, "bullish_zone": "abc"}, "divergence": [1]})"));
    EXPECT_EQ(s.zoneCount(QStringLiteral("oversold")), 12);
    // 3.9 is cut off to 3 and not rounded to 4.
    EXPECT_EQ(s.zoneCount(QStringLiteral("overbought")), 3);
    EXPECT_EQ(s.zoneCount(QStringLiteral("bullish_zone")), 0);
    // The divergence came as a list and not as an object, so both counts stay 0.
    EXPECT_EQ(s.bearishDivergences + s.bullishDivergences, 0);
}

TEST(RsiReplies, ScanReadFromItsText_EqualsTheParsedReplysReading)
{
    // The reading of the parsed object is the yardstick. Odd input is listed here because a reader
    // that works on the text has to settle repeated keys, nested values and escapes by itself and
    // must still end with equal results.
    const char *const replies[] = {
        R"({"asOfDate": "2025-06-01", "live": "true", "total": "25",
            "results": [{"symbol": " nabil ", "rsi": "x", "divergence": "NULL", "stale": 1, "volume": 2500000},
                        {"companyName": "no symbol"}, 7, null,
                        {"symbol": "HBL", "rsi": 28.5, "divergence": "  ", "stale": true, "ltp": "540.5"}]})",
        // Members in another order from row to row, unknown and nested ones, repeated keys.
        R"({"live": true, "fetchedAt": "2025-06-01T09:15:00Z", "date": "2025-06-01", "total": 3.7, "results": [
            {"symbol": "A", "rsi": 71.25, "previousRsi": 69, "rsiChange": -0.5, "divergence": "bearish_divergence",
             "pricePct": 2.5, "rsiDelta": -1.25, "divStrength": "0.8", "extra": {"deep": [1, {"x": null}]}},
            {"rsi": 30, "symbol": "b", "rsi": 31.5, "turnover": 1.5e9, "changePct": -0, "stale": false},
            {"symbol": "c\u00e9", "companyName": "Caf\u00e9 \"Ltd\"", "sector": "Hydro\u0020Power"}]})",
        // Values of unexpected kinds, read as the tolerant readers read them.
        R"({"results": [{"symbol": 123, "rsi": null, "ltp": [1], "volume": {"a": 1}, "divergence": 5},
            {"symbol": {"code": "x"}, "companyName": ["a", 1]}, {"symbol": "  "}, {}], "live": 1, "total": null})",
        // A repeated list: the last counts, also when it is no list.
        R"({"results": [{"symbol": "OLD"}], "results": [{"symbol": "NEW"}], "date": null, "asOfDate": "2025-06-02"})",
        R"({"results": [{"symbol": "OLD"}], "results": {"symbol": "X"}, "total": "12"})",
        R"({})",
    };
    for (const char *reply : replies) {
        const std::optional<RsiScanResponse> read = RsiScanResponse::read(QByteArrayView(reply));
        ASSERT_TRUE(read) << reply;
        EXPECT_EQ(*read, RsiScanResponse::fromJson(object(reply))) << reply;
    }
    // Broken text has to give no result, not an empty response. The cases are no text, an array, a
    // comma with nothing after it, and a string in which the byte 0xC3 opens a two-byte UTF-8
    // character but a quotation mark follows.
    const QByteArray notObjects[] = {"", "[]", R"({"results": [{"symbol": "A"},]})",
        QByteArray(R"({"results": [{"symbol": "A)") + char(0xC3) + R"("}]})"};
    for (const QByteArray &text : notObjects)
        EXPECT_FALSE(RsiScanResponse::read(text)) << text.constData();
}

TEST(RsiReplies, RowWording_VolumeAndDivergenceEvidence)
{
    // The unit changes with the size: K from 1,000, L for 100,000 and Cr for 10,000,000. So
    // 12,000,000 / 10,000,000 gives 1.2 Cr, and 123,456,789,012 gives 12,345.7 Cr with the
    // thousands grouped. Zero and a missing volume have no label.
    const struct {
        std::optional<double> volume;
        std::optional<QString> label;
    } volumes[] = {{999, QStringLiteral("999")}, {1000, QStringLiteral("1.0 K")}, {0, {}}, {{}, {}},
        {2'500'000, QStringLiteral("25.0 L")}, {12'000'000, QStringLiteral("1.2 Cr")},
        {123'456'789'012, QStringLiteral("12,345.7 Cr")}};
    for (const auto &c : volumes) {
        RsiStockResult row;
        row.volume = c.volume;
        // The -1 just stands for a missing volume in the failure message.
        EXPECT_EQ(row.volumeLabel(), c.label) << c.volume.value_or(-1);
    }
    // The whole key decides, not its beginning: bullish_confirmation is neither a bullish
    // divergence nor has it evidence.
    const struct {
        const char *divergence;
        std::optional<QString> evidence;
        bool bullish;
    } divergences[] = {
        {"bullish_confirmation", {}, false},
        {"bearish_divergence", QStringLiteral("Price -1.5%, RSI only +2.0"), false},
        {"bullish_divergence", QStringLiteral("Price -1.5%, RSI only +2.0"), true},
        {"none", {}, false},
    };
    for (const auto &c : divergences) {
        SCOPED_TRACE(c.divergence);
        RsiStockResult row;
        row.divergence = QString::fromLatin1(c.divergence);
        // Both numbers are set in all cases, so a missing evidence text comes from the key and not
        // from missing values.
        row.pricePct = -1.5;
        row.rsiDelta = 2;
        EXPECT_EQ(row.divergenceEvidence(), c.evidence);
        EXPECT_EQ(row.isBullishDivergence(), c.bullish);
    }
}

TEST(RsiWording, RsiColourAndZoneWord_TakeTheirBoundsInclusivelyOnTheValue)
{
    // The bounds hold on the value, whatever decimals a page draws: 70.01
    // reads "70.0" on a table and "70" on the phone tile, and is overbought.
    const struct {
        double rsi;
        const char *oneDecimal;
        const char *whole;
        RsiTone tone;
        const char *word;
    } cases[] = {
        {100, "100.0", "100", RsiTone::loss, "Overbought"},
        {70.4, "70.4", "70", RsiTone::loss, "Overbought"},
        {70.01, "70.0", "70", RsiTone::loss, "Overbought"},
        {70.0, "70.0", "70", RsiTone::amber, "Strong"},
        {69.96, "70.0", "70", RsiTone::amber, "Strong"},
        {50.0, "50.0", "50", RsiTone::amber, "Strong"},
        {49.96, "50.0", "50", RsiTone::info, "Weak"},
        {30.0, "30.0", "30", RsiTone::info, "Weak"},
        {29.99, "30.0", "30", RsiTone::gain, "Oversold"},
        {29.6, "29.6", "30", RsiTone::gain, "Oversold"},
        {0, "0.0", "0", RsiTone::gain, "Oversold"},
    };
    // The rows stand on each bound and close beside it. Exactly 70 is still Strong and exactly 30
    // is still Weak, while exactly 50 already belongs to Strong; 49.96 is drawn as 50.0 and yet
    // reads Weak.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rsi);
        EXPECT_EQ(RsiKit::rsiText(c.rsi, 1), QLatin1String(c.oneDecimal));
        EXPECT_EQ(RsiKit::rsiText(c.rsi, 0), QLatin1String(c.whole));
        EXPECT_EQ(rsiTone(c.rsi), c.tone);
        EXPECT_EQ(rsiZoneWord(c.rsi), QLatin1String(c.word));
        EXPECT_EQ(RsiKit::zoneWord(c.rsi), QLatin1String(c.word));
        EXPECT_EQ(RsiKit::rsiColor(c.rsi, true), RsiKit::toneColor(rsiToneName(c.tone), true));
    }
    // Pins one colour by its value, because the comparison in the loop would also hold if both of
    // its sides changed together.
    EXPECT_EQ(RsiKit::rsiColor(60, false), QColor::fromRgba(0xFFC98F0A));
}

TEST(RsiWording, Freshness_IsWrittenInNepalTime)
{
    // 20:00 UTC is already 01:45 the next day in Nepal.
    const QDateTime evening(QDate(2025, 1, 5), QTime(20, 0), Qt::UTC);
    // A live label needs the fetch time, and the open flag chooses its first word. A settled label
    // needs the day and ignores the other two. When the time that counts is missing there is no
    // label, even if the other one is there.
    const struct {
        const char *name;
        bool live;
        std::optional<QDateTime> date;
        std::optional<QDateTime> fetchedAt;
        bool open;
        std::optional<QString> expected;
    } cases[] = {
        {"live, open", true, {}, evening, true, QStringLiteral("Live · Jan 6, 1:45 AM")},
        {"live, closed", true, {}, evening, false, QStringLiteral("Last session · Jan 6, 1:45 AM")},
        {"live without a fetch time", true, evening, {}, true, {}},
        {"settled by its day", false, evening, evening, true, QStringLiteral("Jan 6, 2025")},
        {"settled without a day", false, {}, evening, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rsiFreshnessLabel(c.live, c.date, c.fetchedAt, c.open), c.expected);
    }
}

TEST(RsiWording, AChangeReadsWithOneDecimalAndItsSign)
{
    // "+" from 0 up, a minus below: the sign and the colour both follow the value.
    const struct {
        // A QVariant, so that a missing change can stand in the table; it reads as a dash and not
        // as "+0.0". 0.04 and -0.04 both round to 0.0 and differ in the sign alone.
        QVariant change;
        const char *text;
    } cases[] = {
        {2.35, "+2.4"},
        {0.05, "+0.1"},
        {0.04, "+0.0"},
        {0.0, "+0.0"},
        {-0.04, "-0.0"},
        {-0.06, "-0.1"},
        {-2.35, "-2.4"},
        {QVariant(), "-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RsiKit::signed1(c.change), QLatin1String(c.text));
}

TEST(RsiWording, SmallRules)
{
    // The badge goes by the rounded value, unlike signed1: what would read 0.0 is "flat" on either
    // side of zero.
    EXPECT_EQ(RsiKit::changeBadge(0.04).value("text"), QStringLiteral("flat"));
    EXPECT_EQ(RsiKit::changeBadge(-0.04).value("text"), QStringLiteral("flat"));
    // The text carries no minus; the direction is given apart from it, in "sign".
    EXPECT_EQ(RsiKit::changeBadge(-2.35).value("text"), QStringLiteral("2.4"));
    EXPECT_EQ(RsiKit::changeBadge(-2.35).value("sign"), -1);
    // 30 and 60 are the first values of the next step, not the last of the one before.
    EXPECT_EQ(RsiKit::strengthBars(29.9), 1);
    EXPECT_EQ(RsiKit::strengthBars(30), 2);
    EXPECT_EQ(RsiKit::strengthBars(60), 3);
    // On a width of 200 the marker moves from 0 to 192, so it stops 8 short of the right end, and
    // a value above 100 is held there.
    EXPECT_EQ(RsiKit::meterMarkerX(100, 200), 192);
    EXPECT_EQ(RsiKit::meterMarkerX(0, 200), 0);
    EXPECT_EQ(RsiKit::meterMarkerX(150, 200), 192);
    // Prices in the application's one style: Indian grouping, two decimals.
    EXPECT_EQ(RsiKit::price(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(RsiKit::price(540.0), QStringLiteral("540.00"));
    EXPECT_EQ(RsiKit::price(1234567.891), QStringLiteral("12,34,567.89"));
    EXPECT_EQ(RsiKit::volumePresetLabel(QVariant()), QStringLiteral("Any"));
    EXPECT_EQ(RsiKit::volumePresetLabel(10000), QStringLiteral("10k+"));
    // The bound 49.999 is rounded for the label, so a reader sees 50.
    EXPECT_EQ(RsiZone({QStringLiteral("bearish_zone"), {}, 30, 49.999}).rangeLabel(), QStringLiteral("30 - 50"));
    EXPECT_EQ(rsiFriendlyMessage(QStringLiteral("  invalid_zone ")), QStringLiteral("Please choose a valid RSI zone."));
    EXPECT_EQ(rsiFriendlyMessage(QStringLiteral(" other ")), QStringLiteral(" other ")) << "unchanged, untrimmed";
    // Depends on the order of the choices: the third one has to stay the biggest move.
    EXPECT_EQ(rsiSortLabel(rsiSortChoices().at(2)), QStringLiteral("Biggest move"));
}

} // namespace
