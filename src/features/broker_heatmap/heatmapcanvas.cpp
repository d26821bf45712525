#include "features/broker_heatmap/heatmapcanvas.h"

#include "core/theme/appcolors.h"
#include "features/broker_heatmap/heatmapfigures.h"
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
#include <QQmlContext>
#include <QQmlProperty>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

// QML's Qt.tint: `tint` laid over `base` at the tint's own opacity.
QColor tinted(const QColor &base, const QColor &tint)
{
    const double a = tint.alphaF();
    const auto mix = [a](double b, double t) { return b + (t - b) * a; };
    return QColor::fromRgbF(float(mix(base.redF(), tint.redF())), float(mix(base.greenF(), tint.greenF())),
        float(mix(base.blueF(), tint.blueF())), base.alphaF());
}

QColor focusRing()
{
    return faded(AppColors::brandGreen(), 0.6);
}

// One line of text in a style, elided to `width` (none when width < 0).
QStaticText lineOf(const QString &text, const QFont &font, double width)
{
    QStaticText line(width < 0 ? text : QFontMetricsF(font).elidedText(text, Qt::ElideRight, width));
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    line.prepare(QTransform(), font);
    return line;
}

// A line box `box` high as a Text with the style's fixed line height lays
// it out: the glyphs centred in the box.
double glyphTop(const QFont &font, double boxTop, double box)
{
    return boxTop + (box - QFontMetricsF(font).height()) / 2;
}

double lineBox(const AppTextStyle &style)
{
    return style.lineHeight() * style.font().pixelSize();
}

void draw(QPainter &painter, const QFont &font, const QColor &colour, QPointF at, const QStaticText &text)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawStaticText(at, text);
}

} // namespace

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
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    m_model = model;
    if (model) {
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
    markDirty();
    Q_EMIT modelChanged();
}

void HeatmapCanvas::setDark(bool dark)
{
    if (m_dark == dark)
        return;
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
    const QJSValue text = QJSValue(m_shortName).call({name});
    return text.isError() ? name : text.toString();
}

void HeatmapCanvas::ensureRows() const
{
    if (!m_dirty)
        return;
    m_dirty = false;
    auto *self = const_cast<HeatmapCanvas *>(this);
    m_rows = m_model ? self->readRows(*m_model) : QList<Row>();
}

void HeatmapCanvas::markDirty()
{
    m_dirty = true;
    polish();
    update();
    // A new period comes as many row changes: the rows are read once after
    // them, and the pointer finds its row in the new layout.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        ensureRows();
        Q_EMIT rowsChanged();
        if (m_current >= m_rows.size())
            setCurrent(int(m_rows.size()) - 1);
        nameForReaders();
        if (m_hovered >= 0)
            setHovered(rowAt(m_pointer.x(), m_pointer.y()));
        Q_EMIT hoverChanged();
        Q_EMIT currentChanged();
    });
}

void HeatmapCanvas::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    if (QQmlContext *context = qmlContext(this))
        QQmlProperty(this, QStringLiteral("Accessible.role"), context).write(int(QAccessible::List));
    nameForReaders();
}

// The attached Accessible properties, written through the file's imports
// as QML would write them.
void HeatmapCanvas::nameForReaders()
{
    QQmlContext *context = qmlContext(this);
    if (!context || !isComponentComplete())
        return;
    const QString name = nameOf(m_current);
    QQmlProperty(this, QStringLiteral("Accessible.name"), context).write(name.isEmpty() ? m_title : name);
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
    const bool same = m_pressed >= 0 && row == m_pressed;
    m_pressed = -1;
    update();
    if (same)
        Q_EMIT picked(sectorIdOf(row));
}

void HeatmapCanvas::mouseUngrabEvent()
{
    m_pressed = -1;
    update();
}

void HeatmapCanvas::keyPressEvent(QKeyEvent *event)
{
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
    default: event->ignore(); return;
    }
    event->accept();
}

void HeatmapCanvas::focusInEvent(QFocusEvent *event)
{
    QQuickPaintedItem::focusInEvent(event);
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
    const QFont caption = DeskText::caption(p).font();
    m_tiles.clear();
    QList<Row> rows;
    for (int i = 0; i < model.count(); ++i) {
        Tile t {model.get(i).value<HeatmapMapTile>(), {}, {}, {}};
        const HeatmapMapTile &tile = t.tile;
        const QString name = written(tile.sectorName);
        const double room = std::max(0.0, tile.width - 16);
        if (tile.label) {
            t.label = lineOf(name, title.size(tile.large ? 13 : 11).font(), room);
            if (tile.net)
                t.net = lineOf(heatmap::signedRupees(tile.netAmount), number.size(tile.large ? 12 : 10.5).font(), -1);
            if (tile.share)
                t.share
                    = lineOf(QString::number(tile.sharePct, 'f', 1) + QStringLiteral("% of turnover"), caption, room);
        }
        rows.append(Row {tile.sectorId, name, QRectF(tile.x, tile.y, tile.width, tile.height)});
        m_tiles.append(std::move(t));
    }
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
    const AppTextStyle title = DeskText::title(p).weight(700);
    const AppTextStyle number = DeskText::number(p).weight(600);
    const AppTextStyle caption = DeskText::caption(p);
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        const Tile &t = m_tiles[i];
        const HeatmapMapTile &tile = t.tile;
        const QRectF area(tile.x, tile.y, tile.width, tile.height);
        const QColor fg = tile.dark ? QColor(Qt::white) : p.text;
        const QColor fg2 = faded(fg, 0.82);
        QColor fill = tile.colour;
        if (isPressed(int(i)))
            fill = p.pressed;
        else if (isHovered(int(i)) || showsFocus(int(i)))
            fill = tinted(tile.colour, faded(fg, 0.12));
        painter.setPen(showsFocus(int(i)) ? QPen(focusRing(), 1) : QPen(Qt::NoPen));
        painter.setBrush(fill);
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        if (!tile.label)
            continue;
        const QRectF inner = area.adjusted(8, 6, -8, -6);
        painter.save();
        painter.setClipRect(inner);
        const AppTextStyle labelStyle = title.size(tile.large ? 13 : 11);
        const QFont labelFont = labelStyle.font();
        const double labelBox = lineBox(labelStyle);
        draw(painter, labelFont, fg, {inner.x(), glyphTop(labelFont, inner.y(), labelBox)}, t.label);
        if (tile.net) {
            const AppTextStyle netStyle = number.size(tile.large ? 12 : 10.5);
            const QFont netFont = netStyle.font();
            draw(painter, netFont, fg2, {inner.x(), glyphTop(netFont, inner.y() + labelBox, lineBox(netStyle))}, t.net);
        }
        if (tile.share) {
            const QFont shareFont = caption.font();
            const double box = lineBox(caption);
            draw(painter, shareFont, fg2, {inner.x(), glyphTop(shareFont, inner.bottom() - box, box)}, t.share);
        }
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
    update();
    Q_EMIT scaleChanged();
}

QList<HeatmapCanvas::Row> HeatmapBarsCanvas::readRows(const GadgetListModel &model)
{
    const DeskPalette &p = palette();
    const QFont label = DeskText::label(p).size(12).weight(500).font();
    const QFont number = DeskText::number(p).size(12).weight(500).font();
    m_bars.clear();
    QList<Row> rows;
    for (int i = 0; i < model.count(); ++i) {
        const SectorBrokerAggregation sector = model.get(i).value<SectorBrokerAggregation>();
        const QString name = written(sector.sectorName);
        const double net = sector.netAmount();
        m_bars.append(Bar {net, lineOf(name, label, 112), lineOf(heatmap::signedRupees(net), number, -1)});
        rows.append(Row {sector.sectorId, name, QRectF(0, i * rowHeight, width(), rowHeight)});
    }
    return rows;
}

void HeatmapBarsCanvas::paintRows(QPainter &painter, const DeskPalette &p)
{
    const AppTextStyle labelStyle = DeskText::label(p).size(12).weight(500);
    const AppTextStyle numberStyle = DeskText::number(p).size(12).weight(500);
    const QFont label = labelStyle.font();
    const QFont number = numberStyle.font();
    const double w = width();
    const double areaWidth = std::max(0.0, w - 124 - 98);
    const double half = areaWidth / 2;
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars[i];
        const double top = double(i) * rowHeight;
        const QColor tone = bar.net > 0 ? p.gain : bar.net < 0 ? p.loss : p.neutral;
        if (isPressed(int(i)) || isHovered(int(i)) || showsFocus(int(i))) {
            painter.setPen(showsFocus(int(i)) ? QPen(focusRing(), 1) : QPen(Qt::NoPen));
            painter.setBrush(isPressed(int(i)) ? p.pressed : p.hover);
            painter.drawRect(QRectF(0.5, top + 0.5, w - 1, rowHeight - 1));
        }
        const double nameBox = lineBox(labelStyle);
        draw(painter, label, p.text, {4, glyphTop(label, top + (rowHeight - nameBox) / 2, nameBox)}, bar.name);

        painter.setPen(Qt::NoPen);
        painter.setBrush(p.borderStrong);
        painter.drawRect(QRectF(124 + half, top + 2, 1, rowHeight - 4));
        const double length = heatmap::barLength(bar.net, m_scale, half);
        painter.setBrush(tone);
        painter.drawRoundedRect(
            QRectF(124 + (bar.net >= 0 ? half : half - length), top + 7, length, rowHeight - 14), 2, 2);

        const double figureBox = lineBox(numberStyle);
        const double figureX = w - 4 - bar.figure.size().width();
        draw(painter, number, tone, {figureX, glyphTop(number, top + (rowHeight - figureBox) / 2, figureBox)},
            bar.figure);
    }
}

} // namespace tessaron

#include "moc_heatmapcanvas.cpp"
