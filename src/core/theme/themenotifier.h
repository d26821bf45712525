#pragma once

#include "core/state/statenotifier.h"
#include "core/theme/platformbrightness.h"
#include "core/theme/thememode.h"

#include <functional>

namespace tessaron {

class SecureStore;

// Owns the theme mode: persists it in the secure store and switches the
// colour palette every time a mode is applied. A load re-reads the saved
// mode and applies it, notifying even when it is unchanged.
class ThemeNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a notifier comes from its watch")
    Q_PROPERTY(tessaron::ThemeModes::ThemeMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool dark READ isDarkApplied NOTIFY modeChanged)
public:
    static constexpr auto StorageKey = "themeMode";
    using BrightnessSource = std::function<bool()>; // true when the platform is dark

    // initial: the mode of the first frame (start-up reads the saved one first).
    ThemeNotifier(SecureStore &store, ThemeMode initial, BrightnessSource platformIsDark = platformPrefersDark,
        QObject *parent = nullptr);

    ThemeMode mode() const { return m_mode; }
    bool isDarkApplied() const;

    // Reads the saved mode; never raises (a failed read gives system).
    static QCoro::Task<ThemeMode> loadSavedThemeMode(SecureStore &store);

    // Saves the mode and applies it; a failed write is logged and the mode
    // still applies for this session. Never fails.
    Q_INVOKABLE QCoro::QmlTask setThemeMode(tessaron::ThemeModes::ThemeMode mode);
    // In system mode, follows the platform's brightness again.
    Q_INVOKABLE void syncWithPlatformBrightness();

    static void applyAppColors(ThemeMode mode, bool platformIsDark);

Q_SIGNALS:
    // Every applied mode that listeners must redraw for (also forced ones).
    void modeChanged();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> save(ThemeMode mode);
    void apply(ThemeMode mode, bool forceNotify = false);

    SecureStore &m_store;
    BrightnessSource m_platformIsDark;
    ThemeMode m_mode;
    LatestCall m_load;
    LatestCall m_save;
};

} // namespace tessaron
