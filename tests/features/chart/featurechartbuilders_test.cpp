/*
 * Checks the builders that turn a stock's signals document, and for some kinds its price series,
 * into a chart overlay of lines, zones, markers, segments, zig-zags and polylines. Most tests pass
 * JSON text through document() and build() and compare the overlay with exact values, so order,
 * colour, label and flags all count. They also fix the limits on how much is drawn and what
 * happens to missing or unreadable input. The last test calls the public series functions
 * directly, without a document.
 */
#include "features/chart/featurechartbuilders.h"
#include "features/chart/featurechartgeometry.h"
#include "market/models/stocksignals.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;

namespace {

const FeatureChartColors Colors {QColor(0x16a34a), QColor(0xdc2626), QColor(0x64748b)};
// Not part of the palette passed to the builders, yet expected on middle, basis, fast and PP
// lines: the builders bring this colour themselves.
const QColor BrandGreen = QColor::fromRgba(0xFF009E72);

StockSignals document(const char *json)
{
    // Text that does not parse gives an empty object, so a typing slip in a test's JSON looks just
    // like a missing section.
    return StockSignals::fromJson(QJsonDocument::fromJson(json).object());
}

// The series is empty unless given, which matters for kinds that take days from it, such as the
// trendline and the channel.
FeatureChartOverlay build(FeatureChartKind kind, const char *json, const OhlcSeries &series = {})
{
    return buildFeatureOverlay(kind, document(json), series, Colors);
}

OhlcSeries dailySeries(QDate first, int days)
{
    // One point for each calendar day, weekends included, all with the same prices: the tests use
    // it for its dates.
    OhlcSeries series;
    for (int i = 0; i < days; ++i)
        series.points.append({first.addDays(i), 100.0, 101.0, 99.0, 100.5, 1000, false});
    return series;
}

QStringList labelsOf(const QList<FeatureChartLine> &lines)
{
    QStringList labels;
    for (const FeatureChartLine &line : lines)
        labels.append(line.label);
    return labels;
}

} // namespace

TEST(FeatureChartFormat, PricesAndDays)
{
    // Below 1000 a price has one decimal, from 1000 on none. The choice is made before rounding,
    // so 999.96 becomes "1,000.0" and 1000 becomes "1,000". Digits are grouped the South Asian
    // way, as in 1,23,456.
    const QList<std::pair<double, QString>> prices {{999.95, "1,000.0"}, {999.96, "1,000.0"}, {1000, "1,000"},
        {1234.56, "1,235"}, {123456.4, "1,23,456"}, {523.44, "523.4"}, {7, "7.0"}, {999.5, "999.5"}};
    for (const auto &[price, text] : prices)
        EXPECT_EQ(formatFeaturePrice(price), text) << price;

    EXPECT_EQ(featureChartDay("2024-03-05"), QDate(2024, 3, 5));
    EXPECT_EQ(featureChartDay("2024-03-05T23:50:00"), QDate(2024, 3, 5)) << "no offset: the day written";
    EXPECT_EQ(featureChartDay("2024-03-05T18:20:00Z"), QDate(2024, 3, 6))
        << "00:05 in Nepal falls on the Nepal day, not the UTC one";
    EXPECT_EQ(featureChartDay(""), std::nullopt);
    EXPECT_EQ(featureChartDay("soon"), std::nullopt);
}

TEST(FeatureChartKinds, TextFormsAndCaptions)
{
    EXPECT_EQ(toString(FeatureChartKind::consolidation), "FeatureChartKind.consolidation");
    // Pins the number behind the last-named kind, so adding or moving a kind before it shows up
    // here.
    EXPECT_EQ(int(FeatureChartKind::priceVolume), 11);
    EXPECT_EQ(featureChartCaption(FeatureChartKind::priceVolume), "Recent price with the latest move highlighted");
    const QMetaEnum kinds = QMetaEnum::fromType<FeatureChartKind>();
    // Walks the meta enum, so a newly added kind is checked for a caption and an empty overlay
    // without a change here.
    for (int i = 0; i < kinds.keyCount(); ++i) {
        const auto kind = FeatureChartKind(kinds.value(i));
        EXPECT_FALSE(featureChartCaption(kind).isEmpty()) << kinds.key(i);
        EXPECT_TRUE(build(kind, R"({"symbol": "NABIL"})", dailySeries(QDate(2024, 1, 1), 5)).isEmpty())
            << kinds.key(i) << ": a missing section draws nothing";
    }
    // A section of the wrong type, here a number, a null or an array, counts as missing.
    EXPECT_TRUE(build(FeatureChartKind::bollinger, R"({"bollinger": 12})").isEmpty());
    EXPECT_TRUE(build(FeatureChartKind::emaSma, R"({"emaSma": null, "ema": [1]})").isEmpty());
}

TEST(FeatureChartBuilders, PriceVolume_OneStrongCloseLine)
{
    // The close is what gets drawn; a bucket without one gives nothing.
    EXPECT_TRUE(build(FeatureChartKind::priceVolume, R"({"pva": {"bucket": "bullish_confirmation"}})").isEmpty());
    // A bucket containing "bull" in either letter case gives the gain colour; another word or no
    // bucket gives the loss colour. The close may also arrive as a string.
    const QList<std::pair<const char *, QColor>> buckets {
        {R"({"pva": {"close": 523.44, "bucket": "bullish_confirmation"}})", Colors.gain},
        {R"({"pva": {"close": "523.44", "bucket": "Strong BULL run"}})", Colors.gain},
        {R"({"pva": {"close": 523.44, "bucket": "distribution"}})", Colors.loss},
        {R"({"pva": {"close": 523.44}})", Colors.loss}};
    for (const auto &[json, color] : buckets) {
        const FeatureChartOverlay overlay = build(FeatureChartKind::priceVolume, json);
        ASSERT_EQ(overlay.lines.size(), 1) << json;
        EXPECT_EQ(overlay.lines.first(), (FeatureChartLine {523.44, color, "Close 523.4", false, true})) << json;
    }
}

TEST(FeatureChartBuilders, Consolidation_ZoneAndMiddleLine)
{
    // A lower range of 0 counts as missing, and a zone needs both edges.
    EXPECT_TRUE(
        build(FeatureChartKind::consolidation, R"({"consolidation": {"upperRange": 540, "lowerRange": 0}})").isEmpty());
    const FeatureChartOverlay box = build(FeatureChartKind::consolidation,
        R"({"consolidation": {"upperRange": 540, "lowerRange": 518, "midRange": 529, "widthPct": 4.27}})");
    ASSERT_EQ(box.zones.size(), 1);
    // The edges are stored low first, and the width 4.27 is shown with one decimal as 4.3.
    EXPECT_EQ(box.zones.first(), (FeatureChartZone {518, 540, BrandGreen, "Range 4.3%"}));
    ASSERT_EQ(box.lines.size(), 1);
    EXPECT_EQ(box.lines.first(), (FeatureChartLine {529, BrandGreen, {}, true, false}));

    // A middle of 0 drops just the middle line; the zone stays.
    const FeatureChartOverlay noMiddle = build(
        FeatureChartKind::consolidation, R"({"consolidation": {"upperRange": 540, "lowerRange": 518, "midRange": 0}})");
    EXPECT_EQ(noMiddle.zones.size(), 1);
    EXPECT_TRUE(noMiddle.lines.isEmpty());
}

TEST(FeatureChartBuilders, TrendContinuation_NewLevelsWithMarkers_OldOnesDashed)
{
    const FeatureChartOverlay old
        = build(FeatureChartKind::trendContinuation, R"({"trend": {"highOld": 600, "lowOld": 480}})");
    // Highs take the loss colour and lows the gain colour. Old levels carry no label and get no
    // marker.
    EXPECT_EQ(old.lines,
        (QList<FeatureChartLine> {{600, Colors.loss, {}, true, false}, {480, Colors.gain, {}, true, false}}));
    EXPECT_TRUE(old.markers.isEmpty());

    const FeatureChartOverlay full = build(FeatureChartKind::trendContinuation,
        R"({"trend": {"highNew": 612.5, "lowNew": 500, "highOld": 600, "lowOld": 480, "highSeq": "HH",
            "lowSeq": "HL", "highDate": "not a day", "lowDate": "2024-03-04"}})");
    // New levels come before old ones and the high before the low. The label is the sequence word,
    // two spaces and the price.
    EXPECT_EQ(labelsOf(full.lines), (QStringList {"HH  612.5", "HL  500.0", "", ""}));
    EXPECT_TRUE(full.lines.at(0).strong && !full.lines.at(0).dashed);
    EXPECT_EQ(full.markers, (QList<FeatureChartMarker> {{QDate(2024, 3, 4), 500, Colors.gain, false}}))
        << "the new high's unreadable day drops only its marker";
}

TEST(FeatureChartBuilders, StrongTrend_ZigZagAndAtMostEightMarkers_HighsFirst)
{
    QString highs;
    // Ten highs from 1 to 10 February at 501 to 510, with the day padded to two digits to keep the
    // dates valid.
    for (int day = 1; day <= 10; ++day)
        highs += QStringLiteral(R"({"date": "2024-02-%1", "price": %2},)")
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(500 + day);
    // JSON allows no comma after the last element, so the one left by the loop is cut off.
    highs.chop(1);
    const QByteArray json = QStringLiteral(R"({"strongTrend": {"trend": "strongUp", "highRun": [%1],
        "lowRun": [{"date": "2024-01-20", "price": 480}, {"date": "2024-01-25", "price": 485},
                   {"date": "2024-01-28", "price": 490}]}})")
                                .arg(highs)
                                .toUtf8();
    const FeatureChartOverlay run = build(FeatureChartKind::strongTrend, json.constData());
    // There are 13 swings, ten highs and three lows. Highs are taken first and fill all eight
    // places, so no low gets a marker.
    ASSERT_EQ(run.markers.size(), 8);
    for (const FeatureChartMarker &marker : run.markers)
        EXPECT_TRUE(marker.above && marker.color == Colors.loss);
    ASSERT_TRUE(run.zigZag);
    // The zig-zag is not limited like the markers and keeps all 10 + 3 points.
    EXPECT_EQ(run.zigZag->points.size(), 13);
    EXPECT_EQ(run.zigZag->points.first(), (FeatureChartPoint {QDate(2024, 1, 20), 480})) << "sorted by day";
    // The colour follows the trend, here strongUp, and not the swings themselves.
    EXPECT_EQ(run.zigZag->color, Colors.gain);

    const FeatureChartOverlay single = build(FeatureChartKind::strongTrend,
        R"({"strongTrend": {"trend": "strongDown", "highRun": [{"date": "2024-02-01", "price": 510},
            {"date": "2024-02-05"}], "lowRun": [{"date": "", "price": 480}]}})");
    EXPECT_FALSE(single.zigZag) << "one usable swing point draws no zig-zag";
    // A high with a day but no price still gets a marker, at 0, though it does not count for the
    // zig-zag. The low without a day gets neither.
    EXPECT_EQ(single.markers,
        (QList<FeatureChartMarker> {
            {QDate(2024, 2, 1), 510, Colors.loss, true}, {QDate(2024, 2, 5), 0, Colors.loss, true}}));
}

TEST(FeatureChartBuilders, Dow_CapsLevelsMarkersSegments_AndSortsSwings)
{
    const FeatureChartOverlay dow = build(FeatureChartKind::dow, R"({"dow": {
        "level": [{"level": 0, "kind": "breakout"},
                  {"level": 612.5, "kind": "breakout", "brokeOn": "2024-02-01"},
                  {"level": 580, "kind": "nearSupport"},
                  {"level": 560, "kind": "breakdown", "brokeOn": "2024-02-03"},
                  {"level": 540, "kind": "nearResistance"},
                  {"level": 520, "kind": "retest"}],
        "swing": [{"swingDate": "2024-02-10", "level": 600}, {"swingDate": "2024-01-10", "level": 550},
                  {"swingDate": "bad", "level": 570}],
        "trendline": [{"anchorA": {"date": "2024-01-02", "price": 500}, "anchorB": {"date": "2024-02-02", "price": 530},
                       "slopePerBar": 1.2},
                      {"anchorA": {"date": "2024-01-05", "price": 520}, "anchorB": {"date": "2024-02-05", "price": 500},
                       "slopePerBar": -0.5},
                      {"anchorA": {"date": "2024-01-06", "price": 520}, "anchorB": {"date": "2024-02-06", "price": 500}}]}})",
        dailySeries(QDate(2024, 1, 1), 40));
    // Four lines at most. The level of 0 is skipped without using up a place, so the next four are
    // kept and the retest at 520 falls out.
    EXPECT_EQ(labelsOf(dow.lines),
        (QStringList {"Breakout  612.5", "Support  580.0", "Breakdown  560.0", "Resistance  540.0"}));
    EXPECT_TRUE(dow.lines.at(0).strong);
    EXPECT_FALSE(dow.lines.at(1).strong);
    EXPECT_TRUE(dow.lines.at(0).dashed) << "a broken level is dashed";
    EXPECT_FALSE(dow.lines.at(1).dashed);
    EXPECT_EQ(dow.lines.at(1).color, Colors.gain);
    EXPECT_EQ(dow.lines.at(2).color, Colors.loss);
    // Only levels with a brokeOn day get a marker: the breakout below its price in the gain
    // colour, the breakdown above it in the loss colour.
    EXPECT_EQ(dow.markers,
        (QList<FeatureChartMarker> {
            {QDate(2024, 2, 1), 612.5, Colors.gain, false}, {QDate(2024, 2, 3), 560, Colors.loss, true}}));
    // Two of the three trendlines are kept, in document order, and the sign of the slope sets the
    // colour: 1.2 is gain, -0.5 is loss.
    ASSERT_EQ(dow.segments.size(), 2);
    EXPECT_EQ(dow.segments.at(0).color, Colors.gain);
    EXPECT_EQ(dow.segments.at(1).color, Colors.loss);
    EXPECT_TRUE(dow.segments.at(0).extend && dow.segments.at(0).strong);
    EXPECT_EQ(dow.segments.at(0).label, "Trendline");
    ASSERT_TRUE(dow.zigZag);
    // The swing with the unreadable date is dropped and the other two are put in day order,
    // although the document lists the later one first.
    EXPECT_EQ(dow.zigZag->points, (QList<FeatureChartPoint> {{QDate(2024, 1, 10), 550}, {QDate(2024, 2, 10), 600}}));
    EXPECT_EQ(dow.zigZag->color, BrandGreen);

    const FeatureChartOverlay oneSwing
        = build(FeatureChartKind::dow, R"({"dow": {"swing": [{"swingDate": "2024-02-10", "level": 600}]}})");
    EXPECT_FALSE(oneSwing.zigZag);
}

TEST(FeatureChartBuilders, Trendline_SupportOrResistance_WithBreakMarkers)
{
    // The first trendline has no second anchor and the second an unreadable one, so neither is
    // drawn nor counted. The next two fill the limit of two, which leaves out the fifth.
    const char *json = R"({"dow": {"trendline": [
        {"anchorA": {"date": "2024-01-02", "price": 500}, "slopePerBar": 1},
        {"anchorA": {"date": "2024-01-02", "price": 500}, "anchorB": {"date": "someday", "price": 530}},
        {"anchorA": {"date": "2024-01-05", "price": 540}, "anchorB": {"date": "2024-02-05", "price": 520},
         "slopePerBar": -0.3, "brokeOn": "2024-02-20", "projected": 515},
        {"anchorA": {"date": "2024-01-06", "price": 480}, "anchorB": {"date": "2024-02-06", "price": 500},
         "slopePerBar": 0, "brokeOn": "2024-02-21", "projected": 505},
        {"anchorA": {"date": "2024-01-07", "price": 480}, "anchorB": {"date": "2024-02-07", "price": 500},
         "brokeOn": "2024-02-22", "projected": 506}]}})";
    const FeatureChartOverlay lines = build(FeatureChartKind::trendline, json, dailySeries(QDate(2024, 1, 1), 10));
    ASSERT_EQ(lines.segments.size(), 2);
    EXPECT_EQ(lines.segments.at(0),
        (FeatureChartSegment {
            {QDate(2024, 1, 5), 540}, {QDate(2024, 2, 5), 520}, Colors.loss, "Resistance line", false, true, true}));
    // A slope of 0 counts as support; only a falling line is resistance.
    EXPECT_EQ(lines.segments.at(1).label, "Support line");
    EXPECT_EQ(lines.segments.at(1).color, Colors.gain);
    // A break marker sits on the brokeOn day at the projected price, below it for resistance and
    // above it for support, in the colour of its line.
    EXPECT_EQ(lines.markers,
        (QList<FeatureChartMarker> {
            {QDate(2024, 2, 20), 515, Colors.loss, false}, {QDate(2024, 2, 21), 505, Colors.gain, true}}));

    const FeatureChartOverlay noSeries = build(FeatureChartKind::trendline, json);
    EXPECT_FALSE(noSeries.segments.first().extend) << "no dated point to extend to";
}

TEST(FeatureChartBuilders, BandsAveragesAndPivots_LinesInTheirOrder)
{
    const FeatureChartOverlay bands
        = build(FeatureChartKind::bollinger, R"({"bollinger": {"lower": 480, "basis": 500, "upper": "520.25"}})");
    // Lines come out from upper to lower whatever the order of the keys. The upper value is a
    // string here, and 520.25, an exact tie, must round up to 520.3.
    EXPECT_EQ(bands.lines,
        (QList<FeatureChartLine> {{520.25, Colors.loss, "Upper 520.3", false, true},
            {500, BrandGreen, "Basis 500.0", true, false}, {480, Colors.gain, "Lower 480.0", false, true}}));

    // With emaSma null the averages are read from the ema section. The slow one is above 1000 and
    // so loses its decimals.
    const FeatureChartOverlay averages
        = build(FeatureChartKind::emaSma, R"({"emaSma": null, "ema": {"fast": 512, "slow": 1490.6}})");
    EXPECT_EQ(averages.lines,
        (QList<FeatureChartLine> {
            {512, BrandGreen, "Fast 512.0", false, true}, {1490.6, Colors.textSecondary, "Slow 1,491", true, false}}));

    const FeatureChartOverlay pivots
        = build(FeatureChartKind::pivot, R"({"pivot": {"levels": {"s1": 488, "pp": 500, "x": 1}}})");
    // PP comes before S1 although the document has them the other way round, and the unknown key x
    // is ignored.
    EXPECT_EQ(pivots.lines,
        (QList<FeatureChartLine> {
            {500, BrandGreen, "PP 500.0", false, true}, {488, Colors.gain, "S1 488.0", false, false}}));
}

TEST(FeatureChartBuilders, FibonacciAndSupportResistance_CapsAndEmphasis)
{
    QString levels;
    // Eight levels, L1 at 501 to L8 at 508, one more than may be drawn.
    for (int i = 1; i <= 8; ++i)
        levels += QStringLiteral(R"({"label": "L%1", "price": %2},)").arg(i).arg(500 + i);
    levels.chop(1);
    const QByteArray fibJson = QStringLiteral(R"({"fibonacci": {"levels": [%1], "nearestLevelLabel": "L3",
        "swingHigh": 540, "swingLow": 480, "swingHighDate": "2024-02-01", "swingLowDate": "2024-01-10"}})")
                                   .arg(levels)
                                   .toUtf8();
    const FeatureChartOverlay fib = build(FeatureChartKind::fibonacci, fibJson.constData());
    ASSERT_EQ(fib.lines.size(), 7);
    // Exactly one line, the one named by nearestLevelLabel, is strong.
    for (const FeatureChartLine &line : fib.lines)
        EXPECT_EQ(line.strong, line.label == "L3  503.0") << line.label.toStdString();
    ASSERT_EQ(fib.segments.size(), 1);
    // The high is the later of the two days, so the direction comes from the missing trend and not
    // from the dates.
    EXPECT_EQ(fib.segments.first(),
        (FeatureChartSegment {
            {QDate(2024, 2, 1), 540}, {QDate(2024, 1, 10), 480}, Colors.loss, {}, true, false, false}))
        << "without an up trend the swing runs from the high to the low";

    QString ladder;
    // Nine rungs at one price, with 3 to 11 touches; the limit is eight. Rungs of equal price are
    // not merged.
    for (int i = 1; i <= 9; ++i)
        ladder += QStringLiteral(R"({"price": 523.44, "kind": "%1", "touches": %2},)")
                      .arg(i == 1 ? "support" : (i == 2 ? "" : "resistance"))
                      .arg(i + 2);
    ladder.chop(1);
    const QByteArray srJson = QStringLiteral(R"({"sr": {"ladder": [%1]}})").arg(ladder).toUtf8();
    const FeatureChartOverlay sr = build(FeatureChartKind::supportResistance, srJson.constData());
    ASSERT_EQ(sr.lines.size(), 8);
    // The label starts with S or R for the kind and ends with the number of touches.
    EXPECT_EQ(sr.lines.at(0).label, "S 523.4 · 3x");
    EXPECT_EQ(sr.lines.at(0).color, Colors.gain);
    EXPECT_EQ(sr.lines.at(1).label, "R 523.4 · 4x") << "a missing kind is resistance";
    EXPECT_FALSE(sr.lines.at(1).strong) << "4 touches";
    EXPECT_TRUE(sr.lines.at(2).strong) << "5 touches";
}

TEST(FeatureChartBuilders, SupportResistance_TouchCountsNoIntegerHolds_CountAsMissing)
{
    // The first two are JSON numbers far outside the range of int; the others keep their inner
    // quotes and are JSON strings. Converting such a double to int is undefined behaviour in C++,
    // so the value has to be checked before the cast.
    for (const char *touches : {"1e300", "-1e300", R"("1e300")", R"("NaN")", R"("Infinity")", R"("-Infinity")"}) {
        const QByteArray json
            = QStringLiteral(R"({"sr": {"ladder": [{"price": 523.4, "kind": "support", "touches": %1}]}})")
                  .arg(QLatin1String(touches))
                  .toUtf8();
        const FeatureChartOverlay sr = build(FeatureChartKind::supportResistance, json.constData());
        ASSERT_EQ(sr.lines.size(), 1) << touches;
        // Only the count is lost: the line is still drawn, with 0 touches and without emphasis.
        EXPECT_EQ(sr.lines.at(0).label, "S 523.4 · 0x") << touches;
        EXPECT_FALSE(sr.lines.at(0).strong) << touches;
    }
}

TEST(FeatureChartBuilders, Channel_RailsFromTheirStartDay)
{
    const OhlcSeries series = dailySeries(QDate(2024, 1, 1), 31);
    const FeatureChartOverlay fromSeries = build(FeatureChartKind::parallelChannel,
        R"({"channel": {"upper": 560, "middle": 540, "lower": 520, "slopePerBar": 2}})", series);
    ASSERT_EQ(fromSeries.segments.size(), 3);
    // The given prices are those of the last day, 31 January. The upper rail starts at 560 - 30 *
    // 2 = 500, and its positive slope gives the gain colour.
    EXPECT_EQ(fromSeries.segments.at(0),
        (FeatureChartSegment {
            {QDate(2024, 1, 1), 500}, {QDate(2024, 1, 31), 560}, Colors.gain, "Upper", false, true, true}))
        << "30 days at 2 a bar: each rail starts 60 below its end";
    // The middle rail goes down by the same 60, from 540 to 480, and has neither label, emphasis
    // nor extension.
    EXPECT_EQ(fromSeries.segments.at(1),
        (FeatureChartSegment {
            {QDate(2024, 1, 1), 480}, {QDate(2024, 1, 31), 540}, BrandGreen, {}, true, false, false}));
    EXPECT_EQ(fromSeries.segments.at(2).label, "Lower");

    OhlcSeries newestFirst = series;
    // With the days reversed, taking the first and last points as start and end would turn the
    // rails round.
    std::reverse(newestFirst.points.begin(), newestFirst.points.end());
    EXPECT_EQ(build(FeatureChartKind::parallelChannel,
                  R"({"channel": {"upper": 560, "middle": 540, "lower": 520, "slopePerBar": 2}})", newestFirst),
        fromSeries)
        << "a newest-first series spans the same days, earliest first";

    const FeatureChartOverlay flat = build(FeatureChartKind::parallelChannel,
        R"({"channel": {"upper": 560, "middle": 540, "lower": 520, "fromDate": "2024-01-10", "toDate": "2024-01-20"}})");
    // Without a slope the rails take the loss colour. The days come from the document's own
    // fromDate, as no series is passed.
    EXPECT_EQ(flat.segments.at(0).color, Colors.loss);
    EXPECT_EQ(flat.segments.at(0).from.date, QDate(2024, 1, 10));

    // One rail price is not enough; the channel is then left out as a whole.
    EXPECT_TRUE(build(FeatureChartKind::parallelChannel, R"({"channel": {"upper": 560}})").isEmpty());
}

TEST(FeatureChartBuilders, PublicBandAndAverageSeries)
{
    const QList<FeatureChartPoint> two {{QDate(2024, 1, 1), 500}, {QDate(2024, 1, 2), 501}};
    const QList<FeatureChartPoint> one {{QDate(2024, 1, 1), 480}};
    // The arguments run upper, lower, basis. The second has a single point, too few for a line, so
    // the lower band is the one left out and the basis moves up to index 1.
    const FeatureChartOverlay bands = bollingerBandSeriesOverlay(two, one, two, Colors);
    ASSERT_EQ(bands.polylines.size(), 2);
    EXPECT_EQ(bands.polylines.at(0).label, "Upper");
    EXPECT_EQ(bands.polylines.at(1), (FeatureChartPolyline {two, BrandGreen, true, "Basis"}));
    EXPECT_TRUE(bollingerBandSeriesOverlay({}, {}, {}, Colors).polylines.isEmpty());

    const FeatureChartOverlay averages = movingAverageOverlay("EMA 9", "EMA 21", 523.44, 510, Colors);
    // Here the label is the given name followed by the formatted value, and the faster average
    // comes first.
    EXPECT_EQ(labelsOf(averages.lines), (QStringList {"EMA 9 523.4", "EMA 21 510.0"}));
    EXPECT_TRUE(averages.lines.at(1).dashed);
    const FeatureChartOverlay series = movingAverageSeriesOverlay(one, "EMA 9", two, "EMA 21", Colors);
    // The one-point EMA 9 is dropped, and EMA 21 keeps its own colour and style although it is now
    // the only line.
    EXPECT_EQ(series.polylines, (QList<FeatureChartPolyline> {{two, Colors.textSecondary, true, "EMA 21"}}));
}
