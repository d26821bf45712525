#pragma once

#include "features/fundamental_scanner/fundamentalmodels.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

struct FundamentalRangePreset {
    QString label;
    FundamentalRange range;
};

// The quick ranges of a metric, in their order; none for the share counts.
QList<FundamentalRangePreset> fundamentalPresetsFor(const QString &metric);
// "Bank", "Dev Bank", ...; any other name unchanged.
QString fundamentalShortSector(const QString &sector);
// The preview's plain reading of a company's price, EPS and P/E.
QString fundamentalReadingText(
    const QString &symbol, std::optional<double> ltp, std::optional<double> eps, std::optional<double> pe);
// Which filings the numbers come from: "EPS: Q2 2081/82 · NP: Latest".
QString fundamentalFilingLabel(const FundamentalStock &stock);
// The desktop's labels: "P/E", "Book value", ...
QString fundamentalDeskLabel(const QString &key);
QString fundamentalDeskShort(const QString &key);
// "0 to 15", "Below 1", "100 Cr+", "Any".
QString fundamentalDeskRangeLabel(const FundamentalRange &range);
// A table cell: "-", prices for the per-share figures and ratios, compact rupees or share counts for the rest.
QString fundamentalDeskValue(const QString &key, std::optional<double> value);
int fundamentalDeskMetricWidth(const QString &key);
// One column of the desktop table: "rank", "stock", "sector", "ltp" or a metric key;
// no width for the flexible one.
struct FundamentalDeskColumn {
    QString key;
    std::optional<double> width;
    int priority = 0;
    bool ranking = false;
    bool operator==(const FundamentalDeskColumn &) const = default;
};
inline constexpr double fundamentalDeskMinFlexWidth = 176;
// Every candidate column in order: the ranking metric after the price, then
// the other metrics, those on the cards dropped after those off them.
QList<FundamentalDeskColumn> fundamentalDeskColumns(
    const QString &sort, const QStringList &metrics, const QStringList &visibleMetrics);
// The candidates that fit the table's width.
QList<FundamentalDeskColumn> fundamentalFittedDeskColumns(
    double width, const QString &sort, const QStringList &metrics, const QStringList &visibleMetrics);
// "PE Ratio · lowest first · 2 filters".
QString fundamentalFineTuneSummary(const QString &sort, const QString &direction, int rangeCount);

// The fundamental scanner's wording for QML; absent numbers are null.
class FundamentalWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static FundamentalWords *create(QQmlEngine *, QJSEngine *) { return new FundamentalWords; }

    Q_INVOKABLE static QString metricLabel(const QString &key);
    Q_INVOKABLE static QString metricLongLabel(const QString &key);
    Q_INVOKABLE static QString metricDescription(const QString &key);
    Q_INVOKABLE static bool isRupeeMetric(const QString &key);
    Q_INVOKABLE static QString formatMetricValue(const QString &key, const QVariant &value);
    Q_INVOKABLE static QString rangeLabel(const QString &metric, const QVariant &min, const QVariant &max);
    Q_INVOKABLE static QString shortSector(const QString &sector);
    // Of a row map ({symbol, ltp, eps, pe}).
    Q_INVOKABLE static QString readingText(const QVariantMap &stock);
    Q_INVOKABLE static QString fundLabel(const QString &key);
    Q_INVOKABLE static QString fundShort(const QString &key);
    Q_INVOKABLE static QString fundRangeLabel(const QVariant &min, const QVariant &max);
    Q_INVOKABLE static QString fundValue(const QString &key, const QVariant &value);
    Q_INVOKABLE static int fundMetricWidth(const QString &key);
    // [{label, min, max}] with null for an open side.
    Q_INVOKABLE static QVariantList presetsFor(const QString &metric);
    Q_INVOKABLE static QString textFor(const QVariant &value);
    // The typed text as a bound, or null.
    Q_INVOKABLE static QVariant parseBound(const QString &text);
    // Both bounds in order, as {min, max}.
    Q_INVOKABLE static QVariantMap ordered(const QVariant &min, const QVariant &max);
    Q_INVOKABLE static bool sameBounds(
        const QVariant &min, const QVariant &max, const QVariant &otherMin, const QVariant &otherMax);
    // [{key, width (-1 when flexible), priority, ranking}].
    Q_INVOKABLE static QVariantList deskColumns(
        const QString &sort, const QStringList &metrics, const QStringList &visibleMetrics);
    Q_INVOKABLE static QString fineTuneSummary(const QString &sort, const QString &direction, int rangeCount);
    // The why panel's caption and the preview's filing line.
    Q_INVOKABLE static QString filingLabel(const QVariantMap &stock);
    // "1 company", "212 companies".
    Q_INVOKABLE static QString companies(int count);
    // "3 stocks hidden, no filing yet".
    Q_INVOKABLE static QString hiddenNotice(int count);
    Q_INVOKABLE static QString hiddenCard(int count);
    Q_INVOKABLE static QVariantMap education();
};

std::optional<double> fundamentalVariantNumber(const QVariant &value);

} // namespace tessaron
