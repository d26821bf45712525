#pragma once

#include <QString>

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
};

} // namespace tessaron
