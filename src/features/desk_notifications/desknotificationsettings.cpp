/*
 * Loads the two notification switches once at construction, then keeps them in memory and writes
 * each change through to the preferences.
 */
#include "features/desk_notifications/desknotificationsettings.h"

#include "core/base/detached.h"
#include "core/storage/preferences.h"
#include "features/desk_notifications/systemtoasts.h"

namespace tessaron {

DeskNotificationSettingsStore::DeskNotificationSettingsStore(
    Preferences *preferences, SystemToasts *toasts, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_toasts(toasts)
{
    if (m_preferences) {
        m_state.banners = m_preferences->value(QLatin1String(BannersKey), true).toBool();
        m_state.system = m_preferences->value(QLatin1String(SystemKey), true).toBool();
    }
}

void DeskNotificationSettingsStore::setBanners(bool on)
{
    // Compared before the state is overwritten. The value is stored even when it is the same, but
    // changed() is emitted only for a real change.
    const bool differs = m_state.banners != on;
    m_state = m_state.copyWith(on);
    if (m_preferences)
        m_preferences->setValue(QLatin1String(BannersKey), on);
    if (differs)
        emit changed();
}

void DeskNotificationSettingsStore::setSystem(bool on)
{
    const bool differs = m_state.system != on;
    // The empty first argument keeps the banner switch as it is.
    m_state = m_state.copyWith({}, on);
    if (m_preferences)
        m_preferences->setValue(QLatin1String(SystemKey), on);
    if (differs)
        emit changed();
    // This also runs when the switch was already on, so setting it again repeats the request.
    if (on && m_toasts)
        startDetached(m_toasts->ensurePermission());
}

} // namespace tessaron

#include "moc_desknotificationsettings.cpp"
