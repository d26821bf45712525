/*
 * Exposes the application's snack bar to QML as a singleton. Each call passes its context item
 * through barFor, which yields the bar or null, and hands the result to SnackBarExtension, where
 * null means that nothing is shown. The bar comes from the provider container once, at creation,
 * and is shared with it.
 */
#include "kits/snackbar/snackbar.h"

#include "core/di/providerwatch.h"
#include "kits/snackbar/snackbarextension.h"
#include "kits/snackbar/snackbarproviders.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

SnackBarOperations *SnackBarOperations::create(QQmlEngine *engine, QJSEngine *)
{
    // A null bar is a valid state, handled by the calls below, so QML can use the singleton even
    // without a container.
    ProviderContainer *container = ProviderWatchBase::container(engine);
    return new SnackBarOperations(container ? container->read(appSnackBarProvider) : nullptr);
}

SnackBarOperations::SnackBarOperations(std::shared_ptr<AppSnackBar> bar, QObject *parent)
    : QObject(parent), m_bar(std::move(bar))
{
}

SnackBarOperations::~SnackBarOperations() = default;

AppSnackBar *SnackBarOperations::barFor(const QQuickItem *context) const
{
    // The window is looked up at each call, so a page that has left its window since an
    // asynchronous request began no longer shows its message. The returned pointer is borrowed
    // from m_bar.
    return context && context->window() ? m_bar.get() : nullptr;
}

void SnackBarOperations::showSnackBar(QQuickItem *context, const QString &message)
{
    SnackBarExtension::showSnackBar(barFor(context), message);
}

void SnackBarOperations::showSuccessSnackBar(QQuickItem *context, const QString &message)
{
    SnackBarExtension::showSuccessSnackBar(barFor(context), message);
}

void SnackBarOperations::showSnackBar(QQuickItem *context, const QString &message, int displayMs)
{
    SnackBarExtension::showSnackBar(barFor(context), message, std::chrono::milliseconds(displayMs));
}

void SnackBarOperations::showSuccessSnackBar(QQuickItem *context, const QString &message, int displayMs)
{
    SnackBarExtension::showSuccessSnackBar(barFor(context), message, std::chrono::milliseconds(displayMs));
}

void SnackBarOperations::showErrorSnackBar(QQuickItem *context, const QString &message)
{
    SnackBarExtension::showErrorSnackBar(barFor(context), message);
}

void SnackBarOperations::showWarningSnackBar(QQuickItem *context, const QString &message)
{
    SnackBarExtension::showWarningSnackBar(barFor(context), message);
}

void SnackBarOperations::installApplicationTheme()
{
    // Calling this again is harmless: setTheme ignores an equal theme and sends no signal.
    if (m_bar)
        m_bar->setTheme(AppSnackBarTheme::application());
}

} // namespace tessaron

#include "moc_snackbar.cpp"
