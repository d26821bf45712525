#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// QML's ComparableKit: the comparable pages' wording. Numbers come as
// numbers, null or undefined (no value).
class ComparableKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Hold, middling similarity and closeness.
    Q_PROPERTY(QColor amber READ amber CONSTANT)
public:
    static QColor amber() { return QColor(0xC9, 0x8F, 0x0A); }
    // "gain", "loss" or "amber" as a colour, the two others given by the
    // caller's palette (so bindings follow the theme); other names: `fallback`.
    Q_INVOKABLE QColor toneColor(
        const QString &tone, const QColor &gain, const QColor &loss, const QColor &fallback) const;

    static ComparableKit *create(QQmlEngine *, QJSEngine *) { return new ComparableKit; }

    Q_INVOKABLE QString num(const QVariant &value) const;
    Q_INVOKABLE QString numOrDash(const QVariant &value) const;
    // Share counts; market caps go through cap.
    Q_INVOKABLE QString compact(const QVariant &value) const;
    Q_INVOKABLE QString cap(const QVariant &mcap) const;
    // A price in full: "Rs 1,234.50".
    Q_INVOKABLE QString rupees(const QVariant &value) const;
    Q_INVOKABLE QString similarityTone(double similarity) const;
    Q_INVOKABLE QString closenessTone(double closeness) const;
    // "" when the cap has no tier.
    Q_INVOKABLE QString capTier(const QVariant &mcap) const;
    Q_INVOKABLE QString ageLabel(const QVariant &days) const;
    Q_INVOKABLE QString dateLabel(const QString &text) const;
    Q_INVOKABLE QString metricLabel(const QString &key) const;
    Q_INVOKABLE QStringList metricKeys() const;
    Q_INVOKABLE QString deskNum(const QVariant &value) const;
    Q_INVOKABLE QString deskCap(const QVariant &mcap) const;
    Q_INVOKABLE QString deskCapTier(const QVariant &mcap) const;
    Q_INVOKABLE QString deskMetricLabel(const QString &key) const;
    Q_INVOKABLE QString peersTitle(int count, const QString &symbol) const;
    Q_INVOKABLE QString moversTitle(bool gainers, bool patternChosen, int count, const QVariant &serverCount) const;
    // The metric of a row's comparison list: { key, caption, tone, ... }, or undefined.
    Q_INVOKABLE QVariant metricOf(const QVariantList &metrics, const QString &key) const;
    // { id, title, width (-1: flexible), priority } of every desk column.
    Q_INVOKABLE QVariantList peerColumns() const;
    Q_INVOKABLE QVariantList moverColumns() const;
    // The eight most traded symbols of a stock list's notifier.
    Q_INVOKABLE QStringList mostTraded(QObject *stocks) const;
    // The text the About sheet shows.
    Q_INVOKABLE QString aboutText() const;

private:
    ComparableKit() = default;
};

} // namespace tessaron
