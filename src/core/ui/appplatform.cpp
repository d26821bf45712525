/*
 * Picks the name at compile time; Android is tested before Linux because Qt defines Q_OS_LINUX on
 * Android too.
 */
#include "core/ui/appplatform.h"

namespace tessaron {

QString platformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("Android");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QStringLiteral("desktop");
#endif
}

} // namespace tessaron
