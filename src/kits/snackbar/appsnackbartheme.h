#pragma once

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

namespace tessaron {

enum class SnackBarType { success, error, warning, info };
// How a bar enters: `none` shows it at once.
enum class SnackBarAnimation { slide, fade, none };

// The look of the overlay snack bar.
struct AppSnackBarTheme {
    static constexpr std::chrono::milliseconds DefaultDisplayDuration {3000};

    struct Resolved {
        QColor background;
        QString iconName; // a name of the bundled icon font
        bool operator==(const Resolved &) const = default;
    };

    qreal cornerRadius = 16;
    SnackBarAnimation animation = SnackBarAnimation::slide;
    std::chrono::milliseconds entranceDuration {300};
    std::optional<std::chrono::milliseconds> displayDuration;

    // The one theme the root view installs.
    static AppSnackBarTheme application();

    std::chrono::milliseconds effectiveDisplayDuration() const
    {
        return displayDuration.value_or(DefaultDisplayDuration);
    }

    // Background colour and icon of a message type.
    static Resolved resolve(SnackBarType type);

    bool operator==(const AppSnackBarTheme &) const = default;
};

} // namespace tessaron
