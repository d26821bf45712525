#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One price-and-volume row (a copy of the row object). Every reader looks the
// value up on each call; a missing or unreadable number reads 0.
class PvaRow : public MapView {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString bucket READ bucket CONSTANT)
    Q_PROPERTY(double volumeRatio READ volumeRatio CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double volume READ volume CONSTANT)
    Q_PROPERTY(double avgVolume READ avgVolume CONSTANT)
    Q_PROPERTY(double volumeChangePct READ volumeChangePct CONSTANT)
    Q_PROPERTY(double turnover READ turnover CONSTANT)
    Q_PROPERTY(bool stale READ stale CONSTANT)
    Q_PROPERTY(bool volumeConfirmed READ volumeConfirmed CONSTANT)
public:
    using MapView::MapView;

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    QString bucket() const { return text(QStringLiteral("bucket")); }
    double volumeRatio() const { return numberOr(QStringLiteral("volumeRatio"), 0); }
    double changePct() const { return numberOr(QStringLiteral("changePct"), 0); }
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    double volume() const { return numberOr(QStringLiteral("volume"), 0); }
    double avgVolume() const { return numberOr(QStringLiteral("avgVolume"), 0); }
    double volumeChangePct() const { return numberOr(QStringLiteral("volumeChangePct"), 0); }
    double turnover() const { return numberOr(QStringLiteral("turnover"), 0); }
    bool stale() const { return flag(QStringLiteral("stale")); }
    bool volumeConfirmed() const { return flag(QStringLiteral("volumeConfirmed")); }
};

// The five buckets of a price-and-volume scan, in the order they are offered.
const QStringList &pvaBucketKeys();
// "Strong up" ...; any other key unchanged.
QString pvaBucketLabel(const QString &key);
// The bucket's one-line explanation; empty for any other key.
QString pvaBucketBlurb(const QString &key);
// "Strong move up" ...; any other key gives its label (the key itself).
QString pvaVerdictTitle(const QString &key);
// 1 for a key beginning "bullish", -1 for "bearish", else 0.
int pvaDirection(const QString &key);
// The two confirmed buckets.
bool pvaIsStrongBucket(const QString &key);
// A ratio's short form: no decimals within 0.05 of a whole number, else one ("1.5", "2").
QString pvaTrimNum(double value);

} // namespace tessaron
