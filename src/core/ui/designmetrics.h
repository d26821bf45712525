#pragma once

#include "core/ui/designscale.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// Design-size scaling for mobile pages: lengths and font sizes written in
// design units are multiplied by `divisor`; the root view updates it from the
// window size.
class DesignMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double divisor READ divisor NOTIFY changed)
    Q_PROPERTY(double designWidth READ designWidth NOTIFY changed)
    Q_PROPERTY(double designHeight READ designHeight NOTIFY changed)
    Q_PROPERTY(bool desktop READ desktop NOTIFY changed)
public:
    static DesignMetrics *create(QQmlEngine *, QJSEngine *) { return new DesignMetrics; }

    double divisor() const { return m_scale.divisor; }
    double designWidth() const { return m_scale.designSize.width(); }
    double designHeight() const { return m_scale.designSize.height(); }
    bool desktop() const { return m_desktop; }

    Q_INVOKABLE void update(double width, double height);
    // A length in design units, in logical pixels.
    Q_INVOKABLE double w(double designLength) const { return designLength * m_scale.divisor; }
    Q_INVOKABLE double sp(double designFontSize) const { return designFontSize * m_scale.divisor; }

Q_SIGNALS:
    void changed();

private:
    DesignScale m_scale = DesignScale::forWindow(QSizeF(375, 812));
    bool m_desktop = false;
};

} // namespace tessaron
