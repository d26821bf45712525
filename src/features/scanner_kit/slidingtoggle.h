#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The thumb colour of a sliding toggle at a position in segment units: the
// colours of the two options around it mixed channel by channel, the end
// option's colour beyond the ends. Options without a colour are brand green.
QColor slidingToggleColorAt(const QList<QColor> &colours, double position);

// The whole number nearest to a position, halves up.
int slidingToggleNearestIndex(double position);

// QML face: SlidingToggles.colorAt([colours], x), SlidingToggles.nearestIndex(x).
class SlidingToggles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static SlidingToggles *create(QQmlEngine *, QJSEngine *) { return new SlidingToggles; }

    // `colours`: one per option, undefined or invalid for brand green.
    Q_INVOKABLE static QColor colorAt(const QVariantList &colours, double position);
    Q_INVOKABLE static int nearestIndex(double position) { return slidingToggleNearestIndex(position); }
};

} // namespace tessaron
