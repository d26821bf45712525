/*
 * Defines the records for one trading week, a summary and a watchlist, with the row types nested
 * in them. All are plain values that compare field by field and convert to and from maps; the two
 * models add Firestore conversion and properties for QML. The row types have no meta-object, so
 * the summary offers its rows to QML as lists of maps, and the watchlist offers just a count.
 * Neither model gives QML its raw week dates, only the finished range text.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class DocumentSnapshot;

// "Jan 6 - 10, 2025": the month and year of the week's end.
QString weekRangeText(const QDateTime &start, const QDateTime &end);

// One of a week's top gainers or losers.
struct StockSummary {
    QString symbol;
    QString name;
    double change = 0;
    double changePercent = 0;
    // Empty means no price is known, which is not the same as 0. toJson() keeps the difference by
    // writing a null.
    std::optional<double> ltp;

    static StockSummary fromJson(const QVariantMap &json);
    QVariantMap toJson() const;
    bool operator==(const StockSummary &) const = default;
};

struct SectorPerformance {
    // The order of these fields matters: fromJson() fills the struct by position. A field put
    // between them would shift the values.
    QString sectorName;
    double change = 0;
    double changePercent = 0;

    static SectorPerformance fromJson(const QVariantMap &json);
    QVariantMap toJson() const;
    bool operator==(const SectorPerformance &) const = default;
};

// The editorial wrap-up of one trading week.
struct WeeklySummaryModel {
    // No change signals come with a gadget, so a binding to one of these properties isn't told
    // when a field is changed in place.
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(double nepseIndexChange MEMBER nepseIndexChange)
    Q_PROPERTY(double nepseIndexChangePercent MEMBER nepseIndexChangePercent)
    Q_PROPERTY(double closingIndex MEMBER closingIndex)
    Q_PROPERTY(double weeklyTurnover MEMBER weeklyTurnover)
    Q_PROPERTY(QString majorNews MEMBER majorNews)
    Q_PROPERTY(QString fullAnalysis READ fullAnalysisText)
    Q_PROPERTY(QString weekRangeDisplay READ weekRangeDisplay)
    Q_PROPERTY(bool isPublished MEMBER isPublished)
    // Rows for QML: {symbol, name, change, changePercent, hasLtp, ltp} and
    // {sectorName, change, changePercent}.
    Q_PROPERTY(QVariantList gainers READ gainerRows)
    Q_PROPERTY(QVariantList losers READ loserRows)
    Q_PROPERTY(QVariantList sectors READ sectorRows)
public:
    QString id;
    // Invalid until set, and weekRangeDisplay() is empty unless both dates are valid.
    QDateTime weekStartDate;
    QDateTime weekEndDate;
    // The plain numbers start at 0, so a record can't tell a figure that was never set from a real
    // 0.
    double nepseIndexChange = 0;
    double nepseIndexChangePercent = 0;
    double closingIndex = 0;
    double weeklyTurnover = 0;
    QList<SectorPerformance> sectorPerformance;
    QList<StockSummary> topGainers;
    QList<StockSummary> topLosers;
    QString majorNews;
    // fullAnalysisText() flattens unset to an empty string for QML; toJson() works from the
    // optional itself.
    std::optional<QString> fullAnalysis;
    bool isPublished = false;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    QString createdBy;

    static WeeklySummaryModel fromJson(const QVariantMap &json);
    static WeeklySummaryModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    // "Jan 6 - 10, 2025": the month and year of the week's end.
    QString weekRangeDisplay() const;
    QString fullAnalysisText() const { return fullAnalysis.value_or(QString()); }
    QVariantList gainerRows() const;
    QVariantList loserRows() const;
    QVariantList sectorRows() const;

    // Nested rows count too, in order: the same gainers listed in another order make two summaries
    // unequal.
    bool operator==(const WeeklySummaryModel &) const = default;
};

// The value is an index into triggerTypeNames(), so a new trigger needs its name at the same
// position there.
enum class TriggerType { breakout, sectorStrength, newsTrigger, technical, accumulation };
const QStringList &triggerTypeNames();
// Any letter case; technical for empty or unmatched text.
TriggerType triggerTypeFromString(const QString &text);

struct WatchlistStock {
    QString symbol;
    QString name;
    double currentPrice = 0;
    QString reason;
    // The same value that unmatched text falls back to, so a row can't show whether its trigger
    // was set, missing or unknown.
    TriggerType triggerType = TriggerType::technical;
    double supportLevel = 0;
    double resistanceLevel = 0;

    static WatchlistStock fromJson(const QVariantMap &json);
    QVariantMap toJson() const;
    bool operator==(const WatchlistStock &) const = default;
};

// The stocks staff name for one trading week; only the admin side lists it.
struct WeeklyWatchlistModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(int stockCount READ stockCount)
    Q_PROPERTY(QString weekRangeDisplay READ weekRangeDisplay)
    Q_PROPERTY(bool isPublished MEMBER isPublished)
public:
    QString id;
    QDateTime weekStartDate;
    QDateTime weekEndDate;
    // Not a property: QML sees only stockCount, while C++ code reads the rows.
    QList<WatchlistStock> stocks;
    std::optional<QString> summary;
    bool isPublished = false;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    QString createdBy;

    static WeeklyWatchlistModel fromJson(const QVariantMap &json);
    static WeeklyWatchlistModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    // Qt 6 sizes are wider than int on 64-bit systems, hence the cast to the property's type.
    int stockCount() const { return int(stocks.size()); }
    // As the weekly summary's.
    QString weekRangeDisplay() const;

    bool operator==(const WeeklyWatchlistModel &) const = default;
};

} // namespace tessaron

// Lets a QVariant carry the record by value. It needs the complete type and must stay at global
// scope.
Q_DECLARE_METATYPE(tessaron::WeeklySummaryModel)
Q_DECLARE_METATYPE(tessaron::WeeklyWatchlistModel)
