#include "core/theme/themenotifier.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/storage/securestore.h"
#include "core/theme/appcolors.h"

namespace tessaron {

namespace {
// System mode follows the platform; the other two are fixed looks.
bool resolvesToDark(ThemeMode mode, bool platformIsDark)
{
    return mode == ThemeMode::dark || (mode == ThemeMode::system && platformIsDark);
}
} // namespace

ThemeNotifier::ThemeNotifier(SecureStore &store, BrightnessSource platformIsDark, ThemeMode initial, QObject *parent)
    : QObject(parent), m_store(store), m_platformIsDark(std::move(platformIsDark)), m_mode(initial)
{
    applyAppColors(initial, m_platformIsDark());
}

bool ThemeNotifier::isDarkApplied() const
{
    return resolvesToDark(m_mode, m_platformIsDark());
}

QCoro::Task<ThemeMode> ThemeNotifier::loadSavedThemeMode(SecureStore &store)
{
    try {
        const auto saved = co_await store.read(QString::fromLatin1(StorageKey));
        co_return themeModeFromText(saved.value_or(QString()));
    } catch (const std::exception &error) {
        AppLogger::e(
            QStringLiteral("Theme preference read failed; using system theme"), QString::fromUtf8(error.what()));
    }
    co_return ThemeMode::system;
}

QCoro::Task<> ThemeNotifier::init()
{
    const auto alive = m_alive;
    const ThemeMode saved = co_await loadSavedThemeMode(m_store);
    if (!*alive)
        co_return;
    apply(saved, true);
}

void ThemeNotifier::setThemeMode(ThemeMode mode)
{
    startDetached(setThemeModeAsync(mode));
}

QCoro::Task<> ThemeNotifier::setThemeModeAsync(ThemeMode mode)
{
    const auto alive = m_alive;
    try {
        co_await m_store.write(QString::fromLatin1(StorageKey), themeModeText(mode));
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Theme preference write failed; applying for this session"),
            QString::fromUtf8(error.what()));
    }
    if (*alive)
        apply(mode);
}

void ThemeNotifier::syncWithPlatformBrightness()
{
    if (m_mode != ThemeMode::system)
        return;
    applyAppColors(m_mode, m_platformIsDark());
    Q_EMIT modeChanged();
}

void ThemeNotifier::applyAppColors(ThemeMode mode, bool platformIsDark)
{
    AppColors::instance().updateForTheme(resolvesToDark(mode, platformIsDark));
}

void ThemeNotifier::apply(ThemeMode mode, bool forceNotify)
{
    const ThemeMode previous = m_mode;
    applyAppColors(mode, m_platformIsDark());
    m_mode = mode;
    if (mode != previous || forceNotify)
        Q_EMIT modeChanged();
}

} // namespace tessaron
