/*
 * Creates a popup, ties it to an item and calls one of its functions by name, passing back what
 * that function returns. Failures to open it are left as errors in the engine, and the caller gets
 * undefined.
 */
#include "core/kit/popuppresenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <array>

namespace tessaron {

QJSValue presentPopup(QQmlEngine &engine, QQuickItem *context, const QUrl &url, const char *function,
    const QVariantList &arguments, QStringView owner)
{
    const QString prefix = owner.toString() + QStringLiteral(": ");
    if (!context || !context->window()) {
        engine.throwError(prefix + QStringLiteral("the dialog needs an item that is shown in a window"));
        return {};
    }
    QQmlComponent component(&engine, url);
    // The popup lives with the item it was opened for and goes once closed.
    QObject *popup = component.createWithInitialProperties({{QStringLiteral("parent"), QVariant::fromValue(context)}});
    if (!popup) {
        engine.throwError(prefix + component.errorString());
        return {};
    }
    // The visual parent was set at creation; this QObject parent makes the item delete the popup
    // with itself.
    popup->setParent(context);
    QObject::connect(popup, SIGNAL(closed()), popup, SLOT(deleteLater()));

    QVariant promise;
    std::array<QGenericArgument, 4> args;
    // Arguments beyond the fourth are dropped, and slots left empty are ignored by the call. The
    // slots point into the list, which has to live until the call returns.
    for (qsizetype i = 0; i < arguments.size() && i < qsizetype(args.size()); ++i)
        args[i] = Q_ARG(QVariant, arguments[i]);
    QMetaObject::invokeMethod(popup, function, Q_RETURN_ARG(QVariant, promise), args[0], args[1], args[2], args[3]);
    return promise.value<QJSValue>();
}

} // namespace tessaron
