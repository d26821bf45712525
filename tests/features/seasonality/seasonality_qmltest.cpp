/*
 * Feeds the seasonality QML tests from fixed data instead of a server. The helpers build report
 * and grid JSON in the shape the models parse, a repository subclass hands those models out
 * through its coroutines, and a namespace-scope override puts that repository into the provider
 * container. Values follow from the month number, the row and the query, so an expected result can
 * be worked out by hand. Today is Poush 2081 in both the reports and the grids.
 */
#include "features/seasonality/seasonalityrepository.h"
#include "qmltestoverrides.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

// Text that does not parse gives an empty object, so a typo in a literal below shows up as missing
// fields, not as an error.
QJsonObject seasonCannedJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

const char *const kSeasonMonthNames[] = {"Baisakh", "Jestha", "Ashadh", "Shrawan", "Bhadra", "Ashwin", "Kartik",
    "Mangsir", "Poush", "Magh", "Falgun", "Chaitra"};
const char *const kSeasonGrades[] = {"strong", "moderate", "weak", "insufficient"};

// Twelve months with every grade, a diverging median in Poush and a drift
// that moved in Poush; the narrative names the query, so tests see what was asked.
SeasonalityReport seasonCannedReport(const QString &slug, std::optional<int> minBsYear, bool substituted)
{
    QJsonArray months, drift;
    for (int m = 1; m <= 12; ++m) {
        // Odd months rise and even ones fall, by 0.4 a month: Poush, month 9, gets 3.6 and
        // Chaitra, month 12, gets -4.8. As the median is half of that, the diverging Poush has 1.8
        // for its headline.
        const double avg = (m % 2 ? 1 : -1) * (0.4 * m);
        QJsonObject month {{"bsMonth", m}, {"monthName", kSeasonMonthNames[m - 1]}, {"avgPct", avg},
            {"medianPct", avg / 2}, {"hitRatePct", 40 + 3 * m}, {"bestPct", avg + 5}, {"worstPct", avg - 6},
            {"stdevPct", 3.2}, {"pValue", 0.01 * m}, {"significant", m == 9 || m == 3},
            {"reliability", kSeasonGrades[m % 4]}, {"medianDivergence", m == 9}, {"years", 12}};
        months.append(month);
        // The drift agrees with its two eras: from 1.5 to -1.0 is -2.5 in Poush, past the two
        // points that count as drifted, and from 1.5 to 1.9 is 0.4 elsewhere.
        drift.append(QJsonObject {{"bsMonth", m}, {"monthName", kSeasonMonthNames[m - 1]},
            {"driftPts", m == 9 ? -2.5 : 0.4},
            {"eras",
                QJsonArray {QJsonObject {{"label", "BS 2065-2069"}, {"years", 5}, {"avgPct", 1.5}, {"hitRatePct", 60}},
                    QJsonObject {{"label", "BS 2070-2074"}, {"years", 5}, {"avgPct", m == 9 ? -1.0 : 1.9},
                        {"hitRatePct", 40}}}}});
    }
    // The windows cover three cases: a mean with costs to take off, no mean, and a single month
    // that the top windows drop although its 9 is the largest mean.
    QJsonObject report {{"target", QJsonObject {{"slug", slug}, {"name", slug == "nepse" ? "NEPSE" : "Hydro Power"}}},
        {"summary",
            QJsonObject {{"today", QJsonObject {{"bsYear", 2081}, {"bsMonth", 9}, {"monthName", "Poush"}}},
                {"narrative",
                    QStringLiteral("Report of %1 %2 \u2014 most months are weak.")
                        .arg(slug, minBsYear ? QStringLiteral("since %1").arg(*minBsYear) : "all years")}}},
        {"months", months},
        {"windows",
            QJsonArray {
                seasonCannedJson(
                    R"({"entryMonthName":"Ashadh","exitMonthName":"Shrawan","spanMonths":2,"years":12,"avgPct":3.0,"hitRatePct":75,"significant":true})"),
                seasonCannedJson(
                    R"({"entryMonthName":"Poush","exitMonthName":"Magh","spanMonths":2,"years":12,"hitRatePct":50})"),
                seasonCannedJson(
                    R"({"entryMonthName":"Magh","exitMonthName":"Magh","spanMonths":1,"years":12,"avgPct":9})")}},
        {"coverage",
            seasonCannedJson(R"({"tradingDays":2820,"bsYearsCovered":12,"firstBsYear":2070,"lastBsYear":2081})")},
        {"drift", drift}, {"caveats", seasonCannedJson(R"({"a":"Index figures are not dividend adjusted."})")}};
    if (substituted)
        report.insert("resolvedFrom",
            seasonCannedJson(R"({"symbol":"NHPC","sector":"Hydro Power","why":"","substituted":true})"));
    return SeasonalityReport(report);
}

SeasonalityGrid seasonCannedGrid(bool ahead, std::optional<int> minBsYear)
{
    QJsonArray rows, columns;
    const QList<int> months = ahead ? QList<int> {9, 10, 11, 12} : QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (const int m : months)
        columns.append(QJsonObject {{"bsMonth", m}, {"monthName", kSeasonMonthNames[m - 1]}});
    const char *const names[] = {"NEPSE", "Commercial Banks", "Hydro Power And A Very Long Sector Name", "Finance"};
    for (int r = 0; r < 4; ++r) {
        QJsonArray cells;
        for (const int m : months) {
            QJsonObject cell {{"bsMonth", m}, {"monthName", kSeasonMonthNames[m - 1]}, {"hitRatePct", 50 + m},
                {"significant", (m + r) % 5 == 0}};
            // Finance has no mean in Ashadh, which gives the full grid one blank cell. Elsewhere a
            // row's swing grows with its index: row 1 in month 1 is 2 * 1 * 1.3 = 2.6, or 3.1 with
            // a first year set.
            if (!(r == 3 && m == 3))
                cell.insert("avgPct", (r + 1) * ((m + r) % 3 - 1) * 1.3 + (minBsYear ? 0.5 : 0));
            cells.append(cell);
        }
        rows.append(QJsonObject {
            {"name", names[r]}, {"kind", r == 0 ? "index" : "sector"}, {"bsYears", 12}, {"months", cells}});
    }
    return SeasonalityGrid(QJsonObject {{"rows", rows}, {ahead ? "upcoming" : "months", columns},
        {"today", QJsonObject {{"bsYear", 2081}, {"bsMonth", 9}, {"monthName", "Poush"}}},
        {"caveats", seasonCannedJson(R"({"a":"Past months only."})")}});
}

class CannedSeasonality : public SeasonalityRepository {
public:
    QCoro::Task<SeasonalityCatalogue> fetchCatalogue() override
    {
        co_return SeasonalityCatalogue::fromJson(seasonCannedJson(R"({"targets":[
            {"slug":"nepse","name":"NEPSE","kind":"index"},{"slug":"banking","name":"Commercial Banks","kind":"sector"},
            {"slug":"hydro_power","name":"Hydro Power","kind":"sector"}]})"));
    }
    QCoro::Task<SeasonalityReport> fetchTarget(QString slug, std::optional<int> minBsYear) override
    {
        // The catalogue above does not list finance, so this error is reached only by asking for
        // the slug directly. The exception is kept in the task and rethrown where it is awaited.
        if (slug == QLatin1String("finance"))
            throw SeasonalityException(QStringLiteral("No seasonality data for this yet."));
        co_return seasonCannedReport(slug, minBsYear, false);
    }
    QCoro::Task<SeasonalityReport> fetchSymbol(QString symbol) override
    {
        if (symbol == QLatin1String("NHPC"))
            co_return seasonCannedReport(QStringLiteral("hydro_power"), std::nullopt, true);
        throw SeasonalityException(QStringLiteral("No seasonality data for this yet."));
    }
    QCoro::Task<SeasonalityGrid> fetchCompare(std::optional<int> minBsYear) override
    {
        co_return seasonCannedGrid(false, minBsYear);
    }
    QCoro::Task<SeasonalityGrid> fetchCalendar(int) override { co_return seasonCannedGrid(true, std::nullopt); }
};

// Built during static initialisation, so nothing has to call it by name; the lambda makes a new
// repository for each container it is given.
const test::QmlTestOverride cannedSeasonality("features/seasonality", [](ProviderContainer &container) {
    container.overrideWithValue<SeasonalityRepository>(
        seasonalityRepositoryProvider, std::make_shared<CannedSeasonality>());
});

} // namespace
