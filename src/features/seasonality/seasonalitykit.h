#pragma once

#include "features/seasonality/seasonalitymodels.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The formats and colour rules every seasonality screen shares. Colours are
// tone names the screens map to the theme: "gain", "loss", "tertiary",
// "brand" (the fixed green) and "amber".

// "--" for none; one decimal and "%", "+" above 0, -0.04 as "-0.0%".
QString seasonPctSigned(std::optional<double> value);
// "--" for none; digits decimals and "%", no sign added.
QString seasonPctPlain(std::optional<double> value, int digits = 0);
// Fixed notation, halves away from zero, a negative value that rounds to 0 keeps its minus.
QString seasonFixed(double value, int digits);
QString seasonPctTone(std::optional<double> value);
QString seasonReliabilityTone(SeasonalReliability grade);
// Dashes of the server's sentences made plain: commas and hyphens, single spaces, trimmed.
QString plainSeasonText(const QString &text);
// "Moderate · 11y"
QString seasonBadgeLabel(SeasonalReliability grade, qint64 years);
// The line icon of a grade.
QString seasonReliabilityIcon(SeasonalReliability grade);
// Rounded to an integer, halves away from zero.
qint64 seasonRoundHalfAway(double value);
// Up years of the outcome squares: hit / 100 x years rounded, within 0 .. years.
qint64 seasonUpYears(qint64 years, std::optional<double> hitRatePct);
// The detail sheet's reading and verdict of a month.
QString seasonReading(const SeasonalMonth &month);
QString seasonVerdict(SeasonalReliability grade);
// How the yearly swing compares with the headline move.
QString seasonSwingWords(const SeasonalMonth &month);
// The three-letter label of a Bikram Sambat month, on the phone and the
// desktop alike: Asa and Asw for the two months of several spellings, else
// the first three letters as written (a shorter name whole).
QString seasonShortMonth(const QString &name);
// Heatmap intensity |v| / scale within 0..1; 0 for none.
double seasonHeatIntensity(std::optional<double> value, double scale);
// White text once the intensity is above 0.45.
bool seasonHeatTextWhite(std::optional<double> value, double scale);

// QML's SeasonKit: the rules above for the pages.
class SeasonKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SeasonKit(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE QString pctSigned(const QVariant &value) const;
    // The desktop view's forms: "-" for a missing value.
    Q_INVOKABLE QString deskSigned(const QVariant &value) const;
    Q_INVOKABLE QString deskPlain(const QVariant &value, int digits = 0) const;
    Q_INVOKABLE QString pctPlain(const QVariant &value, int digits = 0) const;
    Q_INVOKABLE QString fixed(const QVariant &value, int digits) const;
    Q_INVOKABLE QString pctTone(const QVariant &value) const;
    Q_INVOKABLE QString reliabilityTone(const QString &grade) const;
    Q_INVOKABLE QString plainText(const QString &text) const;
    Q_INVOKABLE QString badgeLabel(const QString &grade, qint64 years) const;
    Q_INVOKABLE QString reliabilityIcon(const QString &grade) const;
    Q_INVOKABLE bool isFaint(const QString &grade) const;
    Q_INVOKABLE int upYears(qint64 years, const QVariant &hitRatePct) const;
    Q_INVOKABLE QString reading(const tessaron::SeasonalMonth &month) const { return seasonReading(month); }
    Q_INVOKABLE QString verdict(const QString &grade) const;
    Q_INVOKABLE QString swingWords(const tessaron::SeasonalMonth &month) const { return seasonSwingWords(month); }
    Q_INVOKABLE QString shortMonth(const QString &name) const { return seasonShortMonth(name); }
    Q_INVOKABLE QString eraLabel(const QString &label) const;
    // "5y · 60% green"
    Q_INVOKABLE QString eraLine(qint64 years, const QVariant &hitRatePct) const;
    Q_INVOKABLE double heatIntensity(const QVariant &value, double scale) const;
    Q_INVOKABLE bool heatTextWhite(const QVariant &value, double scale) const;
    // "Based on 12 Bikram Sambat years, 2820 trading days."
    Q_INVOKABLE QString coverageLine(const QVariant &years, const QVariant &tradingDays) const;
    // The learn sheet's content.
    Q_INVOKABLE QVariantMap education() const;
    // "3 months · 10 years · 73% up"
    Q_INVOKABLE QString windowLine(qint64 spanMonths, qint64 years, const QVariant &hitRatePct) const;
};

} // namespace tessaron
