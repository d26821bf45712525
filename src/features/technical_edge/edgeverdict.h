#pragma once

#include <QString>

#include <optional>

namespace tessaron {

class TechnicalSummary;

// The verdict card's words and figures over a technical summary.
QString edgeVerdictSentence(const QString &bias, qint64 contributingCount);
QString edgeConfidenceLine(qint64 contributingCount);
// "bullish", "bearish", else "mixed" (amber): the text is compared exactly.
QString edgeBiasTone(const QString &bias);
// The bias word; "Balanced" without a label.
QString edgeBiasWord(const QString &biasLabel);
// The dial's value arc in degrees of its 270: the score clamped to 0..100.
double edgeDialSweep(qint64 score);

// The tug of war's two segments as flex weights out of 1000; 0 leaves the
// segment out. Without any weight the two halves are equal.
struct EdgeTug {
    int bull = 0;
    int bear = 0;
    bool operator==(const EdgeTug &) const = default;
};
EdgeTug edgeTug(double bullWeight, double bearWeight);

// "63% of the way up"; the typical swing line; none without their figure.
std::optional<QString> edgeRangeText(const TechnicalSummary &summary);
std::optional<QString> edgeSwingText(const TechnicalSummary &summary);

} // namespace tessaron
