#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace tessaron {

// Opens a pop-up list of values at a field and hands back the one chosen:
//   CustomDropdown.show(field, items, item => item.name, current).then(value => ...)
// The promise resolves with the chosen item, or with undefined when the list
// is empty (nothing opens) or the menu is dismissed.
class CustomDropdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double EntryHeight = 48;
    static constexpr double VerticalPadding = 8; // above the first and below the last entry
    static constexpr double EdgeMargin = 8; // kept free between the menu and the overlay's edges
    static constexpr double WidthStep = 56;
    static constexpr double MinWidth = 2 * WidthStep;
    static constexpr double MaxWidth = 5 * WidthStep;

    explicit CustomDropdown(QObject *parent = nullptr);

    // Where the menu's top-left corner goes, in overlay coordinates. The menu
    // opens at the anchor's top, or with the selected entry centred on the
    // anchor; it lines up with the anchor's left edge, or with its right edge
    // when the anchor lies nearer the overlay's right side; it is then moved
    // inside the overlay, EdgeMargin from its edges.
    static QPointF menuPosition(const QRectF &anchor, const QSizeF &overlay, const QSizeF &menu, int selectedIndex);
    // The menu's width for its widest entry: whole steps of WidthStep, within MinWidth and MaxWidth.
    static double menuWidth(double widestEntry);

    // show(anchor, items, labelOf, initial, textStyle, color, radius, maxHeight):
    // all after labelOf may be left out (entries in 14-point Poppins on the
    // card colour, corner radius 8, as tall as the window allows).
    Q_INVOKABLE QJSValue show(QQuickItem *anchor, const QJSValue &items, const QJSValue &labelOf,
        const QJSValue &initial = QJSValue(), const QJSValue &textStyle = QJSValue(),
        const QJSValue &color = QJSValue(), const QJSValue &radius = QJSValue(),
        const QJSValue &maxHeight = QJSValue());

    // For the menu's own layout.
    Q_INVOKABLE QPointF place(const QRectF &anchor, const QSizeF &overlay, const QSizeF &menu, int selectedIndex) const
    {
        return menuPosition(anchor, overlay, menu, selectedIndex);
    }
    Q_INVOKABLE double widthFor(double widestEntry) const { return menuWidth(widestEntry); }
};

} // namespace tessaron
