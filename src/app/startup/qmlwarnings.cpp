#include "app/startup/qmlwarnings.h"

#include <QLatin1StringView>
#include <QRegularExpression>

namespace tessaron {

namespace {

bool isQmlSource(QLatin1StringView file)
{
    return file.endsWith(QLatin1StringView(".qml")) || file.endsWith(QLatin1StringView(".js"))
        || file.endsWith(QLatin1StringView(".mjs"));
}

bool isUrl(QLatin1StringView file)
{
    return file.startsWith(QLatin1StringView("qrc:")) || file.startsWith(QLatin1StringView("file:"));
}

} // namespace

bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return false;
    const QLatin1StringView category(context.category ? context.category : "");
    if (category == QLatin1StringView("qml") || category == QLatin1StringView("js")
        || category.startsWith(QLatin1StringView("qt.qml")))
        return true;
    // The engine names the source's URL as the file (a component made from
    // text has a URL without suffix).
    if (context.file && (isQmlSource(QLatin1StringView(context.file)) || isUrl(QLatin1StringView(context.file))))
        return true;
    // Reports passed on by C++ (the start-up's hook, a page loader's error):
    // "qrc:/.../Page.qml:12:5: ..." or "Page.qml:12 module ... is not installed".
    static const QRegularExpression sourceLocation(
        QStringLiteral(R"(\.(qml|m?js)(:-?\d+)*(:|\s|$)|^(qrc|file):\S*:\d+(:\d+)?: )"));
    // The engine's and Qt Quick's classes name themselves ("QQmlComponent: ...",
    // "QQuickItem: Cannot set activeFocusOnTab ..."): a page's misuse of an item.
    static const QRegularExpression qmlClass(QStringLiteral(R"(^QQ(ml|uick)\w*:)"));
    return message.contains(sourceLocation) || message.contains(qmlClass);
}

} // namespace tessaron
