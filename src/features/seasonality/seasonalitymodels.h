#pragma once

#include "core/errors/appexception.h"
#include "market/models/bstoday.h"
#include "market/models/mapview.h"
#include "market/models/seasonalmonth.h"
#include "market/utils/jsonreaders.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace tessaron {

// A seasonality read failed; the message is the sentence users read.
class SeasonalityException : public AppException {
public:
    explicit SeasonalityException(QString message, AppExceptionKind kind = AppExceptionKind::unknown,
        std::optional<int> statusCode = std::nullopt)
        : AppException(kind, std::move(message), statusCode)
    {
    }
};

// How far a month's figure can be trusted, the server's grade word.
enum class SeasonalReliability { strong, moderate, weak, insufficient };
SeasonalReliability parseSeasonalReliability(const QString &text);
// "SeasonalReliability.weak"
QString seasonalReliabilityName(SeasonalReliability grade);
// Weak and insufficient months are drawn faint.
inline bool isFaint(SeasonalReliability grade)
{
    return grade == SeasonalReliability::weak || grade == SeasonalReliability::insufficient;
}

// The cost of buying and then selling once, in percent points.
inline constexpr double kRoundTripCostPct = 1.4;

// One target of the catalogue: the index or a sector.
struct SeasonalityTarget {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
public:
    QString slug, name, kind;

    bool isIndex() const { return kind == QLatin1String("index"); }
    static SeasonalityTarget fromJson(const QJsonObject &json);
    bool operator==(const SeasonalityTarget &) const = default;
};

struct SeasonalityCatalogue {
    QList<SeasonalityTarget> targets;

    static SeasonalityCatalogue fromJson(const QJsonObject &json);
};

// The key of one report: a slug and the first BS year, or all years.
struct SeasonalityQuery {
    QString slug;
    std::optional<int> minBsYear;

    bool operator==(const SeasonalityQuery &) const = default;
    bool operator<(const SeasonalityQuery &other) const
    {
        return std::pair(slug, minBsYear.value_or(0)) < std::pair(other.slug, other.minBsYear.value_or(0));
    }
};

class SeasonalitySummary : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant today READ qmlToday CONSTANT)
    Q_PROPERTY(QString narrative READ narrative CONSTANT)
public:
    using MapView::MapView;

    std::optional<BsToday> today() const { return section<BsToday>(QStringLiteral("today")); }
    QString narrative() const { return text(QStringLiteral("narrative")); }

private:
    QVariant qmlToday() const { return variantOf(today()); }
};

// A run of consecutive months held together: bought at the start of the
// entry month, sold at the end of the exit month.
class SeasonalWindow : public MapView {
    Q_GADGET
    Q_PROPERTY(QString entryMonthName READ entryMonthName CONSTANT)
    Q_PROPERTY(QString exitMonthName READ exitMonthName CONSTANT)
    Q_PROPERTY(qint64 spanMonths READ spanMonths CONSTANT)
    Q_PROPERTY(qint64 years READ years CONSTANT)
    Q_PROPERTY(QVariant avgPct READ qmlAvgPct CONSTANT)
    Q_PROPERTY(QVariant hitRatePct READ qmlHitRatePct CONSTANT)
    Q_PROPERTY(bool significant READ significant CONSTANT)
    Q_PROPERTY(QVariant netAvgPct READ qmlNetAvgPct CONSTANT)
public:
    using MapView::MapView;

    QString entryMonthName() const { return text(QStringLiteral("entryMonthName")); }
    QString exitMonthName() const { return text(QStringLiteral("exitMonthName")); }
    qint64 spanMonths() const { return wholeOr(QStringLiteral("spanMonths"), 0); }
    qint64 years() const { return wholeOr(QStringLiteral("years"), 0); }
    std::optional<double> avgPct() const { return number(QStringLiteral("avgPct")); }
    std::optional<double> hitRatePct() const { return number(QStringLiteral("hitRatePct")); }
    bool significant() const { return flag(QStringLiteral("significant")); }
    // The mean less one round trip's cost.
    std::optional<double> netAvgPct() const;

private:
    QVariant qmlAvgPct() const { return variantOf(avgPct()); }
    QVariant qmlHitRatePct() const { return variantOf(hitRatePct()); }
    QVariant qmlNetAvgPct() const { return variantOf(netAvgPct()); }
};

// How a requested stock was answered with another target's statistics.
class ResolvedFrom : public MapView {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString why READ why CONSTANT)
    Q_PROPERTY(bool substituted READ substituted CONSTANT)
public:
    using MapView::MapView;

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    QString why() const { return text(QStringLiteral("why")); }
    bool substituted() const { return flag(QStringLiteral("substituted")); }
};

class SeasonalityCoverage : public MapView {
    Q_GADGET
    Q_PROPERTY(qint64 tradingDays READ tradingDaysOr0 CONSTANT)
    Q_PROPERTY(qint64 bsYearsCovered READ bsYearsCoveredOr0 CONSTANT)
public:
    using MapView::MapView;

    std::optional<qint64> tradingDays() const { return whole(QStringLiteral("tradingDays")); }
    std::optional<qint64> bsYearsCovered() const { return whole(QStringLiteral("bsYearsCovered")); }
    std::optional<qint64> firstBsYear() const { return whole(QStringLiteral("firstBsYear")); }
    std::optional<qint64> lastBsYear() const { return whole(QStringLiteral("lastBsYear")); }

private:
    qint64 tradingDaysOr0() const { return tradingDays().value_or(0); }
    qint64 bsYearsCoveredOr0() const { return bsYearsCovered().value_or(0); }
};

// One era of a month's history.
class DriftEra : public MapView {
    Q_GADGET
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(qint64 years READ years CONSTANT)
    Q_PROPERTY(QVariant avgPct READ qmlAvgPct CONSTANT)
    Q_PROPERTY(QVariant hitRatePct READ qmlHitRatePct CONSTANT)
public:
    using MapView::MapView;

    QString label() const { return text(QStringLiteral("label")); }
    qint64 years() const { return wholeOr(QStringLiteral("years"), 0); }
    std::optional<double> avgPct() const { return number(QStringLiteral("avgPct")); }
    std::optional<double> hitRatePct() const { return number(QStringLiteral("hitRatePct")); }

private:
    QVariant qmlAvgPct() const { return variantOf(avgPct()); }
    QVariant qmlHitRatePct() const { return variantOf(hitRatePct()); }
};

// How one month's behaviour changed between eras of history.
class MonthDrift : public MapView {
    Q_GADGET
    Q_PROPERTY(qint64 bsMonth READ bsMonth CONSTANT)
    Q_PROPERTY(QString monthName READ monthName CONSTANT)
    Q_PROPERTY(QVariant driftPts READ qmlDriftPts CONSTANT)
    Q_PROPERTY(QVariantList observedEras READ qmlObservedEras CONSTANT)
    Q_PROPERTY(bool hasDrifted READ hasDrifted CONSTANT)
public:
    using MapView::MapView;

    qint64 bsMonth() const { return wholeOr(QStringLiteral("bsMonth"), 0); }
    QString monthName() const { return text(QStringLiteral("monthName")); }
    std::optional<double> driftPts() const { return number(QStringLiteral("driftPts")); }
    QList<DriftEra> eras() const { return sections<DriftEra>(QStringLiteral("eras")); }
    // Eras with years behind them and a mean, in order.
    QList<DriftEra> observedEras() const;
    // The mean moved by two points or more between the eras.
    bool hasDrifted() const;

private:
    QVariant qmlDriftPts() const { return variantOf(driftPts()); }
    QVariantList qmlObservedEras() const { return variantsOf(observedEras()); }
};

// Caveat texts in the given order; entries that are not text are dropped.
QList<std::pair<QString, QString>> seasonalityCaveats(const OrderedMembers &caveats);

// The reply of a target or symbol report.
class SeasonalityReport : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant target READ qmlTarget CONSTANT)
    Q_PROPERTY(QVariant summary READ qmlSummary CONSTANT)
    Q_PROPERTY(QVariantList months READ qmlMonths CONSTANT)
    Q_PROPERTY(QVariantList topWindows READ qmlTopWindows CONSTANT)
    Q_PROPERTY(QVariant resolvedFrom READ qmlResolvedFrom CONSTANT)
    Q_PROPERTY(QVariant coverage READ qmlCoverage CONSTANT)
    Q_PROPERTY(QVariantList drift READ qmlDrift CONSTANT)
    Q_PROPERTY(QStringList caveats READ caveatTexts CONSTANT)
    Q_PROPERTY(int todayMonth READ todayMonth CONSTANT)
public:
    SeasonalityReport() = default;
    // The caveats in the map's own order, which is sorted.
    explicit SeasonalityReport(QJsonObject map);
    // `caveats`: the members of the map's "caveats" in the reply's order.
    SeasonalityReport(QJsonObject map, const OrderedMembers &caveats)
        : MapView(std::move(map)), m_caveats(seasonalityCaveats(caveats))
    {
    }

    std::optional<SeasonalityTarget> target() const;
    std::optional<SeasonalitySummary> summary() const { return section<SeasonalitySummary>(QStringLiteral("summary")); }
    QList<SeasonalMonth> months() const { return sections<SeasonalMonth>(QStringLiteral("months")); }
    QList<SeasonalWindow> windows() const { return sections<SeasonalWindow>(QStringLiteral("windows")); }
    // Runs of more than one month, highest hit rate first (ties keep the
    // reply's order), at most five.
    QList<SeasonalWindow> topWindows() const;
    std::optional<ResolvedFrom> resolvedFrom() const { return section<ResolvedFrom>(QStringLiteral("resolvedFrom")); }
    std::optional<SeasonalityCoverage> coverage() const
    {
        return section<SeasonalityCoverage>(QStringLiteral("coverage"));
    }
    QList<MonthDrift> drift() const { return sections<MonthDrift>(QStringLiteral("drift")); }
    // Key to text, in the reply's order.
    const QList<std::pair<QString, QString>> &caveats() const { return m_caveats; }
    QStringList caveatTexts() const;

    // Today's month of the summary; 1 when it is missing.
    int todayMonth() const;
    // The chosen month (or today's) when the report has it, else the first month.
    std::optional<SeasonalMonth> focusMonth(std::optional<int> chosen) const;
    // The chosen month's drift; an empty drift when the report has none for it.
    MonthDrift focusDrift(std::optional<int> chosen) const;

    Q_INVOKABLE QVariant focusMonthAt(int chosen) const;
    Q_INVOKABLE QVariant focusDriftAt(int chosen) const;

private:
    QVariant qmlTarget() const { return variantOf(target()); }
    QVariant qmlSummary() const { return variantOf(summary()); }
    QVariantList qmlMonths() const { return variantsOf(months()); }
    QVariantList qmlTopWindows() const { return variantsOf(topWindows()); }
    QVariant qmlResolvedFrom() const { return variantOf(resolvedFrom()); }
    QVariant qmlCoverage() const { return variantOf(coverage()); }
    QVariantList qmlDrift() const { return variantsOf(drift()); }

    QList<std::pair<QString, QString>> m_caveats;
};

// One column of a grid.
class GridMonth : public MapView {
    Q_GADGET
    Q_PROPERTY(qint64 bsMonth READ bsMonth CONSTANT)
    Q_PROPERTY(QString monthName READ monthName CONSTANT)
public:
    using MapView::MapView;

    qint64 bsMonth() const { return wholeOr(QStringLiteral("bsMonth"), 0); }
    QString monthName() const { return text(QStringLiteral("monthName")); }
};

// One row-month statistic.
class GridCell : public MapView {
    Q_GADGET
    Q_PROPERTY(qint64 bsMonth READ bsMonth CONSTANT)
    Q_PROPERTY(QString monthName READ monthName CONSTANT)
    Q_PROPERTY(QVariant avgPct READ qmlAvgPct CONSTANT)
    Q_PROPERTY(QVariant hitRatePct READ qmlHitRatePct CONSTANT)
    Q_PROPERTY(bool significant READ significant CONSTANT)
public:
    using MapView::MapView;

    qint64 bsMonth() const { return wholeOr(QStringLiteral("bsMonth"), 0); }
    QString monthName() const { return text(QStringLiteral("monthName")); }
    std::optional<double> avgPct() const { return number(QStringLiteral("avgPct")); }
    std::optional<double> hitRatePct() const { return number(QStringLiteral("hitRatePct")); }
    bool significant() const { return flag(QStringLiteral("significant")); }

private:
    QVariant qmlAvgPct() const { return variantOf(avgPct()); }
    QVariant qmlHitRatePct() const { return variantOf(hitRatePct()); }
};

// One sector or index of a grid.
class GridRow : public MapView {
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(qint64 bsYears READ bsYears CONSTANT)
    Q_PROPERTY(QVariantList cells READ qmlCells CONSTANT)
public:
    using MapView::MapView;

    QString name() const { return text(QStringLiteral("name")); }
    QString kind() const { return text(QStringLiteral("kind")); }
    bool isIndex() const { return kind() == QLatin1String("index"); }
    qint64 bsYears() const { return wholeOr(QStringLiteral("bsYears"), 0); }
    QList<GridCell> cells() const { return sections<GridCell>(QStringLiteral("months")); }

private:
    QVariantList qmlCells() const { return variantsOf(cells()); }
};

// The leader of one months-ahead column: the row with the best past mean.
struct GridLeader {
    GridMonth month;
    GridRow row;
    GridCell cell;
};

// The sector grid (compare) or the months ahead (calendar).
class SeasonalityGrid : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariantList rows READ qmlRows CONSTANT)
    Q_PROPERTY(QVariantList months READ qmlMonths CONSTANT)
    Q_PROPERTY(QVariant today READ qmlToday CONSTANT)
    Q_PROPERTY(int todayMonth READ todayMonth CONSTANT)
    Q_PROPERTY(QStringList caveats READ caveatTexts CONSTANT)
    Q_PROPERTY(double maxAbsAvg READ maxAbsAvg CONSTANT)
    Q_PROPERTY(QVariantList leaders READ qmlLeaders CONSTANT)
public:
    SeasonalityGrid() = default;
    // The caveats in the map's own order, which is sorted.
    explicit SeasonalityGrid(QJsonObject map);
    // `caveats`: the members of the map's "caveats" in the reply's order.
    SeasonalityGrid(QJsonObject map, const OrderedMembers &caveats)
        : MapView(std::move(map)), m_caveats(seasonalityCaveats(caveats))
    {
    }

    QList<GridRow> rows() const { return sections<GridRow>(QStringLiteral("rows")); }
    // The columns: "upcoming" whenever the reply has that key, else "months".
    QList<GridMonth> months() const;
    std::optional<BsToday> today() const { return section<BsToday>(QStringLiteral("today")); }
    // Today's month; 0 (no column) when missing.
    int todayMonth() const;
    // Key to text, in the reply's order.
    const QList<std::pair<QString, QString>> &caveats() const { return m_caveats; }
    QStringList caveatTexts() const;
    // The colour scale: the largest absolute mean of any cell, 1 when that is 0.
    double maxAbsAvg() const;
    // Per column, in column order, the first row with the strictly best mean;
    // columns without any mean have none.
    QList<GridLeader> leaders() const;

private:
    QVariantList qmlRows() const { return variantsOf(rows()); }
    QVariantList qmlMonths() const { return variantsOf(months()); }
    QVariant qmlToday() const { return variantOf(today()); }
    QVariantList qmlLeaders() const;

    QList<std::pair<QString, QString>> m_caveats;
};

} // namespace tessaron
