/*
 * Checks how the seasonality models read server JSON and what they derive from it. The models wrap
 * a JSON object, and their getters tolerate missing or wrongly typed fields, giving an empty list,
 * a default or no value rather than failing. Derived answers, such as the headline, the top
 * windows, the column leaders and the month in focus, rest on those fields, so a change in how a
 * field is read can reach them too. The caveats can take a second input, the members read from the
 * raw reply, because a JSON object does not keep their order.
 */
#include "features/seasonality/seasonalitymodels.h"
#include "market/utils/ondemandjson.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QJsonObject seasonJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

SeasonalMonth monthOf(const char *text)
{
    return SeasonalMonth(seasonJson(text));
}

TEST(SeasonalityModels, AnEmptyReply_ReadsAsNothing)
{
    const SeasonalityReport report(QJsonObject {});
    EXPECT_FALSE(report.target());
    EXPECT_FALSE(report.summary());
    EXPECT_TRUE(report.months().isEmpty());
    EXPECT_TRUE(report.windows().isEmpty());
    EXPECT_TRUE(report.drift().isEmpty());
    EXPECT_FALSE(report.coverage());
    EXPECT_FALSE(report.resolvedFrom());
    EXPECT_TRUE(report.caveats().isEmpty());
    // A report without today falls back to month 1, whereas a grid falls back to 0, which matches
    // no month. The grid's scale is 1 rather than 0, so it can still be divided by.
    EXPECT_EQ(report.todayMonth(), 1);
    EXPECT_TRUE(SeasonalityCatalogue::fromJson({}).targets.isEmpty());
    const SeasonalityGrid grid(QJsonObject {});
    EXPECT_TRUE(grid.rows().isEmpty());
    EXPECT_TRUE(grid.months().isEmpty());
    EXPECT_EQ(grid.maxAbsAvg(), 1.0);
    EXPECT_EQ(grid.todayMonth(), 0) << "a grid without today highlights no column";
}

TEST(SeasonalityModels, Catalogue_KeepsTargetObjectsTrimmed)
{
    // Entries that are not objects, here 4 and null, are skipped. The missing kind reads as an
    // empty text, so the target is no index.
    const SeasonalityCatalogue catalogue
        = SeasonalityCatalogue::fromJson(seasonJson(R"({"targets":[{"slug":"  banking ","name":"Banks"},4,null]})"));
    ASSERT_EQ(catalogue.targets.size(), 1);
    EXPECT_EQ(catalogue.targets[0], (SeasonalityTarget {"banking", "Banks", ""}));
    EXPECT_FALSE(catalogue.targets[0].isIndex());
    EXPECT_TRUE(SeasonalityCatalogue::fromJson(seasonJson(R"({"targets":{"slug":"x"}})")).targets.isEmpty());
}

TEST(SeasonalityModels, MonthFields_ReadTolerantly)
{
    // A number may arrive as text, and a fraction is cut, not rounded: 4.9 gives 4. Flags are
    // stricter: only a JSON true counts, not 1 or the text true.
    const struct {
        const char *json;
        qint64 bsMonth;
        bool significant;
    } cases[] = {
        {R"({"bsMonth":"4"})", 4, false},
        {R"({"bsMonth":4.9})", 4, false},
        {R"({"bsMonth":"Shrawan"})", 0, false},
        {R"({"significant":"true"})", 0, false},
        {R"({"significant":1})", 0, false},
        {R"({"significant":true})", 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(monthOf(c.json).bsMonth(), c.bsMonth);
        EXPECT_EQ(monthOf(c.json).significant(), c.significant);
    }
    EXPECT_EQ(monthOf("{}").years(), 0);
    EXPECT_FALSE(monthOf("{}").avgPct());
}

TEST(SeasonalityModels, Headline_IsTheMedianOnlyWhenTheFlagSaysSo)
{
    // In the last case the flag is set but the median is missing: there is no headline at all, not
    // a fall back to the mean of 3.4, and it is not called a median.
    const struct {
        const char *json;
        std::optional<double> headline;
        bool isMedian;
    } cases[] = {
        {R"({"medianDivergence":true,"medianPct":1.2,"avgPct":3.4})", 1.2, true},
        {R"({"medianDivergence":false,"medianPct":1.2,"avgPct":3.4})", 3.4, false},
        {R"({"medianDivergence":"true","medianPct":1.2,"avgPct":3.4})", 3.4, false},
        {R"({"medianDivergence":true,"avgPct":3.4})", std::nullopt, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(monthOf(c.json).headlinePct(), c.headline);
        EXPECT_EQ(monthOf(c.json).headlineIsMedian(), c.isMedian);
    }
}

TEST(SeasonalityModels, Reliability_ParsesAnyCaseAndDefaultsToInsufficient)
{
    // The whole word has to match, so WeAkish is not taken for weak.
    const struct {
        QString word;
        SeasonalReliability grade;
    } cases[] = {
        {"STRONG", SeasonalReliability::strong},
        {"Moderate", SeasonalReliability::moderate},
        {"weak", SeasonalReliability::weak},
        {"WeAkish", SeasonalReliability::insufficient},
        {"", SeasonalReliability::insufficient},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseSeasonalReliability(c.word), c.grade) << c.word.toStdString();
    EXPECT_EQ(seasonalReliabilityName(SeasonalReliability::weak), "SeasonalReliability.weak");
}

TEST(SeasonalityModels, Windows_NetOfCostsAndTheTopFive)
{
    // Costs take 1.4 points off the mean: 3.0 leaves 1.6 and 1.0 leaves -0.4. EXPECT_EQ compares
    // the doubles exactly, so a result off in its last bit fails.
    EXPECT_EQ(SeasonalWindow(seasonJson(R"({"avgPct":3.0})")).netAvgPct(), 1.6);
    EXPECT_EQ(SeasonalWindow(seasonJson(R"({"avgPct":1.0})")).netAvgPct(), -0.4);
    EXPECT_FALSE(SeasonalWindow(seasonJson("{}")).netAvgPct());

    // Single months drop out; ties keep the reply's order; a missing hit rate counts 0; five at most.
    const SeasonalityReport report(seasonJson(R"({"windows":[
        {"entryMonthName":"A","spanMonths":1,"hitRatePct":99},
        {"entryMonthName":"B","spanMonths":2,"hitRatePct":60},
        {"entryMonthName":"C","spanMonths":3},
        {"entryMonthName":"D","spanMonths":2,"hitRatePct":80},
        {"entryMonthName":"E","spanMonths":2,"hitRatePct":60},
        {"entryMonthName":"F","spanMonths":2,"hitRatePct":70},
        {"entryMonthName":"G","spanMonths":3,"hitRatePct":10},
        7]})"));
    // A is a single month and 7 no object, which leaves six windows. C counts as 0, sorts last and
    // is the one cut; B and E tie at 60 and stay in that order.
    QStringList order;
    for (const SeasonalWindow &window : report.topWindows())
        order << window.entryMonthName();
    EXPECT_EQ(order, (QStringList {"D", "F", "B", "E", "G"}));
}

TEST(SeasonalityModels, Drift_ObservedErasAndTheTwoPointLine)
{
    // An era counts as observed only with both years and a mean: a has no years, b no mean.
    const MonthDrift drift(seasonJson(R"({"eras":[
        {"label":"a","years":0,"avgPct":1.0},{"label":"b","years":5},
        {"label":"c","years":6,"avgPct":-0.5},{"label":"d","years":10,"avgPct":2.0}]})"));
    const QList<DriftEra> observed = drift.observedEras();
    ASSERT_EQ(observed.size(), 2);
    EXPECT_EQ(observed[0].label(), "c");
    EXPECT_EQ(observed[1].label(), "d");
    // The size of the change counts, not its direction, and exactly 2 is already a drift.
    const struct {
        const char *json;
        bool drifted;
    } cases[] = {
        {R"({"driftPts":-2.0})", true},
        {R"({"driftPts":2.0})", true},
        {R"({"driftPts":1.99})", false},
        {R"({"driftPts":"3"})", true},
        {R"({})", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MonthDrift(seasonJson(c.json)).hasDrifted(), c.drifted) << c.json;
}

TEST(SeasonalityModels, Caveats_KeepOnlyTexts)
{
    const SeasonalityReport report(seasonJson(R"({"caveats":{"a":"First.","b":3,"c":"Second."}})"));
    EXPECT_EQ(report.caveatTexts(), (QStringList {"First.", "Second."}));
    EXPECT_TRUE(SeasonalityReport(seasonJson(R"({"caveats":["x"]})")).caveats().isEmpty());
}

TEST(SeasonalityModels, Caveats_KeepTheReplysOrder)
{
    // A QJsonObject sorts its keys, so the object alone would put a before z. In the last case the
    // key b comes twice: it keeps its first place but takes the later text.
    const struct {
        const char *caveats;
        QStringList texts;
    } cases[] = {
        {R"({"z":"First.","a":"Second.","m":"Third."})", {"First.", "Second.", "Third."}},
        {R"({"c":"First.","b":3,"a":"Second."})", {"First.", "Second."}},
        {R"({"b":"Old.","a":"Other.","b":"New."})", {"New.", "Other."}},
    };
    for (const auto &c : cases) {
        const QByteArray reply = QByteArray(R"({"caveats":)") + c.caveats + '}';
        const OrderedMembers caveats = ondemandjson::orderedMembers(reply, {"caveats"});
        EXPECT_EQ(SeasonalityReport(seasonJson(reply.constData()), caveats).caveatTexts(), c.texts) << c.caveats;
        EXPECT_EQ(SeasonalityGrid(seasonJson(reply.constData()), caveats).caveatTexts(), c.texts) << c.caveats;
    }
}

TEST(SeasonalityModels, Grid_ScaleColumnsAndLeaders)
{
    const SeasonalityGrid grid(seasonJson(R"({"rows":[
        {"name":"NEPSE","kind":"index","months":[{"bsMonth":1,"avgPct":-4.5},{"bsMonth":2,"avgPct":2.0}]},
        {"name":"Banks","months":[{"bsMonth":1},{"bsMonth":2,"avgPct":2.0},{"bsMonth":3,"avgPct":1.0}]}],
        "months":[{"bsMonth":1,"monthName":"Baisakh"},{"bsMonth":2,"monthName":"Jestha"},{"bsMonth":4}]})"));
    EXPECT_EQ(grid.maxAbsAvg(), 4.5);
    EXPECT_EQ(grid.months().size(), 3);
    // Month 1 goes to NEPSE with -4.5 because Banks has no mean there; month 2 is a tie at 2.0.
    // Month 4 has no mean in either row, and month 3 is no column, though Banks has a mean for it.
    const QList<GridLeader> leaders = grid.leaders();
    ASSERT_EQ(leaders.size(), 2) << "a column no row has a mean for has no leader";
    EXPECT_EQ(leaders[0].row.name(), "NEPSE") << "an index row leads like any other";
    EXPECT_EQ(leaders[1].row.name(), "NEPSE") << "a tie keeps the earlier row";
    EXPECT_EQ(SeasonalityGrid(seasonJson(R"({"rows":[{"months":[{"avgPct":0}]}]})")).maxAbsAvg(), 1.0);

    // The upcoming key decides by being there: it wins over months, and even as null it gives no
    // columns instead of falling back to them.
    const SeasonalityGrid ahead(seasonJson(R"({"upcoming":[{"bsMonth":9}],"months":[{"bsMonth":1},{"bsMonth":2}]})"));
    ASSERT_EQ(ahead.months().size(), 1);
    EXPECT_EQ(ahead.months()[0].bsMonth(), 9);
    EXPECT_TRUE(SeasonalityGrid(seasonJson(R"({"upcoming":null,"months":[{"bsMonth":1}]})")).months().isEmpty());
}

TEST(SeasonalityModels, Focus_IsTheChosenOrTodaysMonthElseTheFirst)
{
    // The two lookups part ways on a month that is not there: focusMonth() falls back to the first
    // month, while focusDrift() gives an empty drift whose month reads 0.
    const SeasonalityReport report(seasonJson(R"({"summary":{"today":{"bsMonth":3}},
        "months":[{"bsMonth":1},{"bsMonth":3},{"bsMonth":5}],"drift":[{"bsMonth":5,"eras":[]}]})"));
    EXPECT_EQ(report.focusMonth(std::nullopt)->bsMonth(), 3);
    EXPECT_EQ(report.focusMonth(5)->bsMonth(), 5);
    EXPECT_EQ(report.focusMonth(9)->bsMonth(), 1) << "a month the report lacks puts the first in focus";
    EXPECT_EQ(report.focusDrift(5).bsMonth(), 5);
    EXPECT_EQ(report.focusDrift(9).bsMonth(), 0) << "and leaves the drift empty";
    EXPECT_EQ(SeasonalityReport(seasonJson(R"({"summary":{}})")).todayMonth(), 1);
}

} // namespace
