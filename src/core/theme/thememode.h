#pragma once

#include <QObject>
#include <QString>

namespace tessaron {

namespace ThemeModes {
Q_NAMESPACE
enum class ThemeMode { system, light, dark };
Q_ENUM_NS(ThemeMode)
} // namespace ThemeModes
using ThemeModes::ThemeMode;

// Stored form under the secure-store key "themeMode".
inline QString themeModeText(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light: return QStringLiteral("light");
    case ThemeMode::dark: return QStringLiteral("dark");
    case ThemeMode::system: break;
    }
    return QStringLiteral("system");
}

// Only the exact texts "dark" and "light" choose a fixed look.
inline ThemeMode themeModeFromText(const QString &text)
{
    if (text == QLatin1String("dark"))
        return ThemeMode::dark;
    if (text == QLatin1String("light"))
        return ThemeMode::light;
    return ThemeMode::system;
}

} // namespace tessaron
