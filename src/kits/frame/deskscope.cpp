/*
 * Holds the active flag and the width of a scope; the width class is worked out from the width
 * whenever it is asked for, not stored.
 */
#include "kits/frame/deskscope.h"

namespace tessaron {

DeskSize deskSizeFor(double width)
{
    if (width >= 1680)
        return DeskSize::Large;
    if (width >= 1280)
        return DeskSize::Expanded;
    return DeskSize::Medium;
}

DeskScope::DeskScope(QQuickItem *parent) : QQuickItem(parent) { }

bool DeskScope::notifies(bool wasActive, double oldWidth, bool active, double width)
{
    return wasActive != active || deskSizeFor(oldWidth) != deskSizeFor(width);
}

void DeskScope::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    Q_EMIT scopeChanged();
}

void DeskScope::setAvailableWidth(double width)
{
    if (m_width == width)
        return;
    // Worked out while m_width still holds the old value. Going from 1300 to 1600 stays Expanded
    // and sends availableWidthChanged alone; going from 1300 to 1700 sends scopeChanged too.
    const bool notify = notifies(m_active, m_width, m_active, width);
    m_width = width;
    Q_EMIT availableWidthChanged();
    if (notify)
        Q_EMIT scopeChanged();
}

} // namespace tessaron

#include "moc_deskscope.cpp"
