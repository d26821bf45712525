#pragma once

#include <QJSValue>
#include <QStringView>
#include <QUrl>
#include <QVariantList>

class QQmlEngine;
class QQuickItem;

namespace tessaron {

// Opens the popup component at `url` for `context` (it lives with that item
// and goes once closed), calls its QML function with up to four arguments and
// returns the promise the function gives. Without an item shown in a window,
// or when the component fails, raises a QML error that starts with `owner`.
QJSValue presentPopup(QQmlEngine &engine, QQuickItem *context, const QUrl &url, const char *function,
    const QVariantList &arguments, QStringView owner);

} // namespace tessaron
