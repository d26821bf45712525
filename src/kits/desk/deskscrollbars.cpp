/*
 * Gives Qt Quick scroll bars their own accessibility interface through a factory registered with
 * QAccessible. Once installed, the factory wraps a matching item in ScrollBarInterface, which
 * adjusts the state and name that the base class reports.
 */
#include "kits/desk/deskscrollbars.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace tessaron {

#if QT_CONFIG(accessibility)
namespace {

class ScrollBarInterface final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.focusable = false;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // A name set on the item wins; only an empty one is replaced, and other kinds of text pass
        // unchanged.
        const QString text = QAccessibleQuickItem::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty())
            return text;
        // Qt::Horizontal is 1; a missing property converts to 0 and so reads as vertical.
        const bool horizontal = item()->property("orientation").toInt() == Qt::Horizontal;
        return horizontal ? QStringLiteral("Horizontal scroll bar") : QStringLiteral("Vertical scroll bar");
    }
};

// Asked for each class of an object, the most derived first: the scroll
// bar's own class comes before the item's, which Qt Quick answers.
QAccessibleInterface *scrollBarFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QQuickScrollBar"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new ScrollBarInterface(item);
}

} // namespace
#endif

void installScrollBarAccessibility()
{
#if QT_CONFIG(accessibility)
    // The static's initialiser runs on the first call only, so repeated calls don't register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(scrollBarFactory);
        return true;
    }();
    (void)installed;
#endif
}

} // namespace tessaron
