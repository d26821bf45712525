#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The trending vocabularies and wording for QML; colours as "#AARRGGBB".
class TrendingWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static TrendingWords *create(QQmlEngine *, QJSEngine *) { return new TrendingWords; }

    // {key, label, icon, color, palette}
    Q_INVOKABLE static QVariantMap heatOf(double score);
    // [{key, label, icon, color, from, to}] in scale order (active first).
    Q_INVOKABLE static QVariantList zones();
    // {key, reason, label, icon, color, weight, description} of the main driver.
    Q_INVOKABLE static QVariantMap driverOf(const QVariantMap &components);
    // Every driver in order, each with its value of these components and whether it is the main one.
    Q_INVOKABLE static QVariantList driverRows(const QVariantMap &components);
    // [{days, label, phrase}]
    Q_INVOKABLE static QVariantList periods();
    // [{key, label, icon}]
    Q_INVOKABLE static QVariantList sorts();
    Q_INVOKABLE static QString phraseFor(int days);
    // "" when there is none.
    Q_INVOKABLE static QString busierThan(int rank, int total);
    Q_INVOKABLE static QString shortSector(const QString &sector);
    // [{key, label, icon, description, filters}]
    Q_INVOKABLE static QVariantList presets();
    // The filters with key + "Min"/"Max" set to the bounds given (null removes one).
    Q_INVOKABLE static QVariantMap withRange(
        const QVariantMap &filters, const QString &key, const QVariant &min, const QVariant &max);
    // The index of the choice nearest the value, the earlier on a tie.
    Q_INVOKABLE static int nearestIndex(const QVariantList &choices, double value);
    // The choices, plus the value (sorted in) when it is not among them.
    Q_INVOKABLE static QVariantList withCurrent(const QVariantList &choices, double value);
    // The sheet's company rows offered: [{key, title, unit, scale}] in the sheet's order.
    Q_INVOKABLE static QVariantList filterSpecs(const QStringList &offered);
    // A bound as its field shows it: "" for none, 30, 0.01, 2.5.
    Q_INVOKABLE static QString fieldText(const QVariant &value);
    // A field's text as a number, null when empty or unreadable.
    Q_INVOKABLE static QVariant parseField(const QString &text);
    // The detail sheet's reading of a heat and the day's move.
    Q_INVOKABLE static QString reading(const QString &symbol, double score, double changePct);
    // The tile's fact under the current sort.
    Q_INVOKABLE static QString sortFact(const QString &sort, double turnover, double volume, double transactions);
    // "Rs -2.50", "12.5x", "No profit" ...: the company tiles of the detail sheet.
    Q_INVOKABLE static QVariantList companyNumbers(const QVariantMap &stock);
    // "Hot. 2.3 of 5 flames"
    Q_INVOKABLE static QString flameLabel(double score);
    Q_INVOKABLE static QVariantMap education();
};

} // namespace tessaron
