/*
 * Checks the texts of the technical edge page: number and date formats, the plain-language reads,
 * the list of visible sections, the share message, the Dow rows and the load errors. Most tests
 * run a table of JSON documents through edgeDoc, which builds a StockSignals, and compare the
 * complete text, so order, punctuation and rounding all count. The reads are tested by themselves
 * first and again inside the share message, so a change to one sentence can break both tests. No
 * state is kept between cases.
 */
#include "features/dow_theory/dowsignals.h"
#include "features/dow_theory/dowwords.h"
#include "features/technical_edge/edgewords.h"
#include "market/models/stocksignals.h"
#include "market/repositories/stocksignalsexception.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// EXPECT is used because gtest's ASSERT macros return without a value and so can't stand in a
// function that returns one. After a failed parse the function goes on with an empty object, and
// the case then fails with its JSON printed.
StockSignals edgeDoc(const char *json)
{
    const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray(json));
    EXPECT_TRUE(parsed.isObject()) << json;
    return StockSignals::fromJson(parsed.object());
}

// Each read becomes its tone number, a space and the sentence. The number is the enum's own value,
// so reordering the tones would change the expected texts even if no sentence did.
QString readsText(const QList<EdgeRead> &reads)
{
    QStringList lines;
    for (const EdgeRead &read : reads)
        lines << QString::number(int(read.tone)) + QLatin1Char(' ') + read.sentence;
    return lines.join(QLatin1Char('\n'));
}

TEST(EdgeWords, Formats)
{
    // Amounts round to two decimals, 1234.5678 to 1,234.57, and group by Indian custom: three
    // digits, then pairs, so 123456.7 becomes 1,23,456.70.
    EXPECT_EQ(edgeRs(512), QStringLiteral("Rs 512.00"));
    EXPECT_EQ(edgeRs(1234.5), QStringLiteral("Rs 1,234.50"));
    EXPECT_EQ(edgeRs(1234.5678), QStringLiteral("Rs 1,234.57"));
    EXPECT_EQ(edgeRs(123456.7), QStringLiteral("Rs 1,23,456.70"));
    EXPECT_EQ(edgeSignedPct(1.5), QStringLiteral("+1.50%"));
    // Zero takes the plus sign, so the text has a sign in front whatever the change.
    EXPECT_EQ(edgeSignedPct(0), QStringLiteral("+0.00%"));
    EXPECT_EQ(edgeSignedPct(-2.3), QStringLiteral("-2.30%"));
    EXPECT_EQ(edgeDateLabel(QStringLiteral("2026-03-05")), QStringLiteral("Mar 5"));
    // Text that is no date comes back unchanged instead of being dropped.
    EXPECT_EQ(edgeDateLabel(QStringLiteral("soon")), QStringLiteral("soon"));
}

// One read per document; "" when the document yields none of that read.
TEST(EdgeWords, PlainLanguageReads)
{
    // Codes are matched exactly: "Uptrend" or a leading blank gives no read at all. A move is
    // quoted in brackets only when above zero, so a missing move, 0 and -2 all leave the sentence
    // bare. The raw value decides this before rounding, which is why 0.04 is printed as +0.0%.
    struct Case {
        const char *name;
        const char *json;
        const char *reads; // tone (0 bullish, 1 bearish, 2 neutral) and sentence, one a line
    };
    // For breaks, the level rows are looked at before the trendline rows whatever the order in the
    // JSON, rows that are merely near are passed over, and the pivot speaks only if no row broke,
    // its breakout before its breakdown. The ladder read takes the closest row by size of
    // distance: resistance at 2.04 beats 4, support at -1 beats -6. The target is the first one
    // with an upside above zero across the rows, not the largest, so 4.56 is quoted and 9 is not.
    // Volume ratios drop a zero decimal: 2.03 shows as 2×, 2.4 stays.
    const Case cases[] = {
        {"nothing", R"({"symbol":"A"})", ""},
        {"uptrend with move", R"({"trend":{"trend":"uptrend","highMovePct":12.34}})",
            "0 Uptrend — higher highs & higher lows (+12.3% off the low base)"},
        {"uptrend no move", R"({"trend":{"trend":"uptrend","highMovePct":0}})",
            "0 Uptrend — higher highs & higher lows"},
        {"uptrend missing move", R"({"trend":{"trend":"uptrend"}})", "0 Uptrend — higher highs & higher lows"},
        // Any move above zero is quoted, also one that rounds to 0.0.
        {"uptrend tiny move", R"({"trend":{"trend":"uptrend","highMovePct":0.04}})",
            "0 Uptrend — higher highs & higher lows (+0.0% off the low base)"},
        {"downtrend", R"({"trend":{"trend":"downtrend"}})", "1 Downtrend — lower highs & lower lows"},
        {"sideways", R"({"trend":{"trend":"sideways"}})", "2 Sideways — no clear trend yet"},
        {"capital code", R"({"trend":{"trend":"Uptrend"}})", ""},
        {"spaced code", R"({"trend":{"trend":" uptrend"}})", ""},
        {"level break", R"({"dow":{"level":[{"kind":"breakout","breakoutMovePct":3.27}]}})",
            "0 Bullish: broke a key level (+3.3%)"},
        {"level break no move", R"({"dow":{"level":[{"kind":"breakout","breakoutMovePct":0}]}})",
            "0 Bullish: broke a key level"},
        {"level break tiny move", R"({"dow":{"level":[{"kind":"breakout","breakoutMovePct":0.04}]}})",
            "0 Bullish: broke a key level (+0.0%)"},
        {"bullish swing", R"({"dow":{"swing":[{"kind":"brokeSwingHigh"}]}})", "0 Bullish: broke its recent swing high"},
        {"bearish swing", R"({"dow":{"swing":[{"kind":"brokeSwingLow","breakoutMovePct":-2}]}})",
            "1 Bearish: broke its recent swing low"},
        {"kinds in fixed order",
            R"({"dow":{"trendline":[{"kind":"breaksSupport"}],"level":[{"kind":"nearSupport"},{"kind":"breakdown"}]}})",
            "1 Bearish: broke a key level"},
        {"range break", R"({"dow":{"range":[{"kind":"breakoutZone","breakoutMovePct":1.04}]}})",
            "0 Bullish: broke out of its range (+1.0%)"},
        {"near rows only, pivot decides", R"({"dow":{"level":[{"kind":"nearResistance"}]},
            "pivot":{"breakout":"r1","breakdown":"s1"}})",
            "0 Bullish: cleared pivot resistance"},
        {"pivot breakdown", R"({"pivot":{"breakdown":"s1"}})", "1 Bearish: lost pivot support"},
        {"volume whole ratio", R"({"pva":{"bucket":"bullishConfirmed","volumeRatio":2.03}})",
            "0 Up on strong volume (2× avg vol) — looks real"},
        {"volume one decimal", R"({"pva":{"bucket":"bearishWeak","volumeRatio":2.4}})",
            "1 Down on light volume (2.4× avg vol) — low conviction"},
        {"volume quiet", R"({"pva":{"bucket":"neutral","volumeRatio":0.5}})",
            "2 Quiet — little volume conviction (0.5× avg vol)"},
        {"volume unknown bucket", R"({"pva":{"bucket":"odd","volumeRatio":3}})", ""},
        {"mid channel bare", R"({"channel":{"band":"middleChannel"}})", "2 Mid-channel"},
        {"top of channel", R"({"channel":{"band":"upperChannel","positionPct":87.6}})",
            "2 Near the top of its channel (88% up the channel)"},
        {"support only", R"({"sr":{"ladder":[{"kind":"support","price":480,"distancePct":-2}]}})",
            "2 Support Rs 480.00"},
        {"nearest of each, first on a tie", R"({"sr":{"ladder":[
            {"kind":"resistance","price":540,"distancePct":4},
            {"kind":"resistance","price":530,"distancePct":2.04},
            {"kind":"pivot","price":535,"distancePct":-2.04},
            {"kind":"support","price":470,"distancePct":-6},
            {"kind":"support","price":500,"distancePct":-1,"origin":"anchor","anchorType":"week52High"}]}})",
            "2 Resistance Rs 530.00 (2.0% away) · Holding above its 52-wk high Rs 500.00"},
        {"fib", R"({"fibonacci":{"trend":"up","nearestLevelLabel":"61.8%","levels":[{"label":"61.8%","price":1}]}})",
            "2 Fib up-swing — testing the 61.8% level"},
        {"fib no label", R"({"fibonacci":{"trend":"up","nearestLevelLabel":"","levels":[{"label":"61.8%"}]}})", ""},
        {"swing target", R"({"dow":{"swing":[{"kind":"nearSwingHigh","targets":[{"price":600,"upsidePct":0}]},
            {"kind":"nearSwingHigh","targets":[{"price":620,"upsidePct":4.56},{"price":650,"upsidePct":9}]}]}})",
            "0 Next target Rs 620.00 (+4.6%)"},
        {"first target above zero, however small",
            R"({"dow":{"swing":[{"kind":"nearSwingHigh","targets":[{"price":601,"upsidePct":0.04},{"price":650,"upsidePct":9}]}]}})",
            "0 Next target Rs 601.00 (+0.0%)"},
        {"targets without upside",
            R"({"dow":{"swing":[{"kind":"nearSwingHigh","targets":[{"price":600,"upsidePct":-1}]}]}})", ""},
        {"all in order", R"({"trend":{"trend":"sideways"},"channel":{"band":"lowerChannel"},
            "pva":{"bucket":"bullishWeak","volumeRatio":0.8},"dow":{"swing":[{"kind":"brokeSwingHigh","breakoutMovePct":1.5,
            "targets":[{"price":700,"upsidePct":3}]}]}})",
            "2 Sideways — no clear trend yet\n0 Bullish: broke its recent swing high (+1.5%)\n"
            "0 Up but on light volume (0.8× avg vol) — unconfirmed\n2 Near the bottom of its channel\n"
            "0 Next target Rs 700.00 (+3.0%)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readsText(edgeReads(edgeDoc(c.json))), QString::fromUtf8(c.reads)) << c.name;
}

TEST(EdgeWords, CircuitRemark)
{
    // The limit is 9.5 in both directions and includes 9.5 itself. 9.496 would print as 9.50 but
    // still gives no phrase, so rounding before the comparison would break the two cases at that
    // value.
    const std::pair<double, const char *> cases[] = {
        {9.5, "Hit upper circuit (+9.50%)"},
        {9.8, "Hit upper circuit (+9.80%)"},
        {9.49, ""},
        // The limit reads the change itself, not its two decimals.
        {9.496, ""},
        {0, ""},
        {-9.496, ""},
        {-9.49, ""},
        {-9.5, "Hit lower circuit (-9.50%)"},
        {-10, "Hit lower circuit (-10.00%)"},
    };
    for (const auto &[change, text] : cases)
        EXPECT_EQ(edgeCircuitPhrase(change).value_or(QString()), QString::fromUtf8(text)) << change;
}

// Which blocks show, and in which order, over a live, a settled and a sparse
// document and the edge cases around them.
TEST(EdgeWords, Sections)
{
    // The sections are joined into one string, so the test fails on a wrong order as well as on a
    // missing or extra block. The first case lists the Dow range before the level and still
    // expects dow-level first: the order is fixed by the code, not by the document.
    struct Case {
        const char *name;
        const char *json;
        const char *sections;
    };
    // The summary and proof blocks appear in each case, even the sparse ones; the others need
    // data. Live needs isLive to be true, levels need an ltp above zero plus something to list,
    // where a fibonacci level is enough, and volume needs a usable ratio from either source, so a
    // pva ratio of 0 hides it. Indicators are looser: an empty rsi object already brings them in.
    // Dow rows count whatever their kind, as a, b and c show.
    const Case cases[] = {
        {"live stock", R"({"symbol":"NABIL","ltp":512,"technicalSummary":{"score":70},"capitalization":{"marketCap":1},
            "live":{"isLive":true},"rsi":{"value":55},"lastCandle":{"open":1},"candlestick":[{"pattern":"hammer"}],
            "sr":{"ladder":[{"kind":"support","price":500}]},"pva":{"volumeRatio":1.5},
            "dow":{"range":[{"kind":"nearResistance"}],"level":[{"kind":"breakout"}]},
            "seasonality":{"month":3},"candlePredict":{"upPct":55}})",
            "summary verdict capitalization live proof indicators candles levels volume dow-level dow-range "
            "seasonality predict"},
        {"settled stock, live section not live", R"({"symbol":"NABIL","ltp":512,"technicalSummary":{"score":40},
            "live":{"isLive":false},"macd":{"macd":1},"fibonacci":{"levels":[{"label":"50%","price":480}]}})",
            "summary verdict proof indicators levels"},
        {"sparse: swing rows only", R"({"symbol":"X","dow":{"swing":[{"kind":"a"},{"kind":"b"},{"kind":"c"}]}})",
            "summary proof dow-swing"},
        {"ltp 0 hides levels", R"({"ltp":0,"sr":{"ladder":[{"kind":"support","price":5}]},
            "fibonacci":{"levels":[{"price":4}]},"pivot":{"pp":3},"volume":{"evaluation":{"ratio":1.2}}})",
            "summary proof volume"},
        {"candlestick list only", R"({"candlestick":[{"pattern":"doji"}]})", "summary proof candles"},
        {"empty ladders hide levels", R"({"ltp":10,"sr":{"ladder":[]},"pva":{"volumeRatio":0},"rsi":{}})",
            "summary proof indicators"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(edgeSections(edgeDoc(c.json)).join(QLatin1Char(' ')), QLatin1String(c.sections)) << c.name;
}

TEST(EdgeWords, SignalsStat)
{
    // The figure counts rows, not breaks: two unknown kinds and one near row make 3. A dow object
    // without rows says None in place of a zero.
    EXPECT_EQ(edgeSignalsStat(edgeDoc(R"({"dow":{"swing":[{"kind":"a"},{"kind":"b"},{"kind":"nearSwingLow"}]}})")),
        QStringLiteral("3 active"));
    EXPECT_EQ(edgeSignalsStat(edgeDoc(R"({"dow":{}})")), QStringLiteral("None"));
}

TEST(EdgeWords, ShareSummary)
{
    // The link is passed in by the caller and ends the message, after a blank line.
    const QString link = QStringLiteral("https://tessaron.example");
    struct Case {
        const char *name;
        const char *json;
        const char *text;
    };
    // The message runs from the symbol, with the company name if there is one, to the price line,
    // a circuit line if the change reached the limit, the reads as bullets, and the link. The date
    // is left out when missing, and the mark before the change follows its sign, with a dot for 0.
    // Bullets stop at five in the order of the reads, so in the last case the target of 60 is cut
    // although it has the largest percentage.
    const Case cases[] = {
        {"name, date, two reads", R"({"symbol":"NABIL","companyName":"Nabil Bank","ltp":1234.5,"changePct":1.5,
            "asOfDate":"2026-03-05","trend":{"trend":"downtrend"},"channel":{"band":"middleChannel"}})",
            "NABIL — Nabil Bank\nRs 1,234.50  ▲ +1.50%  ·  as of Mar 5\n\n• Downtrend — lower highs & lower lows\n"
            "• Mid-channel\n\nFull technicals on Tessaron 👉 https://tessaron.example"},
        {"flat day, no name, no date, no reads", R"({"symbol":"X","ltp":512,"changePct":0})",
            "X\nRs 512.00  • +0.00%\n\nFull technicals on Tessaron 👉 https://tessaron.example"},
        {"lower circuit", R"({"symbol":"X","ltp":90,"changePct":-10})",
            "X\nRs 90.00  ▼ -10.00%\nHit lower circuit (-10.00%)\n\nFull technicals on Tessaron 👉 "
            "https://tessaron.example"},
        {"six reads send five", R"({"symbol":"X","ltp":50,"changePct":2,"trend":{"trend":"sideways"},
            "dow":{"swing":[{"kind":"brokeSwingHigh","targets":[{"price":60,"upsidePct":20}]}]},
            "pva":{"bucket":"neutral","volumeRatio":1},"channel":{"band":"upperChannel"},
            "sr":{"ladder":[{"kind":"support","price":45}]},"fibonacci":{"trend":"down","nearestLevelLabel":"50%"}})",
            "X\nRs 50.00  ▲ +2.00%\n\n• Sideways — no clear trend yet\n• Bullish: broke its recent swing high\n"
            "• Quiet — little volume conviction (1× avg vol)\n• Near the top of its channel\n• Support Rs 45.00\n\n"
            "Full technicals on Tessaron 👉 https://tessaron.example"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(edgeShareSummary(edgeDoc(c.json), link), QString::fromUtf8(c.text)) << c.name;
}

TEST(EdgeWords, DowBadgesAndTitles)
{
    // Different codes may share one label, as breakout and breakoutLongZone do. An unknown code is
    // shown as it came, so a new kind of row still gets some badge.
    const char *const labels[][2] = {
        {"breakout", "Broke up"},
        {"breakoutLongZone", "Broke up"},
        {"breaksSupport", "Broke down"},
        {"brokeSwingHigh", "Broke high"},
        {"brokeSwingLow", "Broke low"},
        {"nearResistance", "Near ceiling"},
        {"nearSupport", "Near floor"},
        {"nearSwingHigh", "Near high"},
        {"nearSwingLow", "Near low"},
        {"oddCode", "oddCode"},
    };
    for (const auto &l : labels)
        EXPECT_EQ(edgeDowLabel(QLatin1String(l[0])), QLatin1String(l[1])) << l[0];
    EXPECT_EQ(edgeDowTitle(DowKind::range), QStringLiteral("Range breakout"));
    EXPECT_EQ(edgeDowTitle(DowKind::swing), QStringLiteral("Swing breakout"));
}

TEST(EdgeWords, DowMetrics)
{
    struct Case {
        DowKind kind;
        const char *row;
        const char *metrics;
    };
    // Each kind has its own three cells, and the joined text fixes their order too. Missing
    // numbers read as 0, giving Rs 0.00 or 0 bounces, while a missing date or zone gives a dash;
    // without a zone both Box and Width are dashes. Moves have one decimal and a sign, so 2.34
    // becomes +2.3% and 0 becomes +0.0%. A date that can't be read, such as "recently", passes
    // through unchanged.
    const Case cases[] = {
        {DowKind::level, R"({"level":512.5,"touches":4,"brokeOn":"2026-03-05"})",
            "Level=Rs 512.50 Bounces=4 Crossed=Mar 5"},
        {DowKind::level, R"({"level":512.5})", "Level=Rs 512.50 Bounces=0 Crossed=—"},
        {DowKind::level, R"({"brokeOn":"recently"})", "Level=Rs 0.00 Bounces=0 Crossed=recently"},
        {DowKind::swing, R"({"level":600,"breakoutMovePct":2.34,"swingAgeDays":12})",
            "Broke=Rs 600.00 Move=+2.3% Peak age=12d"},
        {DowKind::trendline, R"({"projected":1234.5,"breakoutMovePct":1,"trendlineAgeDays":40})",
            "Line now=Rs 1,234.50 Move=+1.0% Age=40d"},
        {DowKind::range, R"({"zone":{"low":500,"high":525,"widthPct":4.98},"breakoutMovePct":0})",
            "Box=Rs 500.00–Rs 525.00 Width=5.0% Move=+0.0%"},
        {DowKind::range, R"({"breakoutMovePct":-1.24})", "Box=— Width=— Move=-1.2%"},
    };
    for (const Case &c : cases) {
        QStringList cells;
        const DowSignal row(QJsonDocument::fromJson(QByteArray(c.row)).object());
        for (const DowMetric &m : edgeDowMetrics(c.kind, row))
            cells << m.label + QLatin1Char('=') + m.value;
        EXPECT_EQ(cells.join(QLatin1Char(' ')), QString::fromUtf8(c.metrics)) << c.row;
    }
}

TEST(EdgeWords, ErrorMessage)
{
    // The error arrives as an exception_ptr, which hides its type until it is thrown again. Only
    // the text of a StockSignalsException is meant for the reader and shown word for word.
    EXPECT_EQ(edgeErrorMessage(std::make_exception_ptr(
                  StockSignalsException(QStringLiteral("No technical data for this stock yet.")))),
        QStringLiteral("No technical data for this stock yet."));
    // An exception of the right type but without a message must not leave a blank error, so it
    // gets the general sentence.
    EXPECT_EQ(edgeErrorMessage(std::make_exception_ptr(StockSignalsException(QString()))),
        QStringLiteral("Technicals could not load right now."));
    // Other exceptions get the general sentence too, which keeps technical text like "socket" off
    // the page.
    EXPECT_EQ(edgeErrorMessage(std::make_exception_ptr(std::runtime_error("socket"))),
        QStringLiteral("Technicals could not load right now."));
}

} // namespace
