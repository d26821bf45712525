#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "features/desk_market/desktreemap.h"

namespace tessaron {

class StockNotifier;

// The dashboard's compact treemap: the `limit` largest stocks by turnover,
// grouped by sector, on one canvas. A click on a tile reports its symbol;
// the hovered tile is published for the tooltip.
class HomeTreemap : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY stocksChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY layoutChanged)
    Q_PROPERTY(int hovered READ hovered NOTIFY hoverChanged)
    Q_PROPERTY(QString hoveredSymbol READ hoveredSymbol NOTIFY hoverChanged)
    Q_PROPERTY(double hoveredPercent READ hoveredPercent NOTIFY hoverChanged)
    Q_PROPERTY(QString hoveredCaption READ hoveredCaption NOTIFY hoverChanged)
    Q_PROPERTY(QPointF tooltipAt READ tooltipAt NOTIFY hoverChanged)
public:
    explicit HomeTreemap(QQuickItem *parent = nullptr);
    ~HomeTreemap() override;

    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int tileCount() const { return int(m_layout.tiles.size()); }
    int hovered() const { return m_hovered.value_or(-1); }
    QString hoveredSymbol() const;
    double hoveredPercent() const;
    QString hoveredCaption() const;
    QPointF tooltipAt() const;

    // Sets the groups directly (tests, benches); a stock source replaces them.
    void setGroups(const QList<HeatmapGroup> &groups);
    const DeskTreemapLayout &layout() const { return m_layout; }

    // The symbol under a point in the item's coordinates, or an empty text.
    Q_INVOKABLE QString symbolAt(double x, double y) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void stocksChanged();
    void limitChanged();
    void layoutChanged();
    void hoverChanged();
    void tileClicked(const QString &symbol);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void stocksUpdated();
    void updateAccessibleName();
    void rebuildGroups();
    void relayout();
    void setHover(std::optional<int> tile, std::optional<QPointF> at);

    QPointer<QObject> m_stocks; // a StockNotifier; QObject keeps the header light
    QMetaObject::Connection m_stocksLink;
    // The stock list changed while the map was not shown.
    bool m_rebuildHeld = false;
    int m_limit = 80;
    QList<HeatmapGroup> m_groups;
    DeskTreemapLayout m_layout;
    std::optional<int> m_hovered;
    std::optional<QPointF> m_pointer;
};

} // namespace tessaron
