/*
 * Reads the older and newer swing lows and highs, their moves in percent, their sequence marks and
 * their dates from the trend section. Every getter looks up its own key, and none is worked out
 * from another.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The higher-highs and higher-lows read ("trend"); its own "trend" word is read from the map.
class TrendRead : public MapView {
    Q_GADGET
    Q_PROPERTY(double lowOld READ lowOld CONSTANT)
    Q_PROPERTY(double lowNew READ lowNew CONSTANT)
    Q_PROPERTY(double highOld READ highOld CONSTANT)
    Q_PROPERTY(double highNew READ highNew CONSTANT)
    Q_PROPERTY(double lowMovePct READ lowMovePct CONSTANT)
    Q_PROPERTY(double highMovePct READ highMovePct CONSTANT)
    Q_PROPERTY(QString lowSeq READ lowSeq CONSTANT)
    Q_PROPERTY(QString highSeq READ highSeq CONSTANT)
    Q_PROPERTY(QString lowDate READ lowDate CONSTANT)
    Q_PROPERTY(QString highDate READ highDate CONSTANT)
public:
    using MapView::MapView;

    // A missing price reads as 0.0, the same as a stored zero, so check it before dividing by it.
    double lowOld() const { return numberOr(QStringLiteral("lowOld"), 0.0); }
    double lowNew() const { return numberOr(QStringLiteral("lowNew"), 0.0); }
    double highOld() const { return numberOr(QStringLiteral("highOld"), 0.0); }
    double highNew() const { return numberOr(QStringLiteral("highNew"), 0.0); }
    // Taken as sent: with lowOld 100, lowNew 104 and no lowMovePct this gives 0.0, not 4.0.
    double lowMovePct() const { return numberOr(QStringLiteral("lowMovePct"), 0.0); }
    double highMovePct() const { return numberOr(QStringLiteral("highMovePct"), 0.0); }
    // "HL" for a higher low.
    QString lowSeq() const { return text(QStringLiteral("lowSeq")); }
    // "HH" for a higher high.
    QString highSeq() const { return text(QStringLiteral("highSeq")); }
    // The dates stay plain text; nothing here parses them.
    QString lowDate() const { return text(QStringLiteral("lowDate")); }
    QString highDate() const { return text(QStringLiteral("highDate")); }
};

} // namespace tessaron
