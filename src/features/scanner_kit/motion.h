#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The growth curve of ScannerGrow: 0 while progress t is within the delay
// share d of the run, then a cubic ease-out over the rest.
double scannerDelayedCurve(double t, double delayFraction);

// How long row `index` of a list waits before it reveals: `stagger` per
// position, at most `maxSteps` positions.
int scannerRevealDelay(int index, int stagger, int maxSteps);

// QML face of the motion helpers.
class ScannerMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ScannerMotion *create(QQmlEngine *, QJSEngine *) { return new ScannerMotion; }

    Q_INVOKABLE static double delayedCurve(double t, double delayFraction)
    {
        return scannerDelayedCurve(t, delayFraction);
    }
    Q_INVOKABLE static int revealDelay(int index, int stagger, int maxSteps)
    {
        return scannerRevealDelay(index, stagger, maxSteps);
    }
};

} // namespace tessaron
