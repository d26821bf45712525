/*
 * Supplies the application's theme values and the fixed mapping from message type to colour and
 * icon.
 */
#include "kits/snackbar/appsnackbartheme.h"

namespace tessaron {

AppSnackBarTheme AppSnackBarTheme::application()
{
    AppSnackBarTheme theme;
    theme.cornerRadius = 8;
    theme.animation = SnackBarAnimation::fade;
    theme.entranceDuration = std::chrono::milliseconds(300);
    // Overrides the 3000 ms default, so messages without their own time stay 4 seconds.
    theme.displayDuration = std::chrono::milliseconds(4000);
    return theme;
}

AppSnackBarTheme::Resolved AppSnackBarTheme::resolve(SnackBarType type)
{
    switch (type) {
    case SnackBarType::success: return {QColor::fromRgba(0xFF2E7D32), QStringLiteral("check-circle")};
    case SnackBarType::error: return {QColor::fromRgba(0xFFC62828), QStringLiteral("alert-circle")};
    case SnackBarType::warning: return {QColor::fromRgba(0xFFE65100), QStringLiteral("alert-triangle")};
    case SnackBarType::info: break;
    }
    // Info is the fallback look. The colours are 0xAARRGGBB, here fully opaque, and do not depend
    // on the theme instance.
    return {QColor::fromRgba(0xFF003249), QStringLiteral("info")};
}

} // namespace tessaron
