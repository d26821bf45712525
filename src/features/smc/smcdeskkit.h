#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The desktop smart-money page's reading of a row: which item of the reply
// its cells describe, the columns of each concept and what they say, and the
// why panel's lists. Concepts are their tab positions (structure 0 to sweep
// 6); a row is its reply map and its class key. Tones are palette roles:
// "gain", "loss", "neutral", "muted" or "brand".

// The class keys lean the same way for every concept.
enum class SmcDeskLean { Bullish, Bearish, Neither };
SmcDeskLean smcDeskLean(const QString &bucket);
// Gain, loss, else the brand green.
QString smcDeskBucketTone(const QString &bucket);
// None and 0 are neutral.
QString smcDeskSignTone(std::optional<double> value);

// The first map in the list under `key`, or an empty map.
QVariantMap smcDeskFirstOf(const QVariantMap &row, const QString &key);
// The one zone, gap, block, pool or event the row's columns describe;
// a structure row describes itself.
QVariantMap smcDeskFocus(int kind, const QVariantMap &row, const QString &bucket);
// "950.50 to 1,020": ends from 1,000 up as whole numbers; "-" for a missing end.
QString smcDeskBand(const QVariantMap &record);
// "12%"; "-" for none.
QString smcDeskPct0(std::optional<double> value);
// Truncated; "-" for none.
QString smcDeskInt(std::optional<double> value);

// One column of a concept's table. No width: flexible.
struct SmcDeskColumn {
    QString id;
    QString label;
    std::optional<double> width;
    int priority = 0;
    bool numeric = false;
    QString tooltip;
};
QList<SmcDeskColumn> smcDeskColumns(int kind);
inline constexpr double smcDeskMinFlexWidth = 160;
// The ids of the columns that fit a table of `width`, in their order.
QStringList smcDeskFittedColumns(int kind, double width);

// A concept column's cell: what it sorts by (none sorts last), its text and tone.
struct SmcDeskCell {
    QVariant sortKey;
    QString text;
    QString tone;
};
SmcDeskCell smcDeskCell(int kind, const QString &columnId, const QVariantMap &row, const QString &bucket);

// What a concept's results are: "near an order block".
QString smcDeskCountPhrase(int kind);
// "12 stocks near an order block", "1 stock with a liquidity sweep".
QString smcDeskResultTitle(int kind, int count);
// The count beside a concept: the reply's counts of the concept's classes
// (a class it does not count adds 0), else its number of rows.
int smcDeskTotal(const QVariantMap &counts, const QStringList &bucketKeys, int rowCount);
// The direction choices: "" (both), then "bullish" and "bearish" where offered.
QStringList smcDeskBiasValues(const QStringList &biases);
// The freshness switch's label; empty where a concept has none.
QString smcDeskFreshLabel(int kind);
// A sort option's label in the desk's drop-down.
QString smcDeskSortLabel(const QString &key, const QString &label);

// The why panel's facts of a structure row: {label, value, tone}.
QVariantList smcDeskStructureFacts(const QVariantMap &row);
// The nearest six levels under `key`, each {value, caption, used, above, pct, tone}.
QVariantList smcDeskLevels(const QVariantMap &row, const QString &key, bool pool);
// The first four events under `key`, each a list of facts.
QVariantList smcDeskEvents(const QVariantMap &row, const QString &key, bool sweeps);
// A chart label for the desk: the class key at its start becomes the class's label.
QString smcDeskOverlayLabel(const QString &label, const QString &bucket, const QString &bucketLabel);
// A class caption as a tooltip: "Break of Structure: continuation".
QString smcDeskCaptionTip(const QString &caption);

// QML's SmcDeskKit: the functions above.
class SmcDeskKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString lean(const QString &bucket);
    Q_INVOKABLE static QString bucketTone(const QString &bucket);
    Q_INVOKABLE static QString signTone(const QVariant &value);
    Q_INVOKABLE static QVariantMap focus(int kind, const QVariantMap &row, const QString &bucket);
    Q_INVOKABLE static QString band(const QVariantMap &record);
    // Each {id, label, width (-1 flexible), priority, numeric, tooltip}.
    Q_INVOKABLE static QVariantList columns(int kind);
    Q_INVOKABLE static QStringList fittedColumns(int kind, double width);
    Q_INVOKABLE static double minFlexWidth() { return smcDeskMinFlexWidth; }
    // {sortKey, text, tone}.
    Q_INVOKABLE static QVariantMap cell(
        int kind, const QString &columnId, const QVariantMap &row, const QString &bucket);
    Q_INVOKABLE static QString countPhrase(int kind) { return smcDeskCountPhrase(kind); }
    Q_INVOKABLE static QString resultTitle(int kind, int count) { return smcDeskResultTitle(kind, count); }
    Q_INVOKABLE static int total(const QVariantMap &counts, const QStringList &bucketKeys, int rowCount)
    {
        return smcDeskTotal(counts, bucketKeys, rowCount);
    }
    Q_INVOKABLE static QStringList biasValues(const QStringList &biases) { return smcDeskBiasValues(biases); }
    Q_INVOKABLE static QString freshLabel(int kind) { return smcDeskFreshLabel(kind); }
    Q_INVOKABLE static QString sortLabel(const QString &key, const QString &label)
    {
        return smcDeskSortLabel(key, label);
    }
    Q_INVOKABLE static QVariantList structureFacts(const QVariantMap &row);
    Q_INVOKABLE static QVariantList levels(const QVariantMap &row, const QString &key, bool pool);
    Q_INVOKABLE static QVariantList events(const QVariantMap &row, const QString &key, bool sweeps);
    Q_INVOKABLE static QString overlayLabel(const QString &label, const QString &bucket, const QString &bucketLabel);
    Q_INVOKABLE static QString captionTip(const QString &caption);
    // "Order blocks": the first letter capitalised, the rest in sentence case.
    Q_INVOKABLE static QString sentence(const QString &text);
};

} // namespace tessaron
