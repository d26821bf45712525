#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace tessaron {

struct CandleChartGeometry;

// What a page draws over the candle chart (swing analysis, price levels).
// The chart asks it for prices its scale must show and notes for the
// read-out, and lets it paint behind and above the candles, clipped to the
// price pane. Emit changed() when any of that changes.
class CandleChartOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an overlay is a C++ subclass")
public:
    using QObject::QObject;

    // Prices of the bars [first, end) that must stay inside the price scale.
    virtual QList<double> pinnedPrices(int first, int end) const;
    // Extra read-out lines of a bar; none by default.
    virtual QStringList notesAt(int index) const;
    bool isMarked(int index) const { return !notesAt(index).isEmpty(); }
    virtual void paintBehind(QPainter *painter, const CandleChartGeometry &geometry) const;
    virtual void paintAbove(QPainter *painter, const CandleChartGeometry &geometry) const;

Q_SIGNALS:
    void changed();
};

} // namespace tessaron
