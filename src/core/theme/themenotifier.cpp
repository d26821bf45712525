/*
 * Keeps the chosen theme mode, stores it and applies it to AppColors. Loading and saving are
 * coroutines that both end in apply(), which updates the palette before modeChanged goes out, so
 * listeners already find the new colours.
 */
#include "core/theme/themenotifier.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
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

ThemeNotifier::ThemeNotifier(SecureStore &store, ThemeMode initial, BrightnessSource platformIsDark, QObject *parent)
    : StateNotifier(parent), m_store(store), m_platformIsDark(std::move(platformIsDark)), m_mode(initial)
{
    // Colours are set at once from the initial mode, without a signal. The member is called
    // because the parameter has been moved from.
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
        // A missing entry or an unknown text falls back to system mode, as does a failed read
        // below.
        co_return themeModeFromText(saved.value_or(QString()));
    } catch (const std::exception &error) {
        AppLogger::e(
            QStringLiteral("Theme preference read failed; using system theme"), QString::fromUtf8(error.what()));
    }
    co_return ThemeMode::system;
}

QCoro::Task<> ThemeNotifier::load()
{
    auto saved = co_await m_load.run(this, loadSavedThemeMode(m_store));
    // An empty result ends the load with neither the mode nor the outcome applied.
    if (!saved)
        co_return;
    // The forced notification makes modeChanged fire even when the stored mode equals the initial
    // one.
    if (saved->ok())
        apply(saved->value(), true);
    finish(*saved);
}

QCoro::QmlTask ThemeNotifier::setThemeMode(ThemeMode mode)
{
    return save(mode);
}

QCoro::Task<> ThemeNotifier::save(ThemeMode mode)
{
    auto written = co_await m_save.run(this, m_store.write(QString::fromLatin1(StorageKey), themeModeText(mode)));
    if (!written)
        co_return;
    if (!written->ok())
        AppLogger::e(
            QStringLiteral("Theme preference write failed; applying for this session"), errorText(written->failure()));
    // Reached after a failed write too, so the choice still takes effect. Choosing the current
    // mode again writes it once more but sends no signal.
    apply(mode);
}

void ThemeNotifier::syncWithPlatformBrightness()
{
    if (m_mode != ThemeMode::system)
        return;
    applyAppColors(m_mode, m_platformIsDark());
    // The mode itself is unchanged, but isDarkApplied() may now answer differently, so listeners
    // have to read again.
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

#include "moc_themenotifier.cpp"
