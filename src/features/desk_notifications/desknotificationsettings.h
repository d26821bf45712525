#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class Preferences;
class SystemToasts;

struct DeskNotificationSettings {
    bool banners = true;
    bool system = true;

    DeskNotificationSettings copyWith(std::optional<bool> banners = {}, std::optional<bool> system = {}) const
    {
        return {banners.value_or(this->banners), system.value_or(this->system)};
    }
    bool operator==(const DeskNotificationSettings &) const = default;
};

// The two switches of the desktop notifications, kept in the preferences
// ("desk_notifications_banners", "desk_notifications_system"; absent = on).
// Without a preferences store they stay at their defaults.
class DeskNotificationSettingsStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DeskNotificationSettingsWatch")
    Q_PROPERTY(bool banners READ banners WRITE setBanners NOTIFY changed)
    Q_PROPERTY(bool system READ system WRITE setSystem NOTIFY changed)
public:
    static constexpr auto BannersKey = "desk_notifications_banners";
    static constexpr auto SystemKey = "desk_notifications_system";

    DeskNotificationSettingsStore(Preferences *preferences, SystemToasts *toasts, QObject *parent = nullptr);

    DeskNotificationSettings current() const { return m_state; }
    bool banners() const { return m_state.banners; }
    bool system() const { return m_state.system; }
    void setBanners(bool on);
    // Turning toasts on also asks for the toast permission (not awaited).
    void setSystem(bool on);

signals:
    void changed();

private:
    Preferences *m_preferences;
    SystemToasts *m_toasts;
    DeskNotificationSettings m_state;
};

} // namespace tessaron
