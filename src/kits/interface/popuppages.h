#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// Popups are drawn above every page, so a page opened from inside one would
// open beneath it. What a kit sheet or dialog shows opens pages through it,
// from anywhere inside:
//   PopupPages.open(view, () => router.value.pushLocation(location))
// closes the popup as the page opens;
//   PopupPages.open(view, () => results.chartAction(row), router.value)
// closes it only when `opening` did open a page on that router (an action
// that may show another dialog instead leaves it below);
//   PopupPages.open(view, () => page.openStock(symbol), router.value, true)
// steps it aside while that page is on top and brings it back, as it was,
// once the page has gone and the popup's page is on top again; `opening`
// returns the push's task, and this a promise of the page's result.
// Outside a popup it only calls `opening`. Otherwise it returns what
// `opening` returned.
class PopupPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PopupPages(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE QJSValue open(
        QQuickItem *from, const QJSValue &opening, QObject *router = nullptr, bool comesBack = false);

    // The kit popup whose content holds `item`, or null.
    Q_INVOKABLE static QObject *holder(const QQuickItem *item);
};

} // namespace tessaron
