/*
 * Every function here picks a message type and goes through replaceWith, which clears the bar and
 * then shows the new message.
 */
#include "kits/snackbar/snackbarextension.h"

#include "kits/snackbar/appsnackbar.h"

namespace tessaron {

namespace {
void replaceWith(
    AppSnackBar *bar, SnackBarType type, const QString &message, std::optional<std::chrono::milliseconds> display = {})
{
    if (!bar)
        return;
    // The order matters: show() would queue the message if another were on screen or in the gap.
    // With A showing and B waiting, a new C removes both and appears without the 150 ms pause.
    bar->clearQueue();
    // An empty display lets the bar use its theme's time; the overloads with a duration fill it.
    bar->show(type, message, display);
}
} // namespace

void SnackBarExtension::showSnackBar(AppSnackBar *bar, const QString &message)
{
    replaceWith(bar, SnackBarType::info, message);
}

void SnackBarExtension::showSuccessSnackBar(AppSnackBar *bar, const QString &message)
{
    replaceWith(bar, SnackBarType::success, message);
}

void SnackBarExtension::showErrorSnackBar(AppSnackBar *bar, const QString &message)
{
    replaceWith(bar, SnackBarType::error, message);
}

void SnackBarExtension::showWarningSnackBar(AppSnackBar *bar, const QString &message)
{
    replaceWith(bar, SnackBarType::warning, message);
}

void SnackBarExtension::showSnackBar(AppSnackBar *bar, const QString &message, std::chrono::milliseconds display)
{
    replaceWith(bar, SnackBarType::info, message, display);
}

void SnackBarExtension::showSuccessSnackBar(AppSnackBar *bar, const QString &message, std::chrono::milliseconds display)
{
    replaceWith(bar, SnackBarType::success, message, display);
}

} // namespace tessaron
