/*
 * Builds sector groups from a stock list, lays them out as tiles and paints them, and answers
 * hover and clicks from the same layout. A new source, limit or list goes through rebuildGroups,
 * setGroups and relayout, while a resize enters at relayout. Painting, hit tests and the hover
 * getters read m_layout, and m_hovered is an index into its tiles, so a new layout must drop an
 * index it no longer has. List changes that arrive while the item is hidden set a flag, and one
 * rebuild follows when it shows.
 */
#include "features/desk_market/hometreemap.h"

#include "kits/desk/deskaccessible.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/deskpalette.h"
#include "market/notifiers/stocknotifier.h"

#include <QAccessible>
#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaron {

namespace {

constexpr QSizeF homeTooltipCard {170, 64};

// QFont takes whole pixel sizes, so 10.5 becomes 11 and 10.4 becomes 10. The floor of 1 is there
// because setPixelSize rejects zero and negative sizes.
QFont homeTileFont(double size, int weight)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(QFont::Weight(weight));
    return font;
}

QColor percentColour(const DeskPalette &palette, double percent)
{
    // Rounded to two decimals before the sign is tested, so the colour agrees with a figure of two
    // decimals: 0.004 counts as 0 and is muted, -0.006 counts as -0.01 and takes the loss colour.
    const double rounded = std::round(percent * 100) / 100;
    return rounded > 0 ? palette.gain : rounded < 0 ? palette.loss : palette.textMuted;
}

} // namespace

HomeTreemap::HomeTreemap(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    // The accessible name contains the tile count, so it is renewed with each layout.
    connect(this, &HomeTreemap::layoutChanged, this, &HomeTreemap::updateAccessibleName);
}

void HomeTreemap::componentComplete()
{
    // Names the item even if no layout has been made yet; the count is then 0.
    QQuickPaintedItem::componentComplete();
    updateAccessibleName();
}

void HomeTreemap::updateAccessibleName()
{
    setDeskAccessible(*this, QAccessible::Graphic, QStringLiteral("Market heatmap of %1 stocks").arg(tileCount()));
}

HomeTreemap::~HomeTreemap() = default;

StockNotifier *HomeTreemap::stocks() const
{
    // The cast holds because setStocks is the one writer of m_stocks and takes a StockNotifier.
    // The QPointer turns null when the source is destroyed, and so does this result.
    return static_cast<StockNotifier *>(m_stocks.data());
}

void HomeTreemap::setStocks(StockNotifier *stocks)
{
    if (m_stocks.data() == stocks)
        return;
    // The old link goes first, or the previous source would keep triggering rebuilds. With a null
    // source rebuildGroups returns early, so the last tiles stay on screen.
    disconnect(m_stocksLink);
    m_stocks = stocks;
    if (stocks)
        m_stocksLink = connect(stocks, &StateNotifier::stateChanged, this, &HomeTreemap::stocksUpdated);
    Q_EMIT stocksChanged();
    rebuildGroups();
}

void HomeTreemap::setLimit(int limit)
{
    // Clamped before the comparison, so that -5 on a limit of 0 counts as no change and emits
    // nothing.
    limit = std::max(limit, 0);
    if (m_limit == limit)
        return;
    m_limit = limit;
    Q_EMIT limitChanged();
    rebuildGroups();
}

void HomeTreemap::setGroups(const QList<HeatmapGroup> &groups)
{
    m_groups = groups;
    relayout();
}

// Not shown (scrolled away, or under another page), the map leaves the live
// list be and catches up once it shows again.
void HomeTreemap::stocksUpdated()
{
    // However many changes arrive while hidden, they cost one rebuild later.
    if (isVisible())
        rebuildGroups();
    else
        m_rebuildHeld = true;
}

void HomeTreemap::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // The exchange comes last in the condition, so the flag is cleared only when the item becomes
    // visible; being hidden leaves it set.
    if (change == ItemVisibleHasChanged && value.boolValue && std::exchange(m_rebuildHeld, false))
        rebuildGroups();
}

void HomeTreemap::rebuildGroups()
{
    if (!m_stocks)
        return;
    const QList<HeatmapGroup> groups = MarketHeatmap::build(stocks()->stocks(), m_limit);
    // Equal groups would give the same picture, so the layout, the signals and the repaint are
    // skipped.
    if (groups == m_groups)
        return;
    setGroups(groups);
}

void HomeTreemap::relayout()
{
    m_layout = DeskTreemapLayout::of(m_groups, size(), DeskTreemapLayout::Variant::home);
    // The getters and paint index the tiles without a check of their own, so an index past the end
    // must go before any signal makes a binding read it. An index still in range stays, and
    // hoverChanged below is emitted regardless, since the tile behind it may hold other figures.
    if (m_hovered && *m_hovered >= m_layout.tiles.size())
        setHover(std::nullopt, std::nullopt);
    Q_EMIT layoutChanged();
    Q_EMIT hoverChanged();
    update();
}

void HomeTreemap::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Tiles are in the item's own coordinates, so a mere move needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

QString HomeTreemap::hoveredSymbol() const
{
    return m_hovered ? m_layout.tiles.at(*m_hovered).tile.symbol : QString();
}

double HomeTreemap::hoveredPercent() const
{
    return m_hovered ? m_layout.tiles.at(*m_hovered).tile.percent : 0;
}

QString HomeTreemap::hoveredCaption() const
{
    if (!m_hovered)
        return {};
    const HeatmapTile &tile = m_layout.tiles.at(*m_hovered).tile;
    // The sector is copied because remove edits in place and the tile is const.
    return deskSectorName(QString(tile.sector).remove(u'.'), true) + QStringLiteral("  \u00b7  ")
        + DeskFormat::rupees(tile.turnover);
}

QPointF HomeTreemap::tooltipAt() const
{
    if (!m_pointer)
        return {};
    return deskTooltipOrigin(*m_pointer, homeTooltipCard, size(), 14);
}

QString HomeTreemap::symbolAt(double x, double y) const
{
    const auto index = m_layout.indexAt(QPointF(x, y));
    return index ? m_layout.tiles.at(*index).tile.symbol : QString();
}

// Emits on every call because the tooltip follows the pointer, but repaints only when the tile
// changes, as the ring is all that paint takes from the hover. The pointer is also kept between
// tiles, so tooltipAt can hold a point while hovered is -1.
void HomeTreemap::setHover(std::optional<int> tile, std::optional<QPointF> at)
{
    const bool changed = tile != m_hovered;
    m_hovered = tile;
    m_pointer = at;
    setCursor(tile ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Q_EMIT hoverChanged();
    if (changed)
        update();
}

void HomeTreemap::hoverMoveEvent(QHoverEvent *event)
{
    const QPointF at = event->position();
    setHover(m_layout.indexAt(at), at);
}

void HomeTreemap::hoverLeaveEvent(QHoverEvent *)
{
    setHover(std::nullopt, std::nullopt);
}

void HomeTreemap::mousePressEvent(QMouseEvent *event)
{
    // A press that is not accepted passes to the items below, and its release does not come here.
    // The release looks up the tile again, so the symbol reported is the one under the pointer
    // when the button goes up.
    event->setAccepted(m_layout.indexAt(event->position()).has_value());
}

void HomeTreemap::mouseReleaseEvent(QMouseEvent *event)
{
    const auto index = m_layout.indexAt(event->position());
    if (index)
        Q_EMIT tileClicked(m_layout.tiles.at(*index).tile.symbol);
}

void HomeTreemap::paint(QPainter *painter)
{
    const DeskPalette &palette = DeskPalette::of();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const DeskTreemapLayout::Group &group : m_layout.groups) {
        if (group.label.isEmpty())
            continue;
        const QRectF strip = group.label.adjusted(2, 2, -2, -2);
        const QString percent = DeskFormat::percent(std::round(group.percent * 100) / 100);
        const QFont percentFont = homeTileFont(10, 600);
        const QFont nameFont = homeTileFont(10.5, 600);
        const double percentWidth = QFontMetricsF(percentFont).horizontalAdvance(percent);
        const double nameWidth = QFontMetricsF(nameFont).horizontalAdvance(group.name);
        double room = strip.width();
        // The change is written only if the full name fits beside it with a gap of 8. A name of 60
        // and a change of 40 need 108; in a strip of 100 the change is left out and the name gets
        // all 100.
        if (nameWidth + 8 + percentWidth <= strip.width()) {
            painter->setFont(percentFont);
            painter->setPen(percentColour(palette, group.percent));
            painter->drawText(strip, Qt::AlignRight | Qt::AlignVCenter, percent);
            room = strip.width() - percentWidth - 8;
        }
        painter->setFont(nameFont);
        painter->setPen(palette.textMuted);
        // The room is negative when the label is narrower than the 4 pixels of inset, hence the
        // floor of 0 here and below.
        const QString name = QFontMetricsF(nameFont).elidedText(group.name, Qt::ElideRight, std::max(room, 0.0));
        painter->drawText(QRectF(strip.left(), strip.top(), std::max(room, 0.0), strip.height()),
            Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    painter->setPen(Qt::NoPen);
    for (const DeskTreemapLayout::Tile &entry : m_layout.tiles) {
        const QRectF &r = entry.rect;
        if (r.width() < 1 || r.height() < 1)
            continue;
        painter->setPen(Qt::NoPen);
        painter->setBrush(HeatmapColors::forPercent(entry.tile.percent));
        painter->drawRoundedRect(r, 3, 3);
        // The text grows with the tile's geometric mean side: 100 by 50 gives 70.7 / 5.2, about
        // 13.6, while 40 by 40 gives 7.7 and is raised to 9.
        double s = std::clamp(std::sqrt(r.width() * r.height()) / 5.2, 9.0, 15.0);
        const double room = r.width() - 6;
        QFont symbolFont = homeTileFont(s, 700);
        double symbolWidth = QFontMetricsF(symbolFont).horizontalAdvance(entry.tile.symbol);
        if (symbolWidth > room) {
            // Shrinks in proportion to the width: size 12 with a symbol 60 wide and room for 45
            // becomes 9. Room for 30 would give 6, so that tile keeps its colour but gets no text.
            // A tile narrower than 6 has negative room and ends the same way.
            s *= room / std::max(symbolWidth, 1.0);
            if (s < 8)
                continue;
            symbolFont = homeTileFont(s, 700);
            symbolWidth = QFontMetricsF(symbolFont).horizontalAdvance(entry.tile.symbol);
        }
        const double symbolHeight = QFontMetricsF(symbolFont).height();
        if (r.height() < symbolHeight + 2)
            continue;
        const QString percent = DeskFormat::percent(entry.tile.percent);
        const QFont percentFont = homeTileFont(std::max(s * 0.78, 8.0), 500);
        const QFontMetricsF percentMetrics(percentFont);
        // Needs both width and height: a symbol line of 16 and a change line of 12 require a tile
        // 32 high.
        const bool showPercent = percentMetrics.horizontalAdvance(percent) <= room
            && r.height() >= symbolHeight + percentMetrics.height() + 4;
        const double block = symbolHeight + (showPercent ? percentMetrics.height() : 0);
        // Centres the lines as one block, so a symbol without its change sits in the middle by
        // itself.
        const double top = r.top() + (r.height() - block) / 2;
        painter->setPen(Qt::white);
        painter->setFont(symbolFont);
        painter->drawText(QRectF(r.left(), top, r.width(), symbolHeight), Qt::AlignCenter, entry.tile.symbol);
        if (showPercent) {
            QColor faded(Qt::white);
            faded.setAlphaF(0.9f);
            painter->setPen(faded);
            painter->setFont(percentFont);
            painter->drawText(
                QRectF(r.left(), top + symbolHeight, r.width(), percentMetrics.height()), Qt::AlignCenter, percent);
        }
    }
    // Drawn after all tiles so that no neighbour covers the ring, which reaches beyond its own
    // tile.
    if (m_hovered) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(palette.isDark ? QColor(Qt::white) : QColor(0xFF0F172A), 2));
        painter->drawRoundedRect(m_layout.tiles.at(*m_hovered).rect.adjusted(-1, -1, 1, 1), 4, 4);
    }
}

} // namespace tessaron

#include "moc_hometreemap.cpp"
