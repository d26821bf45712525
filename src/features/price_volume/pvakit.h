#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The price-and-volume words and number forms, shared by the phone page, its
// sheet and the desk view.
QString pvaSortLabel(const QString &key);
// The volume truncated to whole shares in the compact units ("3.00 L", "700").
QString pvaVolume(double value);
// "12 stocks rose on heavy volume".
QString pvaDeskTitle(const QString &bucket, qint64 count);
// The offered threshold nearest to the multiplier, the earlier on a tie
// (compared in thousandths, so 1.75 ties 1.5 and 2.0 exactly).
double pvaNearestThreshold(double multiplier, const QList<double> &thresholds);
// The bar's share of its scale of 0 to 6 times the average, clamped to 0..1.
double pvaRatioFraction(double ratio);
// Today's and the average's share of the larger of the two (both 0 when neither is above 0).
QList<double> pvaVolumeFractions(double volume, double average);

class PvaKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList buckets READ buckets CONSTANT)
    Q_PROPERTY(QVariantList deskThresholds READ deskThresholds CONSTANT)
    Q_PROPERTY(QVariantList pickerThresholds READ deskThresholds CONSTANT)
public:
    using QObject::QObject;

    static QStringList buckets();
    static QVariantList deskThresholds();

    Q_INVOKABLE static QString bucketLabel(const QString &key);
    Q_INVOKABLE static QString bucketBlurb(const QString &key);
    Q_INVOKABLE static QString verdictTitle(const QString &key);
    Q_INVOKABLE static int direction(const QString &key);
    Q_INVOKABLE static bool isStrong(const QString &key);
    Q_INVOKABLE static QString trimNum(double value);
    Q_INVOKABLE static QString sortLabel(const QString &key);
    // A price in full: "Rs 1,234.50".
    Q_INVOKABLE static QString price(double value);
    Q_INVOKABLE static QString volume(double value);
    Q_INVOKABLE static QString signedPct(double value);
    Q_INVOKABLE static QString deskTitle(const QString &bucket, int count);
    Q_INVOKABLE static double nearestThreshold(double multiplier);
    Q_INVOKABLE static double ratioFraction(double ratio);
    Q_INVOKABLE static QVariantList volumeFractions(double volume, double average);
    // Whether two multipliers are the same to a thousandth (the picker's highlight).
    Q_INVOKABLE static bool sameMultiplier(double a, double b);
};

} // namespace tessaron
