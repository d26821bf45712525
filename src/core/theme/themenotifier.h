#pragma once

#include "core/theme/thememode.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include <qcorotask.h>

namespace tessaron {

class SecureStore;

// Owns the theme mode: persists it in the secure store and switches the
// colour palette every time a mode is applied.
class ThemeNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the theme notifier comes from ThemeWatch")
    Q_PROPERTY(tessaron::ThemeModes::ThemeMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool dark READ isDarkApplied NOTIFY modeChanged)
public:
    static constexpr auto StorageKey = "themeMode";
    using BrightnessSource = std::function<bool()>; // true when the platform is dark

    ThemeNotifier(SecureStore &store, BrightnessSource platformIsDark, ThemeMode initial = ThemeMode::system,
        QObject *parent = nullptr);
    ~ThemeNotifier() override { *m_alive = false; }

    ThemeMode mode() const { return m_mode; }
    bool isDarkApplied() const;

    // Reads the saved mode; never raises (a failed read gives system).
    static QCoro::Task<ThemeMode> loadSavedThemeMode(SecureStore &store);

    // Re-reads the saved mode and applies it, notifying even when unchanged.
    QCoro::Task<> init();
    Q_INVOKABLE void setThemeMode(tessaron::ThemeModes::ThemeMode mode);
    QCoro::Task<> setThemeModeAsync(ThemeMode mode);
    // In system mode, follows the platform's brightness again.
    Q_INVOKABLE void syncWithPlatformBrightness();

    static void applyAppColors(ThemeMode mode, bool platformIsDark);

Q_SIGNALS:
    // Every applied mode that listeners must redraw for (also forced ones).
    void modeChanged();

private:
    void apply(ThemeMode mode, bool forceNotify = false);

    SecureStore &m_store;
    BrightnessSource m_platformIsDark;
    ThemeMode m_mode;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
