/*
 * Recomputes scale and layout for a new window size, and stores, logs and signals them only if one
 * differs, so a repeated size does not re-evaluate QML bindings.
 */
#include "core/ui/designmetrics.h"

#include "core/base/applogger.h"

namespace tessaron {

void DesignMetrics::update(double width, double height)
{
    const QSizeF size(width, height);
    const DesignScale next = DesignScale::forWindow(size);
    const bool desktop = desktopLayoutActiveFor(size);
    if (next.divisor == m_scale.divisor && next.designSize == m_scale.designSize && desktop == m_desktop)
        return;
    m_scale = next;
    m_desktop = desktop;
    AppLogger::i(QStringLiteral("Building main app"));
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_designmetrics.cpp"
