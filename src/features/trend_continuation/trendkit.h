#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// QML's TrendKit: the trend pages' wording and drawings over a row (a
// TrendRow from the rows model, or a desk table's row) and a class text.
class TrendKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static TrendKit *create(QQmlEngine *, QJSEngine *) { return new TrendKit; }

    Q_INVOKABLE QStringList classes() const;
    Q_INVOKABLE QString label(const QString &trendClass) const;
    Q_INVOKABLE QString word(const QString &trendClass) const;
    Q_INVOKABLE QString phrase(const QString &trendClass) const;
    Q_INVOKABLE QString emptyTitle(const QString &trendClass) const;
    Q_INVOKABLE QString seqLabel(const QVariant &code) const;
    // "gain", "loss" or "" (the caller keeps its colour).
    Q_INVOKABLE QString seqTone(const QVariant &code) const;
    Q_INVOKABLE QString meaning(const QVariant &row) const;
    // A price in full: "Rs 1,23,456.70".
    Q_INVOKABLE QString rs(double price) const;
    Q_INVOKABLE QString signedPct1(double value) const;
    Q_INVOKABLE QString dateLabel(const QString &text) const;
    Q_INVOKABLE QString swingsChip(int percent) const;
    Q_INVOKABLE QString windowChip(int days) const;
    Q_INVOKABLE QString sortChip(const QString &sort) const;
    // The card's swing line: { peak, peakMove, dip, dipMove } (moves "" when absent).
    Q_INVOKABLE QVariantMap swingLine(const QVariant &row) const;
    // [{ x, y }] of the zigzag on a w x h canvas.
    Q_INVOKABLE QVariantList sparkPoints(const QVariant &row, double width, double height) const;
    // [{ trendClass, share }] of the pulse bar.
    Q_INVOKABLE QVariantList pulseShares(int up, int sideways, int down) const;
    Q_INVOKABLE QString deskTitle(const QString &trendClass, int count) const;
    // { id, title, width (-1: flexible), priority } of every desk column.
    Q_INVOKABLE QVariantList deskColumns() const;

private:
    TrendKit() = default;
};

} // namespace tessaron
