#pragma once

#include <QString>

#include <chrono>

namespace tessaron {

class AppSnackBar;

// Shows one message on the overlay snack bar, replacing every earlier one
// (the queue is emptied first). Without a snack bar nothing happens.
class SnackBarExtension {
public:
    static void showSnackBar(AppSnackBar *bar, const QString &message);
    static void showSuccessSnackBar(AppSnackBar *bar, const QString &message);
    static void showErrorSnackBar(AppSnackBar *bar, const QString &message);
    static void showWarningSnackBar(AppSnackBar *bar, const QString &message);
    // The same for a message that stays `display` instead of the theme's time.
    static void showSnackBar(AppSnackBar *bar, const QString &message, std::chrono::milliseconds display);
    static void showSuccessSnackBar(AppSnackBar *bar, const QString &message, std::chrono::milliseconds display);
};

} // namespace tessaron
