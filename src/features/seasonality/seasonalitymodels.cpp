/*
 * Reads the seasonality JSON into typed values and derives what the screens show: the month in
 * focus, the best windows, the strongest row of each month and the scale of the heatmap. The
 * report and the grid answer from the JSON map they wrap when asked, while their caveats are set
 * at construction. Averages are compared through microPoints, so that equal decimals tie. The At
 * methods and qmlLeaders repackage typed results as variants for QML.
 */
#include "features/seasonality/seasonalitymodels.h"

#include "features/seasonality/seasonpoints.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron {

// Case is ignored but blanks are not: "Strong" is recognised, "strong " is not. Any other text,
// the empty one included, falls to the lowest grade and so never claims more reliability than was
// stated.
SeasonalReliability parseSeasonalReliability(const QString &text)
{
    const QString word = text.toLower();
    if (word == QLatin1String("strong"))
        return SeasonalReliability::strong;
    if (word == QLatin1String("moderate"))
        return SeasonalReliability::moderate;
    if (word == QLatin1String("weak"))
        return SeasonalReliability::weak;
    return SeasonalReliability::insufficient;
}

// Gives the qualified name, which parseSeasonalReliability does not read back: it would come out
// as insufficient.
QString seasonalReliabilityName(SeasonalReliability grade)
{
    switch (grade) {
    case SeasonalReliability::strong: return QStringLiteral("SeasonalReliability.strong");
    case SeasonalReliability::moderate: return QStringLiteral("SeasonalReliability.moderate");
    case SeasonalReliability::weak: return QStringLiteral("SeasonalReliability.weak");
    case SeasonalReliability::insufficient: break;
    }
    return QStringLiteral("SeasonalReliability.insufficient");
}

SeasonalityTarget SeasonalityTarget::fromJson(const QJsonObject &json)
{
    // The values are passed by position, so their order here has to match slug, name, kind in the
    // type.
    return {asString(json.value(QLatin1String("slug"))), asString(json.value(QLatin1String("name"))),
        asString(json.value(QLatin1String("kind")))};
}

SeasonalityCatalogue SeasonalityCatalogue::fromJson(const QJsonObject &json)
{
    SeasonalityCatalogue catalogue;
    const QJsonValue targets = json.value(QLatin1String("targets"));
    if (!targets.isArray())
        return catalogue;
    for (const QJsonValue &item : targets.toArray()) {
        // An entry that is not an object is skipped and the rest are kept; a missing or non-array
        // list gives an empty catalogue.
        if (item.isObject())
            catalogue.targets.append(SeasonalityTarget::fromJson(item.toObject()));
    }
    return catalogue;
}

std::optional<double> SeasonalWindow::netAvgPct() const
{
    const std::optional<double> avg = avgPct();
    if (!avg)
        return std::nullopt;
    // Subtracts as integers, since doubles leave traces such as 0.3 - 0.1 not being exactly 0.2.
    // An average below the cost comes out negative.
    return fromMicroPoints(microPoints(*avg) - microPoints(kRoundTripCostPct));
}

QList<DriftEra> MonthDrift::observedEras() const
{
    QList<DriftEra> out;
    for (const DriftEra &era : eras()) {
        if (era.years() > 0 && era.avgPct())
            out.append(era);
    }
    return out;
}

bool MonthDrift::hasDrifted() const
{
    // Counts in both directions and includes the limit: 2.0 and -2.0 are drifted, 1.9 is not. A
    // missing drift counts as 0.
    return std::llabs(microPoints(driftPts().value_or(0))) >= microPoints(2.0);
}

// Keeps the order of the members it is given and drops those whose value is not text.
QList<std::pair<QString, QString>> seasonalityCaveats(const OrderedMembers &caveats)
{
    QList<std::pair<QString, QString>> out;
    for (const auto &[key, value] : caveats) {
        if (value.isString())
            out.append({key, value.toString()});
    }
    return out;
}

namespace {

QStringList textsOf(const QList<std::pair<QString, QString>> &caveats)
{
    QStringList out;
    for (const auto &[key, text] : caveats)
        out.append(text);
    return out;
}

} // namespace

SeasonalityReport::SeasonalityReport(QJsonObject map)
    : SeasonalityReport(map, asMembers(map.value(QLatin1String("caveats"))))
{
}

QStringList SeasonalityReport::caveatTexts() const
{
    return textsOf(m_caveats);
}

SeasonalityGrid::SeasonalityGrid(QJsonObject map) : SeasonalityGrid(map, asMembers(map.value(QLatin1String("caveats"))))
{
}

QStringList SeasonalityGrid::caveatTexts() const
{
    return textsOf(m_caveats);
}

std::optional<SeasonalityTarget> SeasonalityReport::target() const
{
    const QJsonValue value = at(QStringLiteral("target"));
    if (!value.isObject())
        return std::nullopt;
    return SeasonalityTarget::fromJson(value.toObject());
}

QList<SeasonalWindow> SeasonalityReport::topWindows() const
{
    QList<SeasonalWindow> out;
    for (const SeasonalWindow &window : windows()) {
        // Single months are left out; a window has to span at least two.
        if (window.spanMonths() > 1)
            out.append(window);
    }
    // The sort is stable, so equal hit rates keep the report's order: 60, 80, 60 becomes 80, then
    // the first 60, then the other. A missing rate ranks as 0.
    std::stable_sort(out.begin(), out.end(), [](const SeasonalWindow &a, const SeasonalWindow &b) {
        return a.hitRatePct().value_or(0) > b.hitRatePct().value_or(0);
    });
    if (out.size() > 5)
        out.resize(5);
    return out;
}

int SeasonalityReport::todayMonth() const
{
    const std::optional<SeasonalitySummary> s = summary();
    const std::optional<BsToday> today = s ? s->today() : std::nullopt;
    const std::optional<qint64> month = today ? today->bsMonth() : std::nullopt;
    // Falls back to the first month when the summary, its date or the month is absent, whereas the
    // grid's todayMonth gives 0.
    return month ? int(*month) : 1;
}

std::optional<SeasonalMonth> SeasonalityReport::focusMonth(std::optional<int> chosen) const
{
    const QList<SeasonalMonth> all = months();
    if (all.isEmpty())
        return std::nullopt;
    const int month = chosen.value_or(todayMonth());
    for (const SeasonalMonth &m : all) {
        if (m.bsMonth() == month)
            return m;
    }
    // A month that is not in the list falls back to the first entry, so a report with months
    // always has one in focus.
    return all.front();
}

MonthDrift SeasonalityReport::focusDrift(std::optional<int> chosen) const
{
    const int month = chosen.value_or(todayMonth());
    for (const MonthDrift &d : drift()) {
        if (d.bsMonth() == month)
            return d;
    }
    // Unlike focusMonth, no other entry stands in here: showing another month's drift under the
    // chosen month would mislead.
    return MonthDrift();
}

QVariant SeasonalityReport::focusMonthAt(int chosen) const
{
    // QML passes a plain int, so 0 or less stands for no choice and leads to today's month.
    return variantOf(focusMonth(chosen > 0 ? std::optional<int>(chosen) : std::nullopt));
}

QVariant SeasonalityReport::focusDriftAt(int chosen) const
{
    return QVariant::fromValue(focusDrift(chosen > 0 ? std::optional<int>(chosen) : std::nullopt));
}

QList<GridMonth> SeasonalityGrid::months() const
{
    // Presence of the key decides, not its content: "months" is read only if there is no
    // "upcoming" at all.
    const QString key
        = map().contains(QLatin1String("upcoming")) ? QStringLiteral("upcoming") : QStringLiteral("months");
    return sections<GridMonth>(key);
}

int SeasonalityGrid::todayMonth() const
{
    const std::optional<BsToday> t = today();
    const std::optional<qint64> month = t ? t->bsMonth() : std::nullopt;
    return month ? int(*month) : 0;
}

double SeasonalityGrid::maxAbsAvg() const
{
    double largest = 0;
    for (const GridRow &row : rows()) {
        for (const GridCell &cell : row.cells())
            largest = std::max(largest, std::abs(cell.avgPct().value_or(0)));
    }
    // With no average other than 0 the scale is 1.0, so that dividing by it stays possible.
    // Averages of 3 and -7.5 give 7.5.
    return largest > 0 ? largest : 1.0;
}

QList<GridLeader> SeasonalityGrid::leaders() const
{
    QList<GridLeader> out;
    const QList<GridRow> all = rows();
    for (const GridMonth &column : months()) {
        std::optional<GridLeader> leader;
        for (const GridRow &row : all) {
            for (const GridCell &cell : row.cells()) {
                // Cells are matched by month number and not by position, so a row may have gaps or
                // another order.
                if (cell.bsMonth() != column.bsMonth() || !cell.avgPct())
                    continue;
                // Strictly greater, so on a tie the earlier row stays: 4.2, 5.1, 5.1 picks the
                // second. If all are negative, the smallest loss leads.
                if (!leader || microPoints(*cell.avgPct()) > microPoints(*leader->cell.avgPct()))
                    leader = GridLeader {column, row, cell};
            }
        }
        // A month without any average adds nothing, so the result can be shorter than months().
        if (leader)
            out.append(*leader);
    }
    return out;
}

QVariantList SeasonalityGrid::qmlLeaders() const
{
    QVariantList out;
    for (const GridLeader &leader : leaders())
        out.append(QVariantMap {{QStringLiteral("monthName"), leader.month.monthName()},
            {QStringLiteral("name"), leader.row.name()}, {QStringLiteral("kind"), leader.row.kind()},
            {QStringLiteral("avgPct"), *leader.cell.avgPct()}});
    return out;
}

} // namespace tessaron

#include "moc_seasonalitymodels.cpp"
