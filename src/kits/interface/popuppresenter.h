#pragma once

#include <QJSValue>
#include <QStringView>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace tessaron {

// Opens the popup component at `url` for `context` (it lives with that item
// and goes once closed), calls its QML function with up to four arguments and
// returns the promise the function gives. `properties` are set as it is made
// (its "parent" is `context` unless they name another); the objects among them
// that have no owner go with the popup. Without an item shown in a window, or
// when the component fails, raises a QML error that starts with `owner`.
QJSValue presentPopup(QQmlEngine &engine, QQuickItem *context, const QUrl &url, const char *function,
    const QVariantList &arguments, QStringView owner, const QVariantMap &properties = {});

// A bottom sheet: as presentPopup, laid out over the whole window of
// `context` whatever part of it that item is.
QJSValue presentSheet(QQmlEngine &engine, QQuickItem *context, const QUrl &url, const char *function,
    const QVariantList &arguments, QStringView owner, QVariantMap properties = {});

} // namespace tessaron
