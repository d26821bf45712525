#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaron {

class LiveRead;

// "Strong Up" of strong_up: words split at underscores and spaces, each
// with its first letter upper-cased, the rest kept.
QString edgeHumanBucket(const QString &code);

// The RSI bar's tone of a reading: "loss" at 70 or more, "gain" at 30 or
// less, "" in between.
QString edgeRsiZone(double value);

// Where the percent-B marker's centre sits across the band strip (0..1):
// the strip spans -0.2 to 1.2, so readings just outside the bands still show.
double edgeBandPosition(double percentB);

// The live card's words and figures: shown, stale, title, timeText,
// priceText, changeText, changeTone ("gain", "loss"), hasRsi, rsi, rsiText,
// rsiZone, zoneLabel, divergenceText, hasBand, percentB, bandPos, squeeze,
// hasPva, pvaText, pvaEstimated.
QVariantMap edgeLive(const LiveRead &live);

} // namespace tessaron
