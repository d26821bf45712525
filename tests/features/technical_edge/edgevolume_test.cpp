/*
 * Checks the volume card from its parts upwards: the sentence for a ratio, the fill of the bar,
 * then the whole card built from a VolumeEval and a PvaRow. The sentence and tone are chosen from
 * the exact ratio, while the text shows one decimal, so several cases sit where the two differ.
 */
#include "features/technical_edge/edgevolume.h"
#include "market/models/pvarow.h"
#include "market/models/volumeeval.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A null json gives an invalid QVariant, which is how a case says that the section is absent
// altogether, as opposed to present with an unusable ratio.
QVariant sectionOf(const char *json, bool pva)
{
    if (!json)
        return {};
    const QJsonObject map = QJsonDocument::fromJson(QByteArray(json)).object();
    // The evaluation's figures sit under "evaluation".
    return pva ? QVariant::fromValue(PvaRow(map))
               : QVariant::fromValue(VolumeEval(QJsonObject {{QStringLiteral("evaluation"), map}}));
}

TEST(EdgeVolume, ReadingThresholdsUseTheExactRatio)
{
    // Lower limits are inclusive: 2.0 is heavy, 1.2 busier, 0.8 normal. Both 1.99 and 0.75 round
    // up to a limit in print but keep the sentence of the band below it.
    const std::pair<double, const char *> cases[] = {
        {2.0, "Trading at 2.0x its usual volume. Heavy interest today."},
        {1.99, "Trading at 2.0x its usual volume. Slightly busier than normal."},
        {1.2, "Trading at 1.2x its usual volume. Slightly busier than normal."},
        {1.19, "Volume is about normal for this stock."},
        {0.8, "Volume is about normal for this stock."},
        {0.75, "Only 0.8x its usual volume. A quiet day, so moves carry less weight."},
    };
    for (const auto &[ratio, sentence] : cases)
        EXPECT_EQ(edgeVolumeReading(ratio), QLatin1String(sentence)) << ratio;
}

TEST(EdgeVolume, FillIsClampedToAThirdOfTripleVolume)
{
    // The fill is the ratio divided by 3, held between 0.02 and 1: 1.5 gives 0.5, 9 stops at 1,
    // and 0.03 would give 0.01 but is raised to 0.02.
    const std::pair<double, double> cases[] = {{1.5, 0.5}, {3, 1}, {9, 1}, {0.03, 0.02}};
    for (const auto &[ratio, fill] : cases)
        EXPECT_DOUBLE_EQ(edgeVolumeFill(ratio), fill) << ratio;
}

TEST(EdgeVolume, CardPicksItsSourceAndTone)
{
    struct Case {
        const char *volume;
        const char *pva;
        bool shown;
        const char *ratioText;
        const char *tone;
        bool spike;
    };
    // The evaluation's ratio wins when above zero, else the pva ratio is used, and with neither
    // the card is hidden, even if isSpike is set. A spike outranks the muted tone at 0.5, and 0.96
    // prints as 1.0x yet stays muted.
    const Case cases[] = {
        {R"({"ratio":0})", R"({"volumeRatio":1.5})", true, "1.5x", "busy", false},
        {R"({"ratio":2.4})", R"({"volumeRatio":1.5})", true, "2.4x", "busy", false},
        {R"({"ratio":0.5,"isSpike":true})", nullptr, true, "0.5x", "spike", true},
        {R"({"ratio":0.9})", nullptr, true, "0.9x", "muted", false},
        {R"({"ratio":1})", nullptr, true, "1.0x", "busy", false},
        {R"({"ratio":0.96})", nullptr, true, "1.0x", "muted", false},
        {nullptr, R"({"volumeRatio":"lots"})", false, "", "", false},
        {R"({"ratio":-1,"isSpike":true})", R"({"volumeRatio":0})", false, "", "", false},
        {nullptr, nullptr, false, "", "", false},
    };
    for (const Case &c : cases) {
        const QVariantMap card
            = EdgeVolume::create(nullptr, nullptr)->card(sectionOf(c.volume, false), sectionOf(c.pva, true));
        // A missing key reads as false or as empty text, so a card without "shown" counts as
        // hidden.
        const auto field = [&](const char *key) { return card.value(QLatin1String(key)); };
        const QString where = QString::fromUtf8(c.volume ? c.volume : "-") + " " + (c.pva ? c.pva : "-");
        ASSERT_EQ(field("shown").toBool(), c.shown) << where.toStdString();
        if (!c.shown)
            continue;
        EXPECT_EQ(field("ratioText").toString(), QLatin1String(c.ratioText)) << where.toStdString();
        EXPECT_EQ(field("tone").toString(), QLatin1String(c.tone)) << where.toStdString();
        EXPECT_EQ(field("spike").toBool(), c.spike) << where.toStdString();
    }
}

} // namespace
