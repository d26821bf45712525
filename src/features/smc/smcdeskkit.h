#pragma once

#include "features/smc/smcconcept.h"
#include "features/smc/smcoverlay.h"

#include <QJsonObject>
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
// why panel's lists. A row is its reply object and its class key. Tones are
// palette roles: "gain", "loss", "neutral", "muted" or "brand".

// None and 0 are neutral.
QString smcDeskSignTone(std::optional<double> value);

// The first object in the list under `key`, or an empty one.
QJsonObject smcDeskFirstOf(const QJsonObject &row, const QString &key);
// The one zone, gap, block, pool or event the row's columns describe;
// a structure row describes itself.
QJsonObject smcDeskFocus(SmcConcept kind, const QJsonObject &row, const QString &bucket);
// "950.50 to 1,020": ends from 1,000 up as whole numbers; "-" for a missing end.
QString smcDeskBand(const QJsonObject &record);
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
    QString tooltip;
};
QList<SmcDeskColumn> smcDeskColumns(SmcConcept kind);
inline constexpr double smcDeskMinFlexWidth = 160;
// The ids of the columns that fit a table of `width`, in their order.
QStringList smcDeskFittedColumns(SmcConcept kind, double width);

// A concept column's cell: what it sorts by (none sorts last), its text and tone.
struct SmcDeskCell {
    QVariant sortKey;
    QString text;
    QString tone;
};
SmcDeskCell smcDeskCell(SmcConcept kind, const QString &columnId, const QJsonObject &row, const QString &bucket);

// What a concept's results are: "near an order block".
QString smcDeskCountPhrase(SmcConcept kind);
// "12 stocks near an order block", "1 stock with a liquidity sweep".
QString smcDeskResultTitle(SmcConcept kind, int count);
// The direction choices: "" (both), then "bullish" and "bearish" where offered.
QStringList smcDeskBiasValues(const QStringList &biases);
// A sort option's label in the desk's drop-down.
QString smcDeskSortLabel(const QString &key, const QString &label);

// The why panel's facts of a structure row: {label, value, tone}.
QVariantList smcDeskStructureFacts(const QJsonObject &row);
// The nearest six levels under `key`, each {value, caption, used, above, pct, tone}.
QVariantList smcDeskLevels(const QJsonObject &row, const QString &key, bool pool);
// The first four events under `key`, each a list of facts.
QVariantList smcDeskEvents(const QJsonObject &row, const QString &key, bool sweeps);
// The concept's detail sections under the chart: {kind ("facts", "levels" or
// "events"), title, items}.
QVariantMap smcDeskBody(SmcConcept kind, const QJsonObject &row);
// A chart label for the desk: the class key at its start becomes the class's label.
QString smcDeskOverlayLabel(const QString &label, const QString &bucket, const QString &bucketLabel);
// The row's chart overlay with the desk's labels (its tones become the desk
// palette's colours when drawn).
SmcChartOverlay smcDeskOverlay(const SmcRow &row);
// The tooltip of a row's class: its caption, "Break of Structure: continuation";
// empty when the concept has no class of the key.
QString smcDeskCaptionTip(SmcConcept kind, const QString &bucket);

// QML's SmcDeskKit: the functions above. Concepts by name ("orderBlocks"),
// rows as the table hands them (the row, or a map of its roles).
class SmcDeskKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double minFlexWidth READ minFlexWidth CONSTANT)
public:
    using QObject::QObject;

    static double minFlexWidth() { return smcDeskMinFlexWidth; }
    // Each {id, label, width (-1 flexible), priority, tooltip}.
    Q_INVOKABLE static QVariantList columns(const QString &name);
    // {sortKey, text, tone}.
    Q_INVOKABLE static QVariantMap cell(const QString &columnId, const QVariant &row);
    Q_INVOKABLE static QString resultTitle(const QString &name, int count);
    Q_INVOKABLE static QStringList biasValues(const QStringList &biases) { return smcDeskBiasValues(biases); }
    Q_INVOKABLE static QString sortLabel(const QString &key, const QString &label)
    {
        return smcDeskSortLabel(key, label);
    }
    Q_INVOKABLE static QVariantMap body(const QVariant &row);
    // The SmcChartOverlay the pattern chart draws.
    Q_INVOKABLE static QVariant overlay(const QVariant &row);
    Q_INVOKABLE static QString captionTip(const QVariant &row);
    // "Order blocks": the first letter capitalised, the rest in sentence case.
    Q_INVOKABLE static QString sentence(const QString &text);
};

} // namespace tessaron
