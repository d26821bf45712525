#pragma once

#include "features/scanner_kit/serverscan.h"
#include "market/models/mapview.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tessaron {

// "/api/trend": the scan's title, path and machine codes.
ScanEndpoint trendEndpoint();
// The three classes in the order the switch shows them.
QStringList trendClasses();

// One row of a trend answer, read on every access.
class TrendRow : public MapView {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString trend READ trend CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(QVariant highOld READ highOldValue CONSTANT)
    Q_PROPERTY(QVariant highNew READ highNewValue CONSTANT)
    Q_PROPERTY(QVariant lowOld READ lowOldValue CONSTANT)
    Q_PROPERTY(QVariant lowNew READ lowNewValue CONSTANT)
    Q_PROPERTY(QVariant highSeq READ highSeqValue CONSTANT)
    Q_PROPERTY(QVariant lowSeq READ lowSeqValue CONSTANT)
    Q_PROPERTY(QVariant highDate READ highDateValue CONSTANT)
    Q_PROPERTY(QVariant lowDate READ lowDateValue CONSTANT)
    Q_PROPERTY(QVariant highMovePct READ highMovePctValue CONSTANT)
    Q_PROPERTY(QVariant lowMovePct READ lowMovePctValue CONSTANT)
    Q_PROPERTY(bool hasSwings READ hasSwings CONSTANT)
    Q_PROPERTY(QString sequenceTag READ sequenceTag CONSTANT)
    // The desk table's sort keys of the optional cells.
    Q_PROPERTY(QString swingsText READ swingsText CONSTANT)
    Q_PROPERTY(QString highDateKey READ highDateKey CONSTANT)
public:
    using MapView::MapView;

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    // The company name, else the sector.
    QString caption() const { return companyName().isEmpty() ? sector() : companyName(); }
    QString trend() const { return text(QStringLiteral("trend")); }
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    double changePct() const { return numberOr(QStringLiteral("changePct"), 0); }
    std::optional<double> highOld() const { return number(QStringLiteral("highOld")); }
    std::optional<double> highNew() const { return number(QStringLiteral("highNew")); }
    std::optional<double> lowOld() const { return number(QStringLiteral("lowOld")); }
    std::optional<double> lowNew() const { return number(QStringLiteral("lowNew")); }
    // Empty texts count as absent.
    std::optional<QString> highSeq() const { return optionalText(QStringLiteral("highSeq")); }
    std::optional<QString> lowSeq() const { return optionalText(QStringLiteral("lowSeq")); }
    std::optional<QString> highDate() const { return optionalText(QStringLiteral("highDate")); }
    std::optional<QString> lowDate() const { return optionalText(QStringLiteral("lowDate")); }
    std::optional<double> highMovePct() const { return number(QStringLiteral("highMovePct")); }
    std::optional<double> lowMovePct() const { return number(QStringLiteral("lowMovePct")); }

    // Both codes and all four prices.
    bool hasSwings() const;
    // "HH + HL"; empty when a code is missing.
    QString sequenceTag() const;
    // "Higher peak", "Lower peak", "Same peak"; none without a peak code.
    std::optional<QString> peakWord() const;
    // "higher dip", "lower dip", "same dip"; none without a valley code.
    std::optional<QString> dipWord() const;
    // The tag as the desk shows it: "HH · HL", "-" without one.
    QString swingsText() const;
    QString highDateKey() const { return highDate().value_or(QString()); }

    QVariant highOldValue() const { return variantOf(highOld()); }
    QVariant highNewValue() const { return variantOf(highNew()); }
    QVariant lowOldValue() const { return variantOf(lowOld()); }
    QVariant lowNewValue() const { return variantOf(lowNew()); }
    QVariant highSeqValue() const { return variantOf(highSeq()); }
    QVariant lowSeqValue() const { return variantOf(lowSeq()); }
    QVariant highDateValue() const { return variantOf(highDate()); }
    QVariant lowDateValue() const { return variantOf(lowDate()); }
    QVariant highMovePctValue() const { return variantOf(highMovePct()); }
    QVariant lowMovePctValue() const { return variantOf(lowMovePct()); }

private:
    std::optional<QString> optionalText(const QString &key) const;
};

// The query of a trend scan.
struct TrendQuery {
    ScanFilters filters {std::nullopt, std::nullopt, QStringLiteral("change"), QStringLiteral("desc"), 50};
    qint64 minSwingPct = 8;
    qint64 minConsecutive = 2;
    qint64 lookbackDays = 365;
    bool operator==(const TrendQuery &) const = default;

    // 8 %, 2 swings, 365 days, by change, highest first, 50 rows.
    static TrendQuery builtIn() { return {}; }
    // The discovery's defaults over the built-in values; never a sector or a day.
    static TrendQuery fromDiscovery(const ScanDiscovery &discovery);
    ScanFilters::Parameters toQueryParameters() const;
};

} // namespace tessaron
