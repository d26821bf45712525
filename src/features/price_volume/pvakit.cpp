/*
 * Turns price-and-volume keys and numbers into the words, compact figures and bar lengths that QML
 * shows. The free functions do the calculating, while PvaKit's static methods forward to them or
 * to helpers from the included headers, so C++ callers and QML get the same answers. The code
 * holds no state of its own, so calls can come in any order.
 */
#include "features/price_volume/pvakit.h"

#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"
#include "market/models/pvarow.h"
#include "market/models/turnovervolumeutils.h"

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Whole thousandths let multipliers compare as integers: 1.1 + 0.1 and 1.2 differ as doubles, but
// both give 1200.
qint64 pvaThousandths(double value)
{
    return std::llround(value * 1000);
}

} // namespace

QString pvaSortLabel(const QString &key)
{
    if (key == u"volumeRatio")
        return QStringLiteral("Most volume");
    if (key == u"changePct")
        return QStringLiteral("Biggest move");
    if (key == u"volume")
        return QStringLiteral("Highest volume");
    if (key == u"ltp")
        return QStringLiteral("Price");
    // An unknown key is shown as it came, not as a blank label.
    return key;
}

QString pvaVolume(double value)
{
    // NaN and the infinities have no integer value to cast to, so they are shown as zero.
    if (!std::isfinite(value))
        return TurnoverVolumeUtils::formatVolume(0);
    const double whole = std::trunc(value);
    // As a double, qint64's maximum rounds up to 2^63, one past what the cast can hold. Half of it
    // rounds to 2^62, which fits.
    const double limit = double(std::numeric_limits<qint64>::max() / 2);
    return TurnoverVolumeUtils::formatVolume(qint64(std::clamp(whole, -limit, limit)));
}

QString pvaDeskTitle(const QString &bucket, qint64 count)
{
    const QString noun = count == 1 ? QStringLiteral("1 stock") : QString::number(count) + QStringLiteral(" stocks");
    if (bucket == u"bullishConfirmed")
        return noun + QStringLiteral(" rose on heavy volume");
    if (bucket == u"bullishWeak")
        return noun + QStringLiteral(" rose on light volume");
    if (bucket == u"bearishConfirmed")
        return noun + QStringLiteral(" fell on heavy volume");
    if (bucket == u"bearishWeak")
        return noun + QStringLiteral(" fell on light volume");
    if (bucket == u"neutral")
        return noun + QStringLiteral(" barely moved");
    return noun + QStringLiteral(" match");
}

double pvaNearestThreshold(double multiplier, const QList<double> &thresholds)
{
    if (thresholds.isEmpty())
        return multiplier;
    const qint64 wanted = pvaThousandths(multiplier);
    double best = thresholds.first();
    qint64 bestGap = std::llabs(pvaThousandths(best) - wanted);
    for (const double threshold : thresholds) {
        const qint64 gap = std::llabs(pvaThousandths(threshold) - wanted);
        // Strictly less, so an equal gap keeps the earlier entry. For 1.75 the gaps are 550, 250,
        // 250 and 1250: 1.5 is taken and 2.0 does not replace it.
        if (gap < bestGap) {
            best = threshold;
            bestGap = gap;
        }
    }
    return best;
}

double pvaRatioFraction(double ratio)
{
    // Positive infinity fills the bar; NaN and negative infinity leave it empty.
    if (!std::isfinite(ratio))
        return ratio > 0 ? 1 : 0;
    // A ratio of 1.5 fills a quarter of the bar, and 6 or more fills it.
    return std::clamp(ratio / 6, 0.0, 1.0);
}

QList<double> pvaVolumeFractions(double volume, double average)
{
    const double larger = std::max(volume, average);
    // Guards the division below when there is no volume on either side. Otherwise 300 against an
    // average of 200 gives 1 and about 0.67.
    if (!(larger > 0))
        return {0, 0};
    return {volume / larger, average / larger};
}

QStringList PvaKit::buckets()
{
    return pvaBucketKeys();
}

QVariantList PvaKit::deskThresholds()
{
    return {1.2, 1.5, 2.0, 3.0};
}

QString PvaKit::bucketLabel(const QString &key)
{
    return pvaBucketLabel(key);
}

QString PvaKit::bucketBlurb(const QString &key)
{
    return pvaBucketBlurb(key);
}

QString PvaKit::verdictTitle(const QString &key)
{
    return pvaVerdictTitle(key);
}

int PvaKit::direction(const QString &key)
{
    return pvaDirection(key);
}

bool PvaKit::isStrong(const QString &key)
{
    return pvaIsStrongBucket(key);
}

QString PvaKit::trimNum(double value)
{
    return pvaTrimNum(value);
}

QString PvaKit::sortLabel(const QString &key)
{
    return pvaSortLabel(key);
}

QString PvaKit::price(double value)
{
    return DeskFormat::amount(value);
}

QString PvaKit::volume(double value)
{
    return pvaVolume(value);
}

QString PvaKit::signedPct(double value)
{
    return formatPercentage(value);
}

QString PvaKit::deskTitle(const QString &bucket, int count)
{
    return pvaDeskTitle(bucket, count);
}

double PvaKit::nearestThreshold(double multiplier)
{
    // These repeat the values of deskThresholds(). Change both together, or the result may be a
    // threshold that is not offered.
    return pvaNearestThreshold(multiplier, {1.2, 1.5, 2.0, 3.0});
}

double PvaKit::ratioFraction(double ratio)
{
    return pvaRatioFraction(ratio);
}

QVariantList PvaKit::volumeFractions(double volume, double average)
{
    const QList<double> fractions = pvaVolumeFractions(volume, average);
    return {fractions[0], fractions[1]};
}

bool PvaKit::sameMultiplier(double a, double b)
{
    // The same rounding as in the nearest-threshold search: 1.5004 and 1.5 both become 1500 and
    // match.
    return pvaThousandths(a) == pvaThousandths(b);
}

} // namespace tessaron

#include "moc_pvakit.cpp"
