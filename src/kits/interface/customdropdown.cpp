/*
 * Opens a QML menu at a field and gives script a promise for the outcome. show() checks its
 * arguments, creates the menu with its initial properties, hangs it in the window's content item
 * and returns what the menu's present() hands back. menuPosition and menuWidth are stateless
 * calculations that the menu's layout can reach through place() and widthFor().
 */
#include "kits/interface/customdropdown.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace tessaron {

namespace {

const char MenuUrl[] = "qrc:/qt/qml/Tessaron/Kit/qml/internal/DropdownMenu.qml";

QJSValue resolved(QJSEngine &engine, const QJSValue &value)
{
    // Promise is passed as the this value because Promise.resolve builds its result from it and
    // throws without it.
    QJSValue promise = engine.globalObject().property(QStringLiteral("Promise"));
    return promise.property(QStringLiteral("resolve")).callWithInstance(promise, {value});
}

} // namespace

CustomDropdown::CustomDropdown(QObject *parent) : QObject(parent) { }

QPointF CustomDropdown::menuPosition(const QRectF &anchor, const QSizeF &overlay, const QSizeF &menu, int selectedIndex)
{
    double y = anchor.top();
    if (selectedIndex >= 0) {
        // For index 2 the centre is 8 + 2.5 * 48 = 128 below the menu's top, so an anchor centred
        // at 300 puts the top at 172. A negative index means no selection.
        const double selectedCentre = VerticalPadding + (selectedIndex + 0.5) * EntryHeight;
        y = anchor.center().y() - selectedCentre;
    }
    const double fromLeft = anchor.left();
    const double fromRight = overlay.width() - anchor.right();
    const double x = fromLeft > fromRight ? anchor.right() - menu.width() : anchor.left();

    const auto fit = [](double at, double size, double room) {
        // The margin is applied last, so a menu larger than the room starts at 8 and runs over the
        // far edge: room 400 and size 500 give min(at, -108), then 8.
        return std::max(EdgeMargin, std::min(at, room - EdgeMargin - size));
    };
    return {fit(x, menu.width(), overlay.width()), fit(y, menu.height(), overlay.height())};
}

double CustomDropdown::menuWidth(double widestEntry)
{
    // A widest entry of 120 takes three steps, 168; 300 rounds up to 336 and is cut to 280; 0 ends
    // at 112.
    const double stepped = std::ceil(std::max(0.0, widestEntry) / WidthStep) * WidthStep;
    return std::clamp(stepped, MinWidth, MaxWidth);
}

QJSValue CustomDropdown::show(QQuickItem *anchor, const QJSValue &items, const QJSValue &labelOf,
    const QJSValue &initial, const QJSValue &textStyle, const QJSValue &color, const QJSValue &radius,
    const QJSValue &maxHeight)
{
    QJSEngine *engine = qjsEngine(this);
    // Without an engine there is nowhere to throw, so the result is plain undefined.
    if (!engine)
        return {};
    // The window supplies the menu's parent item and the anchor's context is the one the menu is
    // created in.
    if (!anchor || !anchor->window() || !qmlContext(anchor)) {
        engine->throwError(QStringLiteral("CustomDropdown.show needs the field it opens at, shown in a window"));
        return {};
    }
    if (!labelOf.isCallable()) {
        engine->throwError(
            QJSValue::TypeError, QStringLiteral("CustomDropdown.show needs a function giving each item's label"));
        return {};
    }
    // Anything that is not an array counts as empty. The promise is already resolved, so the
    // caller's then() still runs.
    if (!items.isArray() || items.property(QStringLiteral("length")).toInt() == 0)
        return resolved(*engine, QJSValue(QJSValue::UndefinedValue));

    QQmlComponent component(qmlEngine(anchor), QUrl(QString::fromLatin1(MenuUrl)));
    QQuickItem *overlayParent = anchor->window()->contentItem();
    QVariantMap properties {
        {QStringLiteral("parent"), QVariant::fromValue(overlayParent)},
        {QStringLiteral("anchor"), QVariant::fromValue(anchor)},
        {QStringLiteral("items"), QVariant::fromValue(items)},
        {QStringLiteral("labelOf"), QVariant::fromValue(labelOf)},
        {QStringLiteral("initial"), QVariant::fromValue(initial)},
    };
    // Optional values are passed on only when given, so that the menu's own defaults stay in force
    // otherwise.
    if (!textStyle.isUndefined() && !textStyle.isNull())
        properties.insert(QStringLiteral("entryStyle"), QVariant::fromValue(textStyle));
    if (!color.isUndefined() && !color.isNull())
        properties.insert(QStringLiteral("fill"), color.toVariant());
    if (radius.isNumber())
        properties.insert(QStringLiteral("cornerRadius"), radius.toNumber());
    if (maxHeight.isNumber())
        properties.insert(QStringLiteral("maxHeight"), maxHeight.toNumber());
    QObject *menu = component.createWithInitialProperties(properties, qmlContext(anchor));
    if (!menu) {
        engine->throwError(QStringLiteral("CustomDropdown could not open its menu: ") + component.errorString());
        return {};
    }
    // The parent property above is the visual parent; this sets the QObject owner, so a menu that
    // never closes still goes with the content item.
    menu->setParent(overlayParent);
    // The menu settles its promise when it closes; it goes right after.
    connect(menu, SIGNAL(closed()), menu, SLOT(deleteLater()));
    QVariant promise;
    // An untyped QML function returns a QVariant, which here wraps the promise.
    QMetaObject::invokeMethod(menu, "present", Q_RETURN_ARG(QVariant, promise));
    return promise.value<QJSValue>();
}

} // namespace tessaron

#include "moc_customdropdown.cpp"
