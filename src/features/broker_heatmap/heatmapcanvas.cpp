/*
 * Draws a model's rows as areas of one painted item and handles pointer, keyboard, focus and
 * screen reader for them, with subclasses giving the tile map and the net-flow bars. Changes go
 * through markDirty(), which asks for a polish and a repaint and posts one refresh that brings the
 * current and hovered rows up to date. Rows are read lazily: ensureRows() calls the subclass's
 * readRows(), which lays out texts and returns each row's area, and paintRows() later draws from
 * those kept figures. Row indexes are shared by hit-testing, the hovered, pressed and current
 * state and the subclass's own lists, so all of these must keep the model's order.
 */
#include "features/broker_heatmap/heatmapcanvas.h"

#include "core/theme/appcolors.h"
#include "features/broker_heatmap/heatmapfigures.h"
#include "kits/desk/deskaccessible.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/desktext.h"

#include <QAccessible>
#include <QCursor>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Scales the alpha the colour already has rather than replacing it: 0.5 faded by 0.82 gives 0.41.
QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

// QML's Qt.tint: `tint` laid over `base` at the tint's own opacity.
QColor tinted(const QColor &base, const QColor &tint)
{
    // Each channel moves from base towards tint by the tint's alpha: base 0.5 under white at 0.12
    // gives 0.5 + 0.5 * 0.12 = 0.56. The result keeps the base's alpha.
    const double a = tint.alphaF();
    const auto mix = [a](double b, double t) { return b + (t - b) * a; };
    return QColor::fromRgbF(float(mix(base.redF(), tint.redF())), float(mix(base.greenF(), tint.greenF())),
        float(mix(base.blueF(), tint.blueF())), base.alphaF());
}

// Plain text keeps a name with markup characters from being read as rich text. Preparing with the
// font makes size() right at once, which KeptLine and the right-aligned figures rely on.
QStaticText lineOf(const QString &text, const QFont &font)
{
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    line.prepare(QTransform(), font);
    return line;
}

} // namespace

HeatmapCanvas::TextLook HeatmapCanvas::TextLook::of(const AppTextStyle &style)
{
    TextLook look;
    look.font = style.font();
    look.box = style.lineHeight() * look.font.pixelSize();
    // The glyphs centred in the style's fixed line box, as a Text lays them out.
    look.inset = (look.box - QFontMetricsF(look.font).height()) / 2;
    return look;
}

namespace {

// The line with its box's top at `boxTop`.
void draw(QPainter &painter, const HeatmapCanvas::TextLook &look, const QColor &colour, double x, double boxTop,
    const QStaticText &text)
{
    // The font must be the one the line was prepared with, otherwise Qt lays the static text out
    // again on drawing.
    painter.setFont(look.font);
    painter.setPen(colour);
    painter.drawStaticText(QPointF(x, boxTop + look.inset), text);
}

} // namespace

// The reference is to the member, which the next call may replace, so callers copy the line into
// their tile or bar.
const QStaticText &HeatmapCanvas::KeptLine::of(const QString &text, const QFont &font, double width)
{
    const bool fresh = text != m_text || font != m_font;
    if (fresh) {
        m_text = text;
        m_font = font;
        m_line = lineOf(text, font);
        // Measured on the whole text before any eliding, so later calls can compare a new width
        // without another layout.
        m_natural = m_line.size().width();
        m_elided = false;
    }
    // Compared with the whole text's width, not the line now held: a text 120 wide is cut at 100,
    // is whole again at 130, and going from 100 to 90 cuts the full text afresh.
    const bool elide = width >= 0 && m_natural > width;
    if (!elide && m_elided) {
        m_line = lineOf(text, font);
        m_elided = false;
    } else if (elide && (!m_elided || m_elidedTo != width)) {
        m_line = lineOf(QFontMetricsF(font).elidedText(text, Qt::ElideRight, width), font);
        m_elided = true;
        m_elidedTo = width;
    }
    return m_line;
}

HeatmapCanvas::HeatmapCanvas(const QString &title, QQuickItem *parent) : QQuickPaintedItem(parent), m_title(title)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setAntialiasing(true);
    setActiveFocusOnTab(true);
}

void HeatmapCanvas::setModel(GadgetListModel *model)
{
    if (m_model == model)
        return;
    // Without this, changes in the former model would go on marking this item dirty.
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    m_model = model;
    if (model) {
        // Each kind of change leads to a full reread. On destroyed the QPointer is already null,
        // so the reread finds no model and leaves no rows to hit.
        const auto dirty = [this] { markDirty(); };
        m_links = {connect(model, &QAbstractItemModel::modelReset, this, dirty),
            connect(model, &QAbstractItemModel::rowsInserted, this, dirty),
            connect(model, &QAbstractItemModel::rowsRemoved, this, dirty),
            connect(model, &QAbstractItemModel::rowsMoved, this, dirty),
            connect(model, &QAbstractItemModel::dataChanged, this, dirty),
            connect(model, &QAbstractItemModel::layoutChanged, this, dirty),
            connect(model, &QObject::destroyed, this, dirty)};
    }
    markDirty();
    Q_EMIT modelChanged();
}

void HeatmapCanvas::setShortName(const QJSValue &shortName)
{
    m_shortName = shortName;
    // The kept short forms came from the previous function and would otherwise still be returned.
    m_written.clear();
    markDirty();
    Q_EMIT modelChanged();
}

void HeatmapCanvas::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    // A reread and not just a repaint, because readRows() takes its fonts from the palette's
    // styles.
    m_dark = dark;
    markDirty();
    Q_EMIT darkChanged();
}

int HeatmapCanvas::count() const
{
    ensureRows();
    return int(m_rows.size());
}

void HeatmapCanvas::setCurrent(int row)
{
    // count() first reads pending rows, so the clamp is against the newest ones: with 5 rows, 7
    // becomes 4 and -3 becomes -1. Without rows both bounds are -1, so nothing is current.
    row = std::clamp(row, -1, count() - 1);
    if (m_current == row)
        return;
    m_current = row;
    update();
    nameForReaders();
    Q_EMIT currentChanged();
}

QString HeatmapCanvas::tooltip() const
{
    return m_hovered >= 0 ? tooltipOf(m_hovered) : QString();
}

int HeatmapCanvas::rowAt(double x, double y) const
{
    ensureRows();
    const QPointF point(x, y);
    // QRectF::contains includes the edges and the first match wins, so a point on a shared border
    // goes to the lower row: in the bars, y = 26 is row 0.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].area.contains(point))
            return int(i);
    }
    return -1;
}

QRectF HeatmapCanvas::areaOf(int row) const
{
    ensureRows();
    return row >= 0 && row < m_rows.size() ? m_rows[row].area : QRectF();
}

QString HeatmapCanvas::nameOf(int row) const
{
    ensureRows();
    return row >= 0 && row < m_rows.size() ? m_rows[row].name : QString();
}

qint64 HeatmapCanvas::sectorIdOf(int row) const
{
    ensureRows();
    return row >= 0 && row < m_rows.size() ? m_rows[row].sectorId : 0;
}

const DeskPalette &HeatmapCanvas::palette() const
{
    return m_dark ? DeskPalette::dark() : DeskPalette::light();
}

QString HeatmapCanvas::written(const QString &name) const
{
    if (!m_shortName.isCallable())
        return name;
    // The page's short form depends on the name alone: a new period asks the
    // script engine nothing.
    if (const auto kept = m_written.constFind(name); kept != m_written.cend())
        return *kept;
    const QJSValue text = QJSValue(m_shortName).call({name});
    // A throwing function falls back to the full name, and that result is kept too until
    // setShortName() clears it.
    return m_written[name] = text.isError() ? name : text.toString();
}

void HeatmapCanvas::ensureRows() const
{
    if (!m_dirty)
        return;
    // Cleared before the read: the page's function runs inside it and may ask for count, which
    // must not start a second read, and a change marked meanwhile stays marked.
    m_dirty = false;
    auto *self = const_cast<HeatmapCanvas *>(this);
    m_rows = m_model ? self->readRows(*m_model) : QList<Row>();
}

void HeatmapCanvas::markDirty()
{
    // Marks the rows stale without reading them. The polish reads them before the next paint,
    // unless a getter needs them sooner.
    m_dirty = true;
    polish();
    update();
    // A new period comes as many row changes: the rows are read once after
    // them, and the pointer finds its row in the new layout.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // Runs when control returns to the event loop, so twenty dataChanged signals in a row lead to
    // one refresh.
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        ensureRows();
        if (m_rows.size() != m_announcedCount) {
            m_announcedCount = m_rows.size();
            Q_EMIT rowsChanged();
        }
        // Only what a row shows now: a new period leaves QML alone unless a
        // row is current or under the pointer.
        if (m_current >= m_rows.size())
            setCurrent(int(m_rows.size()) - 1);
        else if (m_current >= 0)
            Q_EMIT currentChanged();
        // Needed even when the index stayed the same, as the row may now hold another sector. An
        // unchanged name is not written again.
        nameForReaders();
        // setHovered() signals only a changed index, but the tooltip and the area can change under
        // the same row, hence the signal of its own.
        if (m_hovered >= 0) {
            setHovered(rowAt(m_pointer.x(), m_pointer.y()));
            Q_EMIT hoverChanged();
        }
    });
}

void HeatmapCanvas::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    writeAttached(*this, QStringLiteral("Accessible.role"), int(QAccessible::List));
    // Earlier calls returned because the item was not complete, so the first name is written here.
    nameForReaders();
}

void HeatmapCanvas::nameForReaders()
{
    if (!isComponentComplete())
        return;
    // No current row gives an empty name, and the title stands in for it.
    QString name = nameOf(m_current);
    if (name.isEmpty())
        name = m_title;
    if (name == m_readersName)
        return;
    m_readersName = name;
    writeAttached(*this, QStringLiteral("Accessible.name"), name);
}

void HeatmapCanvas::updatePolish()
{
    ensureRows(); // here rather than in paint(), which may run on the render thread
}

void HeatmapCanvas::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    paintRows(*painter, palette());
}

void HeatmapCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Bar areas span the item's width, so a new size needs them read again; a mere move does not.
    if (newGeometry.size() != oldGeometry.size())
        markDirty();
}

void HeatmapCanvas::setHovered(int row)
{
    if (row == m_hovered)
        return;
    m_hovered = row;
    setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
    Q_EMIT hoverChanged();
}

void HeatmapCanvas::hoverEnterEvent(QHoverEvent *event)
{
    hoverMoveEvent(event);
}

void HeatmapCanvas::hoverMoveEvent(QHoverEvent *event)
{
    // Kept so that a refresh can find the row under a resting pointer without a new event.
    m_pointer = event->position();
    setHovered(rowAt(m_pointer.x(), m_pointer.y()));
}

void HeatmapCanvas::hoverLeaveEvent(QHoverEvent *)
{
    setHovered(-1);
}

void HeatmapCanvas::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().x(), event->position().y());
    // Ignoring a press outside the rows lets it pass to items below.
    if (event->button() != Qt::LeftButton || row < 0) {
        event->ignore();
        return;
    }
    m_pressed = row;
    update();
}

void HeatmapCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().x(), event->position().y());
    // Taken before m_pressed is reset. Pressing row 2 and releasing on row 3 picks nothing.
    const bool same = m_pressed >= 0 && row == m_pressed;
    m_pressed = -1;
    update();
    if (same)
        Q_EMIT picked(sectorIdOf(row));
}

void HeatmapCanvas::mouseUngrabEvent()
{
    // When another item takes the grab no release arrives, so the pressed look is dropped here.
    m_pressed = -1;
    update();
}

void HeatmapCanvas::keyPressEvent(QKeyEvent *event)
{
    // Arrows stop at the ends instead of wrapping, and from -1 either direction lands on row 0.
    // Without rows, setCurrent() clamps everything back to -1.
    const int last = count() - 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: setCurrent(std::max(0, m_current - 1)); break;
    case Qt::Key_Right:
    case Qt::Key_Down: setCurrent(std::min(last, m_current + 1)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_current >= 0)
            Q_EMIT picked(sectorIdOf(m_current));
        break;
    // Left unaccepted so that the key can reach the parent items.
    default: event->ignore(); return;
    }
    event->accept();
}

void HeatmapCanvas::focusInEvent(QFocusEvent *event)
{
    QQuickPaintedItem::focusInEvent(event);
    // Gives the focus ring a row to show on; an earlier current row is kept, which is why the
    // repaint below is asked for separately.
    if (m_current < 0)
        setCurrent(0);
    update();
}

void HeatmapCanvas::focusOutEvent(QFocusEvent *event)
{
    QQuickPaintedItem::focusOutEvent(event);
    update();
}

HeatmapMapCanvas::HeatmapMapCanvas(QQuickItem *parent) : HeatmapCanvas(QStringLiteral("Sector map"), parent) { }

QList<HeatmapCanvas::Row> HeatmapMapCanvas::readRows(const GadgetListModel &model)
{
    const DeskPalette &p = palette();
    const AppTextStyle title = DeskText::title(p).weight(700);
    const AppTextStyle number = DeskText::number(p).weight(600);
    // Index 0 is the small look and 1 the large one, so the tile's `large` flag picks directly.
    m_look = {{TextLook::of(title.size(11)), TextLook::of(title.size(13))},
        {TextLook::of(number.size(10.5)), TextLook::of(number.size(12))}, TextLook::of(DeskText::caption(p))};
    m_tiles.clear();
    // Only sectors still in the model are carried over, so layouts of vanished ones are dropped
    // when this replaces m_lines.
    QHash<qint64, TileLines> kept;
    QList<Row> rows;
    for (int i = 0; i < model.count(); ++i) {
        Tile t {model.get(i).value<HeatmapMapTile>(), {}, {}, {}};
        const HeatmapMapTile &tile = t.tile;
        const QString name = written(tile.sectorName);
        // 16 is the 8 px margin on each side in paintRows(): a tile 90 wide leaves 74. It must not
        // go below 0, since KeptLine takes a negative width as "do not elide".
        const double room = std::max(0.0, tile.width - 16);
        TileLines &lines = kept[tile.sectorId] = m_lines.value(tile.sectorId);
        if (tile.label) {
            t.label = lines.label.of(name, m_look.label[tile.large].font, room);
            if (tile.net)
                t.net = lines.net.of(heatmap::signedRupees(tile.netAmount), m_look.net[tile.large].font, -1);
            if (tile.share)
                t.share = lines.share.of(
                    QString::number(tile.sharePct, 'f', 1) + QStringLiteral("% of turnover"), m_look.share.font, room);
        }
        // Appended in step with m_tiles, so a row index is also a tile index for painting and
        // tooltips.
        rows.append(Row {tile.sectorId, name, QRectF(tile.x, tile.y, tile.width, tile.height)});
        m_tiles.append(std::move(t));
    }
    m_lines = std::move(kept);
    return rows;
}

QString HeatmapMapCanvas::tooltipOf(int row) const
{
    if (row < 0 || row >= m_tiles.size())
        return {};
    const HeatmapMapTile &tile = m_tiles[row].tile;
    return tile.sectorName + QStringLiteral(": turnover ") + DeskFormat::rupees(tile.turnover)
        + QStringLiteral(", net ") + heatmap::signedRupees(tile.netAmount);
}

void HeatmapMapCanvas::paintRows(QPainter &painter, const DeskPalette &p)
{
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        const Tile &t = m_tiles[i];
        const HeatmapMapTile &tile = t.tile;
        const QRectF area(tile.x, tile.y, tile.width, tile.height);
        const QColor fg = tile.dark ? QColor(Qt::white) : p.text;
        const QColor fg2 = faded(fg, 0.82);
        QColor fill = tile.colour;
        // Pressed wins over hover and focus, which share a 12% tint of the text colour and so
        // lighten or darken to suit the tile.
        if (isPressed(int(i)))
            fill = p.pressed;
        else if (isHovered(int(i)) || showsFocus(int(i)))
            fill = tinted(tile.colour, faded(fg, 0.12));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(area, 4, 4); // the tile as a Rectangle of its size fills it
        if (showsFocus(int(i))) {
            painter.setPen(QPen(p.focusRing(), 2));
            painter.setBrush(Qt::NoBrush);
            // The 2 px pen is centred on its path, so the 1 px inset keeps the ring within the
            // tile.
            painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 3, 3);
        }
        if (!tile.label)
            continue;
        const QRectF inner = area.adjusted(8, 6, -8, -6);
        painter.save();
        // The net text is never elided and a tile may be low, so the clip holds the texts inside;
        // restore() lifts it before the next tile.
        painter.setClipRect(inner);
        const TextLook &label = m_look.label[tile.large];
        draw(painter, label, fg, inner.x(), inner.y(), t.label);
        if (tile.net)
            draw(painter, m_look.net[tile.large], fg2, inner.x(), inner.y() + label.box, t.net);
        if (tile.share)
            draw(painter, m_look.share, fg2, inner.x(), inner.bottom() - m_look.share.box, t.share);
        painter.restore();
    }
}

HeatmapBarsCanvas::HeatmapBarsCanvas(QQuickItem *parent) : HeatmapCanvas(QStringLiteral("Net flow by sector"), parent)
{
}

void HeatmapBarsCanvas::setScale(double scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    // The scale is used only while painting, so the rows need no reread.
    update();
    Q_EMIT scaleChanged();
}

QList<HeatmapCanvas::Row> HeatmapBarsCanvas::readRows(const GadgetListModel &model)
{
    const DeskPalette &p = palette();
    m_name = TextLook::of(DeskText::label(p).size(12).weight(500));
    m_figure = TextLook::of(DeskText::number(p).size(12).weight(500));
    m_bars.clear();
    QHash<qint64, BarLines> kept;
    QList<Row> rows;
    for (int i = 0; i < model.count(); ++i) {
        const SectorBrokerAggregation sector = model.get(i).value<SectorBrokerAggregation>();
        const QString name = written(sector.sectorName);
        const double net = sector.netAmount();
        BarLines &lines = kept[sector.sectorId] = m_lines.value(sector.sectorId);
        // The name starts at x = 4 and gets 112 px, ending by 116, clear of the bar area that
        // starts at 124.
        m_bars.append(Bar {net, lines.name.of(name, m_name.font, 112),
            lines.figure.of(heatmap::signedRupees(net), m_figure.font, -1)});
        rows.append(Row {sector.sectorId, name, QRectF(0, i * rowHeight, width(), rowHeight)});
    }
    m_lines = std::move(kept);
    return rows;
}

void HeatmapBarsCanvas::paintRows(QPainter &painter, const DeskPalette &p)
{
    const double w = width();
    // Left 124 px hold the name and right 98 px the figure. A width of 422 leaves 200, so half is
    // 100 and the centre line is at 224; below 222 the bars have no room.
    const double areaWidth = std::max(0.0, w - 124 - 98);
    const double half = areaWidth / 2;
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars[i];
        const double top = double(i) * rowHeight;
        const QColor tone = bar.net > 0 ? p.gain : bar.net < 0 ? p.loss : p.neutral;
        if (isPressed(int(i)) || isHovered(int(i)) || showsFocus(int(i))) {
            painter.setPen(showsFocus(int(i)) ? QPen(p.focusRing(), 2) : QPen(Qt::NoPen));
            painter.setBrush(isPressed(int(i)) ? p.pressed : p.hover);
            painter.drawRect(QRectF(1, top + 1, w - 2, rowHeight - 2));
        }
        draw(painter, m_name, p.text, 4, top + (rowHeight - m_name.box) / 2, bar.name);

        // draw() left its text pen set, which would outline the centre line and the bar.
        painter.setPen(Qt::NoPen);
        painter.setBrush(p.borderStrong);
        painter.drawRect(QRectF(124 + half, top + 2, 1, rowHeight - 4));
        const double length = heatmap::barLength(bar.net, m_scale, half);
        painter.setBrush(tone);
        // A loss starts its own length left of the centre so that it ends there: with half 100 and
        // length 40, a gain spans 224 to 264 and a loss 184 to 224.
        painter.drawRoundedRect(
            QRectF(124 + (bar.net >= 0 ? half : half - length), top + 7, length, rowHeight - 14), 2, 2);

        // Right-aligned by the laid-out width: in 422 px, a figure 60 wide starts at 358 and ends
        // 4 px from the edge.
        draw(painter, m_figure, tone, w - 4 - bar.figure.size().width(), top + (rowHeight - m_figure.box) / 2,
            bar.figure);
    }
}

} // namespace tessaron

#include "moc_heatmapcanvas.cpp"
