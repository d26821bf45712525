/*
 * Paints the sector treemap and handles the pointer over it. Groups from the model, or a change of
 * size, lead to a new layout, and painting, hover, clicks and lookups all work from that one
 * layout. Hover is kept as indices into it, so each relayout must drop those that no longer fit.
 * Painting goes from headers to tiles to the selection ring, and keeps measured texts between
 * paints so that a hover repaint need not measure them again. The text-fitting rules stand in free
 * functions that take sizes as input and touch no item state.
 */
#include "features/desk_market/desktreemapview.h"

#include "features/market_heatmap/deskmarketheatmap.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/desktext.h"

#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Sizes are rounded to whole pixels, at least 1, so 12.4 is both measured and drawn as 12. A size
// that is not finite becomes 1.
QFont deskTileFont(double size, int weight)
{
    QFont font = DeskText::caption(DeskPalette::of()).font();
    font.setPixelSize(std::max(1, int(std::lround(std::isfinite(size) ? size : 1))));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Uses the same font as the painting code, so a text found to fit here also fits when drawn.
QSizeF measured(const QString &text, double size, int weight)
{
    const QFontMetricsF metrics(deskTileFont(size, weight));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// Rounds to two decimals before looking at the sign, so -0.004 is neutral and not a loss.
QColor changeColour(const DeskPalette &palette, double percent)
{
    const double rounded = std::round(percent * 100) / 100;
    return rounded > 0 ? palette.gain : rounded < 0 ? palette.loss : palette.neutral;
}

// Scales the alpha the colour already has, so a translucent colour becomes fainter still.
QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

// Moves each channel by a share of its distance to 255: with 0.14, a channel of 100 becomes 122.
// Alpha is kept.
QColor towardWhite(const QColor &colour, double share)
{
    const auto mix = [share](int c) { return int(std::lround(c + (255 - c) * share)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}

} // namespace

// Decides the lines in order of importance: the symbol first, the percentage if it still fits, the
// turnover only below a percentage. An early return leaves the result at its defaults, and
// paintTile draws no text when the symbol size is 0 or less.
DeskTileText deskTileText(const QRectF &tile, const QString &symbol, const QString &percent, const QString &turnover,
    const DeskTextMeasure &measure)
{
    DeskTileText text;
    const double w = tile.width();
    const double h = tile.height();
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1)
        return text;
    // The symbol grows with the square root of the area: a 108 by 108 tile gives 108 / 5.4 = 20.
    // The limits are 9 and 22.
    double s = std::clamp(std::sqrt(w * h) / 5.4, 9.0, 22.0);
    const double room = w - 10;
    QSizeF symbolSize = measure(symbol, s, 700);
    if (symbolSize.width() > room) {
        // Shrinks once in proportion: a symbol 60 wide at size 12 in a room of 45 comes to size 9.
        // Below 8 the tile carries no text at all. The divisor is at least 1, which rules out a
        // division by zero.
        s *= std::max(room, 0.0) / std::max(symbolSize.width(), 1.0);
        if (s < 8)
            return text;
        // The height checks below need the measure at the reduced size.
        symbolSize = measure(symbol, s, 700);
    }
    if (h < symbolSize.height() + 4)
        return text;
    text.symbolSize = s;
    // The factors 0.7 and 0.56 and the minimum of 8 are repeated in paintTile for the fonts; both
    // places must agree, or lines would be drawn at sizes that were not checked.
    const QSizeF percentSize = measure(percent, std::max(s * 0.7, 8.0), 600);
    text.percent = percentSize.width() <= room && h >= symbolSize.height() + percentSize.height() + 8;
    const QSizeF turnoverSize = measure(turnover, std::max(s * 0.56, 8.0), 500);
    text.turnover = text.percent && turnoverSize.width() <= room
        && h >= symbolSize.height() + percentSize.height() + turnoverSize.height() + 16 && s >= 15;
    return text;
}

// Shares a header strip between name, percentage and turnover, and gives the name what is left.
// For a width of 166 and texts of 90, 40 and 50, the inner width is 160: the percentage fits
// (138), the turnover does not (200), and the name gets 160 - 48 = 112.
DeskHeaderFit deskHeaderFit(double width, double nameWidth, double percentWidth, double turnoverWidth)
{
    DeskHeaderFit fit;
    const double inner = width - 6;
    double right = inner;
    // From 150 on the percentage stays even beside a long name, which is then elided.
    if (nameWidth + 8 + percentWidth <= inner || inner >= 150) {
        fit.percent = true;
        right -= percentWidth + 8;
    }
    // The turnover shows only when all three texts fit in full, so it never shortens the name. The
    // 8 and 12 are the same gaps that are taken from the name's room.
    if (nameWidth + 12 + percentWidth + 8 + turnoverWidth <= inner) {
        fit.turnover = true;
        right -= turnoverWidth + 12;
    }
    fit.nameRoom = std::max(right, 0.0);
    return fit;
}

DeskTreemap::DeskTreemap(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // A QQuickItem gets neither hover events nor mouse buttons until it asks for them.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
}

DeskTreemap::~DeskTreemap() = default;

DeskMarketHeatmapModel *DeskTreemap::model() const
{
    return static_cast<DeskMarketHeatmapModel *>(m_model.data());
}

// The link to the former model is cut first, so its later changes cannot replace the new model's
// groups. With a null model no link is made, and readModel leaves the current groups in place.
void DeskTreemap::setModel(DeskMarketHeatmapModel *model)
{
    if (m_model.data() == model)
        return;
    disconnect(m_modelLink);
    m_model = model;
    if (model)
        m_modelLink = connect(model, &DeskMarketHeatmapModel::groupsChanged, this, &DeskTreemap::readModel);
    Q_EMIT modelChanged();
    readModel();
}

void DeskTreemap::readModel()
{
    if (const DeskMarketHeatmapModel *source = model())
        setGroups(source->visibleGroups());
}

// A repaint is enough: paint looks the symbol up in the current layout, so the selection also
// survives a relayout.
void DeskTreemap::setSelected(const QString &symbol)
{
    if (symbol == m_selected)
        return;
    m_selected = symbol;
    Q_EMIT selectedChanged();
    update();
}

void DeskTreemap::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    update();
}

// Equal groups are not filtered out; each call computes the layout anew.
void DeskTreemap::setGroups(const QList<HeatmapGroup> &groups)
{
    m_groups = groups;
    relayout();
}

// Must run after any change of groups or size, since the other methods read m_layout without
// checking its age.
void DeskTreemap::relayout()
{
    m_layout = DeskTreemapLayout::of(m_groups, size(), DeskTreemapLayout::Variant::desk);
    // A hover kept from the last layout may point past the new one.
    if (m_hovered && *m_hovered >= m_layout.tiles.size())
        m_hovered.reset();
    if (m_hoveredHeader && *m_hoveredHeader >= m_layout.groups.size())
        m_hoveredHeader.reset();
    // hoverChanged goes out even if the indices stay, because the same index may now stand for
    // another stock or other figures.
    Q_EMIT layoutChanged();
    Q_EMIT hoverChanged();
    update();
}

void DeskTreemap::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Tile coordinates are relative to the item, so a move without a new size keeps the layout.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

QString DeskTreemap::hoveredSymbol() const
{
    // Reading by index without a check relies on relayout having cleared an index past the end.
    return m_hovered ? m_layout.tiles.at(*m_hovered).tile.symbol : QString();
}

double DeskTreemap::hoveredPercent() const
{
    return m_hovered ? m_layout.tiles.at(*m_hovered).tile.percent : 0;
}

double DeskTreemap::hoveredTurnover() const
{
    return m_hovered ? m_layout.tiles.at(*m_hovered).tile.turnover : 0;
}

// Computed from the last pointer position on each read, with the card 16 px from the pointer.
// Without a pointer it gives the origin.
QPointF DeskTreemap::tooltipAt() const
{
    if (!m_pointer)
        return {};
    return deskTooltipOrigin(*m_pointer, tooltipCard, size(), 16);
}

QString DeskTreemap::symbolAt(double x, double y) const
{
    const auto index = m_layout.indexAt(QPointF(x, y));
    return index ? m_layout.tiles.at(*index).tile.symbol : QString();
}

// A tile wins over a header strip here, as it does for hover and clicks.
QString DeskTreemap::sectorAt(double x, double y) const
{
    if (m_layout.indexAt(QPointF(x, y)))
        return {};
    const auto index = m_layout.sectorLabelAt(QPointF(x, y));
    return index ? m_layout.groups.at(*index).sector : QString();
}

// A missing symbol gives (-1, -1), a point outside the item, as (0, 0) would be a real position.
QPointF DeskTreemap::tileCenter(const QString &symbol) const
{
    const auto index = m_layout.tileOf(symbol);
    return index ? m_layout.tiles.at(*index).rect.center() : QPointF(-1, -1);
}

// A sector whose block is too small for a strip counts as not found.
QPointF DeskTreemap::headerCenter(const QString &sector) const
{
    for (const DeskTreemapLayout::Group &group : m_layout.groups) {
        if (group.sector == sector && !group.label.isEmpty())
            return group.label.center();
    }
    return {-1, -1};
}

// Single entry for pointer moves and for leaving, which passes no point and so clears tile, header
// and pointer together.
void DeskTreemap::hoverAt(std::optional<QPointF> point)
{
    std::optional<int> tile;
    std::optional<int> header;
    if (point) {
        tile = m_layout.indexAt(*point);
        if (!tile)
            header = m_layout.sectorLabelAt(*point);
    }
    // Compared before the members are overwritten. Moving within one tile needs no repaint, but
    // hoverChanged is still sent because the tooltip follows the pointer.
    const bool repaint = tile != m_hovered || header != m_hoveredHeader;
    m_hovered = tile;
    m_hoveredHeader = header;
    m_pointer = point;
    setCursor(tile || header ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Q_EMIT hoverChanged();
    if (repaint)
        update();
}

void DeskTreemap::hoverMoveEvent(QHoverEvent *event)
{
    hoverAt(event->position());
}

void DeskTreemap::hoverLeaveEvent(QHoverEvent *)
{
    hoverAt(std::nullopt);
}

void DeskTreemap::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // A press beside tiles and strips is refused, so it goes on to items below and its release
    // does not come here.
    event->setAccepted(m_layout.indexAt(at).has_value() || m_layout.sectorLabelAt(at).has_value());
}

// The target is looked up at the release point, not remembered from the press; a release over
// neither tile nor strip sends nothing.
void DeskTreemap::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (const auto tile = m_layout.indexAt(at))
        Q_EMIT tileClicked(m_layout.tiles.at(*tile).tile.symbol);
    else if (const auto header = m_layout.sectorLabelAt(at))
        Q_EMIT sectorClicked(m_layout.groups.at(*header).sector);
}

// Measured widths are kept per group index and renewed when the text at that index differs, so a
// reordered list corrects itself on the next paint.
void DeskTreemap::paintHeaders(QPainter &painter, const DeskPalette &palette)
{
    const QFont percentFont = deskTileFont(11, 600);
    const QFont turnoverFont = deskTileFont(11, 500);
    const QFont nameFont = deskTileFont(12, 600);
    m_headerLabels.resize(std::size_t(m_layout.groups.size()));
    for (qsizetype g = 0; g < m_layout.groups.size(); ++g) {
        const DeskTreemapLayout::Group &group = m_layout.groups.at(g);
        if (group.label.isEmpty())
            continue;
        HeaderLabel &label = m_headerLabels[std::size_t(g)];
        // Text and colour both use the rounded value, so a header reading zero is not tinted as a
        // gain or loss.
        const double percent = std::round(group.percent * 100) / 100;
        const QString percentText = DeskFormat::percent(percent);
        const QString turnoverText = DeskFormat::compact(group.turnover);
        if (percentText != label.percent) {
            label.percent = percentText;
            label.percentWidth = QFontMetricsF(percentFont).horizontalAdvance(percentText);
        }
        if (turnoverText != label.turnover) {
            label.turnover = turnoverText;
            label.turnoverWidth = QFontMetricsF(turnoverFont).horizontalAdvance(turnoverText);
        }
        if (group.sector != label.sector) {
            label.sector = group.sector;
            label.nameWidth = QFontMetricsF(nameFont).horizontalAdvance(group.sector);
            // The room from deskHeaderFit is never negative, so -1 forces the new name to be
            // elided afresh even when the room is unchanged.
            label.nameRoom = -1;
        }
        const DeskHeaderFit fit
            = deskHeaderFit(group.label.width(), label.nameWidth, label.percentWidth, label.turnoverWidth);
        if (fit.nameRoom != label.nameRoom) {
            label.nameRoom = fit.nameRoom;
            label.name = QFontMetricsF(nameFont).elidedText(group.sector, Qt::ElideRight, fit.nameRoom);
        }
        // The 3 px on either side match the 6 that deskHeaderFit takes off; the vertical values
        // lift the strip by 1.5 without changing its height.
        const QRectF strip = group.label.adjusted(3, -1.5, -3, -1.5);
        double right = strip.right();
        if (fit.percent) {
            painter.setPen(changeColour(palette, percent));
            label.percentLine.draw(painter,
                QRectF(right - label.percentWidth, strip.top(), label.percentWidth, strip.height()),
                Qt::AlignRight | Qt::AlignVCenter, percentText, percentFont);
            // Moves the right edge so that the turnover ends 8 px before the percentage.
            right -= label.percentWidth + 8;
        }
        if (fit.turnover) {
            painter.setPen(palette.textMuted);
            label.turnoverLine.draw(painter,
                QRectF(right - label.turnoverWidth, strip.top(), label.turnoverWidth, strip.height()),
                Qt::AlignRight | Qt::AlignVCenter, turnoverText, turnoverFont);
        }
        const QColor nameColour = m_hoveredHeader == int(g) ? QColor::fromRgba(palette.isDark ? 0xFF009E72 : 0xFF007A58)
                                                            : faded(palette.text, 0.85);
        painter.setPen(nameColour);
        label.nameLine.draw(painter, QRectF(strip.left(), strip.top(), fit.nameRoom, strip.height()),
            Qt::AlignLeft | Qt::AlignVCenter, label.name, nameFont);
    }
}

// Needs an entry in m_tileLabels for the index, so paint resizes that list before calling it.
void DeskTreemap::paintTile(QPainter &painter, qsizetype index)
{
    const DeskTreemapLayout::Tile &entry = m_layout.tiles.at(index);
    const QRectF &r = entry.rect;
    QColor fill = HeatmapColors::forPercent(entry.tile.percent);
    if (m_hovered == int(index))
        fill = towardWhite(fill, 0.14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const double radius = deskTileRadius(r);
    painter.drawRoundedRect(r, radius, radius);

    TileLabel &label = m_tileLabels[std::size_t(index)];
    const QString percentText = DeskFormat::percent(entry.tile.percent);
    const QString turnoverText = DeskFormat::compact(entry.tile.turnover);
    // Fitting measures several texts, so it is repeated only when the size or one of the texts
    // changes. Position is not part of the test, because the lines are placed from the tile's
    // rectangle at each paint.
    if (r.size() != label.size || entry.tile.symbol != label.symbol || percentText != label.percent
        || turnoverText != label.turnover) {
        label.size = r.size();
        label.symbol = entry.tile.symbol;
        label.percent = percentText;
        label.turnover = turnoverText;
        label.fit = deskTileText(r, entry.tile.symbol, percentText, turnoverText, measured);
        if (label.fit.symbolSize > 0) {
            label.symbolFont = deskTileFont(label.fit.symbolSize, 700);
            label.percentFont = deskTileFont(std::max(label.fit.symbolSize * 0.7, 8.0), 600);
            label.turnoverFont = deskTileFont(std::max(label.fit.symbolSize * 0.56, 8.0), 500);
            label.symbolHeight = QFontMetricsF(label.symbolFont).height();
            // A line that is not shown gets height 0 and is skipped below.
            label.percentHeight = label.fit.percent ? QFontMetricsF(label.percentFont).height() : 0;
            label.turnoverHeight = label.fit.turnover ? QFontMetricsF(label.turnoverFont).height() : 0;
        }
    }
    const DeskTileText &text = label.fit;
    if (text.symbolSize <= 0)
        return;
    // Heights of 20, 14 and 11 with gaps of 1 and 3 make a block of 49; in a tile 100 high it
    // starts 25.5 below the top.
    const double block = label.symbolHeight + (text.percent ? 1 + label.percentHeight : 0)
        + (text.turnover ? 3 + label.turnoverHeight : 0);
    double top = r.top() + (r.height() - block) / 2;
    // One line with its soft shadow, centred in `line`.
    const auto shadowed = [&painter](DeskKeptLine &kept, const QRectF &line, const QString &words, const QFont &font,
                              const QColor &colour) {
        // The shadow, a quarter-opaque black half a pixel lower, is drawn first so that the text
        // covers it.
        painter.setPen(QColor::fromRgba(0x40000000));
        kept.draw(painter, line.translated(0, 0.5), Qt::AlignCenter, words, font);
        painter.setPen(colour);
        kept.draw(painter, line, Qt::AlignCenter, words, font);
    };
    shadowed(label.symbolLine, QRectF(r.left(), top, r.width(), label.symbolHeight), entry.tile.symbol,
        label.symbolFont, Qt::white);
    top += label.symbolHeight;
    if (text.percent) {
        top += 1;
        shadowed(label.percentLine, QRectF(r.left(), top, r.width(), label.percentHeight), percentText,
            label.percentFont, faded(Qt::white, 0.9));
        top += label.percentHeight;
    }
    if (text.turnover) {
        top += 3;
        shadowed(label.turnoverLine, QRectF(r.left(), top, r.width(), label.turnoverHeight), turnoverText,
            label.turnoverFont, faded(Qt::white, 0.72));
    }
}

// The palette follows the item's own dark flag. Headers come first and the ring last, so that no
// neighbouring tile covers the ring.
void DeskTreemap::paint(QPainter *painter)
{
    const DeskPalette &palette = m_dark ? DeskPalette::dark() : DeskPalette::light();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    paintHeaders(*painter, palette);
    m_tileLabels.resize(std::size_t(m_layout.tiles.size()));
    for (qsizetype t = 0; t < m_layout.tiles.size(); ++t) {
        const QRectF &r = m_layout.tiles.at(t).rect;
        // Tiles under 1 px in either direction, including those inverted by the inset, are not
        // painted.
        if (r.width() >= 1 && r.height() >= 1)
            paintTile(*painter, t);
    }

    // The ring shows even around a tile too small to paint.
    if (const auto ring = m_selected.isEmpty() ? std::nullopt : m_layout.tileOf(m_selected)) {
        const QRectF &r = m_layout.tiles.at(*ring).rect;
        // The outline lies 1.5 px outside the tile and its radius grows by as much, which keeps
        // the corners parallel. The 2 px pen then covers 0.5 to 2.5 px beyond the edge.
        const double radius = deskTileRadius(r, 1.5);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(palette.text, 2));
        painter->drawRoundedRect(r.adjusted(-1.5, -1.5, 1.5, 1.5), radius, radius);
    }
}

} // namespace tessaron

#include "moc_desktreemapview.cpp"
