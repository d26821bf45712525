/*
 * Checks the wording and figures of the verdict card by feeding small JSON replies and plain
 * numbers to the edge functions and comparing the exact text or value. Replies are parsed into a
 * TechnicalSummary first, so the model's defaults and the wording are tested together. The chips
 * test takes the longer way, through StockSignals and EdgeKit::verdict, because the order of the
 * chips depends on the raw reply. The tests share no state and can run in any order.
 */
#include "features/technical_edge/edgekit.h"
#include "features/technical_edge/edgeverdict.h"
#include "market/models/stocksignals.h"
#include "market/models/technicalsummary.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that fails to parse gives an empty object, so a typo in a literal behaves like "{}" instead
// of raising an error.
TechnicalSummary summaryOf(const char *json)
{
    return TechnicalSummary(QJsonDocument::fromJson(QByteArray(json)).object());
}

// The component chips come in the order the reply gives the components.
TEST(EdgeVerdict, ComponentChips_FollowTheReply)
{
    const EdgeKit &kit = *EdgeKit::create(nullptr, nullptr);
    const struct {
        const char *components;
        const char *chips;
    } cases[] = {
        {R"({"volume":"neutral","trend":"bullish","bands":"squeeze"})", "Volume=Neutral,Trend=Bullish,Bands=Squeeze"},
        {R"({"trend":"bearish","momentum":3,"atr":"high"})", "Trend=Bearish,Atr=High"},
    };
    for (const auto &c : cases) {
        // QJsonObject sorts its keys, which would turn volume, trend, bands into bands, trend,
        // volume. The raw bytes therefore go to fromJson next to the object, as they alone still
        // hold the order. The second case also shows that a component whose value is no string,
        // momentum 3, gets no chip.
        const QByteArray reply = QByteArray(R"({"technicalSummary":{"components":)") + c.components + "}}";
        const StockSignals doc = StockSignals::fromJson(QJsonDocument::fromJson(reply).object(), reply);
        QStringList chips;
        for (const QVariant &chip :
            kit.verdict(QVariant::fromValue(*doc.technicalSummary())).value("components").toList())
            chips << chip.toMap().value("name").toString() + u'=' + chip.toMap().value("value").toString();
        EXPECT_EQ(chips.join(u','), QLatin1String(c.chips)) << c.components;
    }
}

TEST(EdgeVerdict, SentenceAndConfidence)
{
    struct Case {
        const char *bias;
        qint64 count;
        const char *sentence;
        const char *confidence;
    };
    const QString tail = QStringLiteral(" on the daily chart. This is a summary of the signals below, not advice.");
    // A count of 0 overrides the bias. Counts below 3, including -1, read as weak, 3 and 4 stay
    // plain, and 5 adds the broad agreement. The bias is matched by case, so "Bullish" falls
    // through to the split wording.
    const Case cases[] = {
        {"bullish", 0, "No indicator is giving a clear reading right now.", "No signals contributed"},
        {"bullish", 1, "Most indicators lean up", "Only 1 signals agreed. Treat as a weak read."},
        {"bearish", 2, "Most indicators lean down", "Only 2 signals agreed. Treat as a weak read."},
        {"Bullish", 3, "Most indicators are split", "Built from 3 signals"},
        {"", 4, "Most indicators are split", "Built from 4 signals"},
        {"neutral", 5, "Most indicators are split", "Built from 5 signals. Broad agreement."},
        {"bullish", -1, "Most indicators lean up", "Only -1 signals agreed. Treat as a weak read."},
    };
    for (const Case &c : cases) {
        const QString sentence = QString::fromUtf8(c.sentence) + (c.count == 0 ? QString() : tail);
        EXPECT_EQ(edgeVerdictSentence(QLatin1String(c.bias), c.count), sentence) << c.bias << c.count;
        EXPECT_EQ(edgeConfidenceLine(c.count), QString::fromUtf8(c.confidence)) << c.count;
    }
}

TEST(EdgeVerdict, ToneWordAndDial)
{
    EXPECT_EQ(edgeBiasTone(QStringLiteral("bullish")), QStringLiteral("bullish"));
    EXPECT_EQ(edgeBiasTone(QStringLiteral("Bullish")), QStringLiteral("mixed"));
    EXPECT_EQ(edgeBiasTone(QString()), QStringLiteral("mixed"));
    EXPECT_EQ(edgeBiasWord(QString()), QStringLiteral("Balanced"));
    EXPECT_EQ(edgeBiasWord(QStringLiteral("Bullish")), QStringLiteral("Bullish"));
    // Each point is worth 2.7 and the result stays within 0 to 270: 20 gives 54, while 130 stops
    // at 270 and -5 at 0.
    const std::pair<qint64, double> sweeps[] = {{50, 135}, {130, 270}, {-5, 0}, {0, 0}, {100, 270}, {20, 54}};
    for (const auto &[score, sweep] : sweeps)
        EXPECT_DOUBLE_EQ(edgeDialSweep(score), sweep) << score;
    // A summary without a score reads as the middle, 50, which the dial turns into 135.
    EXPECT_EQ(summaryOf("{}").score(), 50);
}

TEST(EdgeVerdict, TugOfWar)
{
    struct Case {
        double bull;
        double bear;
        EdgeTug tug;
    };
    // Shares are whole thousandths of the total, so 1 against 3 gives 250 and 750. A side above
    // zero gets at least 1, which lets the pair add up to 1001; a side at zero stays 0, and two
    // zeros split evenly.
    const Case cases[] = {
        {0, 0, {500, 500}},
        {2, 0, {1000, 0}},
        {0, 1.5, {0, 1000}},
        {2.4996, 0.001, {1000, 1}}, // a bear share of 0.0004 keeps a sliver
        {1, 3, {250, 750}},
        {0.0005, 0.9995, {1, 1000}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(edgeTug(c.bull, c.bear), c.tug) << c.bull << " " << c.bear;
}

TEST(EdgeVerdict, Context)
{
    const TechnicalSummary both = summaryOf(
        R"({"weekPosition":{"percentOfRange":63.4,"low":400,"high":600},"atr":{"atrPct":2.345,"volatility":"moderate"}})");
    EXPECT_EQ(edgeRangeText(both).value_or(QString()), QStringLiteral("63% of the way up"));
    EXPECT_EQ(edgeSwingText(both).value_or(QString()),
        QStringLiteral("Typical daily swing is about 2.3% (moderate volatility)"));
    // The low end alone yields no range text, since percentOfRange is missing.
    const TechnicalSummary bare = summaryOf(R"({"weekPosition":{"low":400},"atr":{"atrPct":1}})");
    EXPECT_FALSE(edgeRangeText(bare));
    EXPECT_EQ(
        edgeSwingText(bare).value_or(QString()), QStringLiteral("Typical daily swing is about 1.0% ( volatility)"));
    EXPECT_FALSE(edgeSwingText(summaryOf("{}")));
}

} // namespace
