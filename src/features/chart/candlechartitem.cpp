/*
 * Draws a candlestick chart as a Qt Quick item and turns taps, long presses, pinches and the wheel
 * into moves of its view state. Changes to the series, view, font, colours or overlay call
 * invalidate(), which schedules updatePolish(). That builds the next frame, compares it with the
 * last and repaints the child layers that differ; the layers read the frame back through the
 * chart. While a drag resizes the item, one picture of the last drawing is stretched in place of
 * the layers, until the next polish brings them back.
 */
#include "features/chart/candlechartitem.h"

#include "features/chart/candlechartnotifier.h"
#include "features/chart/candlechartoverlay.h"
#include "features/chart/chartrectfill.h"
#include "kits/desk/deskaccessible.h"
#include "kits/desk/deskformat.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// A wheel notch moves the view by this many pixels when scrolled sideways.
constexpr double WheelPanPerNotch = 40;

// The shapes into an image of device pixels, `ratio` of them to a point, the
// pixels the painter would fill (it rounds each edge).
void paintShapes(QImage &image, ChartRectFill &filler, const CandleChartFrame &frame, qreal ratio)
{
    // The edges are rounded, not the width, so that neighbours sharing an edge still meet. At a
    // ratio of 1.5, a shape from 1 to 2 fills pixels 2 to 3 and one from 2 to 3 fills 3 to 5, with
    // no gap or overlap.
    const QTransform toPixels = QTransform::fromScale(ratio, ratio);
    for (const CandleChartShape &shape : frame.shapes) {
        const QRectF r = toPixels.mapRect(shape.rect);
        const int left = qRound(r.left());
        const int top = qRound(r.top());
        filler.fill(image, QRect(left, top, qRound(r.right()) - left, qRound(r.bottom()) - top), shape.colour);
    }
}

// The overlay's drawing behind the candles, in points.
void paintBehind(QPainter *painter, const CandleChartItem &chart)
{
    // Used by the layer and by stretch() alike, so the stretched picture shows what the layer
    // showed. The clip keeps the overlay inside the price area.
    const CandleChartFrame &frame = chart.frame();
    if (frame.isEmpty() || !chart.overlay())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(frame.geometry().priceRect());
    chart.overlay()->paintBehind(painter, frame.geometry());
}

// The texts, the overlay's drawing above the candles, the crosshair and the
// read-out, in points.
void paintTexts(QPainter *painter, const CandleChartItem &chart)
{
    const CandleChartFrame &frame = chart.frame();
    if (frame.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (chart.overlay()) {
        // The overlay may change the pen, font or clip. Without the restore, the labels outside
        // the price area would be cut off by its clip.
        painter->save();
        painter->setClipRect(frame.geometry().priceRect());
        chart.overlay()->paintAbove(painter, frame.geometry());
        painter->restore();
    }
    const QFont font = chart.font();
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    for (const CandleChartLabel &label : frame.labels) {
        painter->setPen(label.colour);
        // drawText() takes the baseline, while a label stores its top: a top of 20 with an ascent
        // of 9 is drawn at 29.
        painter->drawText(label.topLeft + QPointF(0, metrics.ascent()), label.text);
    }
    if (!frame.selection)
        return;
    const CandleChartSelection &selection = *frame.selection;
    // The crosshair is made of filled strips one point wide and centred on the selection: x = 50
    // fills 49.5 to 50.5.
    for (const auto &[from, to] : candleChartDashes(selection.top, selection.bottom))
        painter->fillRect(QRectF(selection.x - 0.5, from, 1, to - from), selection.lineColour);
    for (const auto &[from, to] : candleChartDashes(0, selection.plotWidth))
        painter->fillRect(QRectF(from, selection.y - 0.5, to - from, 1), selection.lineColour);

    // Painted after the crosshair, so the box covers the lines that pass beneath it.
    QPainterPath box;
    box.addRoundedRect(selection.box, 6, 6);
    painter->fillPath(box, selection.boxColour);
    painter->setPen(QPen(selection.boxBorder, 0.5));
    painter->drawPath(box);
    // Must stay the same weight as the semi-bold font updatePolish() measures with, or the lines
    // would no longer fit the box laid out for them.
    QFont semiBold = font;
    semiBold.setWeight(QFont::DemiBold);
    painter->setFont(semiBold);
    const double ascent = QFontMetricsF(semiBold).ascent();
    for (const CandleChartLabel &line : selection.lines) {
        painter->setPen(line.colour);
        painter->drawText(line.topLeft + QPointF(0, ascent), line.text);
    }
}

// The shapes of the frame as rectangle nodes, reused between frames so that a
// live tick touches only the nodes of the bar it changed.
class CandleShapes : public QQuickItem {
public:
    // Without ItemHasContents the scene graph does not call updatePaintNode().
    explicit CandleShapes(CandleChartItem *chart) : QQuickItem(chart), m_chart(chart) { setFlag(ItemHasContents); }

protected:
    // With a threaded render loop this runs on the render thread while the GUI thread waits, so
    // the chart's frame can be read without a lock. Do not keep references to it past the call.
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        // The software renderer tracks each node's dirty region, which costs
        // far more than painting the rectangles into one image.
        if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            return paintedNode(old);
        QSGNode *root = old ? old : new QSGNode;
        QSGNode *child = root->firstChild();
        // Nodes are matched to shapes by position: the first shape takes the first node, and
        // missing nodes are appended. The cast holds because the children of this root are
        // rectangle nodes made here.
        for (const CandleChartShape &shape : m_chart->frame().shapes) {
            QSGRectangleNode *node = nullptr;
            if (child) {
                node = static_cast<QSGRectangleNode *>(child);
                child = child->nextSibling();
            } else {
                node = window()->createRectangleNode();
                root->appendChildNode(node);
            }
            // Setting a value marks the node for redrawing, so equal ones are skipped.
            if (node->rect() != shape.rect)
                node->setRect(shape.rect);
            if (node->color() != shape.colour)
                node->setColor(shape.colour);
        }
        // Nodes left over from a longer frame are removed: with 5 nodes and 3 shapes, the last two
        // go. The next sibling is fetched before the delete, as it cannot be read from the node
        // afterwards.
        while (child) {
            QSGNode *next = child->nextSibling();
            root->removeChildNode(child);
            delete child;
            child = next;
        }
        return root;
    }

private:
    // The whole image is painted again on each call, but the node is kept and given a new texture.
    QSGNode *paintedNode(QSGNode *old)
    {
        auto *node = static_cast<QSGImageNode *>(old);
        if (!node) {
            node = window()->createImageNode();
            // The node then deletes its texture when it is replaced or when the node itself goes;
            // without this, each repaint would leak one.
            node->setOwnsTexture(true);
        }
        const qreal ratio = window()->effectiveDevicePixelRatio();
        // At least one pixel each way, as an item with no size would give a null image that cannot
        // be painted or made into a texture.
        QImage image((size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        paintShapes(image, m_fill, m_chart->frame(), ratio);
        image.setDevicePixelRatio(ratio);
        node->setTexture(window()->createTextureFromImage(image));
        node->setRect(QRectF(QPointF(0, 0), size()));
        return node;
    }

    CandleChartItem *m_chart;
    ChartRectFill m_fill;
};

// The overlay's drawing behind the candles.
class CandleBehind : public QQuickPaintedItem {
public:
    explicit CandleBehind(CandleChartItem *chart) : QQuickPaintedItem(chart), m_chart(chart) { setAntialiasing(true); }

    void paint(QPainter *painter) override { paintBehind(painter, *m_chart); }

private:
    CandleChartItem *m_chart;
};

// The texts, the overlay's drawing above the candles, the crosshair and the
// read-out.
class CandleTexts : public QQuickPaintedItem {
public:
    explicit CandleTexts(CandleChartItem *chart) : QQuickPaintedItem(chart), m_chart(chart) { setAntialiasing(true); }

    void paint(QPainter *painter) override { paintTexts(painter, *m_chart); }

private:
    CandleChartItem *m_chart;
};

// A label that names no known timeframe counts as not intraday.
bool isIntradayLabel(const QString &label)
{
    const auto timeframe = candleTimeframeOfLabel(label);
    return timeframe && isIntraday(*timeframe);
}

} // namespace

// What the chart last drew, as one image stretched over it while a drag
// resizes it: nothing is laid out or drawn again, and the software renderer
// blends one image where it blended every layer.
class CandleStretch : public QQuickItem {
public:
    // Starts hidden. Its visibility doubles as the chart's record of being stretched, which
    // stretch(), unstretch() and setResizing() test.
    explicit CandleStretch(QQuickItem *parent) : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        setVisible(false);
    }

    void show(QImage image)
    {
        // m_fresh has the image uploaded once. The later steps of the drag only change the node's
        // rectangle.
        m_image = std::move(image);
        m_fresh = true;
        setVisible(true);
        update();
    }
    void hide()
    {
        setVisible(false);
        // Lets go of the image as well: for a null one updatePaintNode() deletes the node and,
        // with it, the texture it owns.
        m_image = QImage();
        update();
    }

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override
    {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        update();
    }

    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = static_cast<QSGImageNode *>(old);
        if (m_image.isNull()) {
            delete node;
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
        }
        if (m_fresh) {
            node->setTexture(window()->createTextureFromImage(m_image));
            m_fresh = false;
        }
        node->setRect(boundingRect());
        return node;
    }

private:
    QImage m_image;
    bool m_fresh = false;
};

// Members are created in the order the class declares them, and siblings of equal z stack in the
// order they are added, so that declaration order decides which layer covers which.
CandleChartItem::CandleChartItem(QQuickItem *parent)
    : QQuickItem(parent),
      m_behind(new CandleBehind(this)),
      m_shapes(new CandleShapes(this)),
      m_texts(new CandleTexts(this)),
      m_stretch(new CandleStretch(this))
{
    m_font.setPixelSize(10);
    m_font.setWeight(QFont::Medium);
    // Nothing to paint here until an overlay is set.
    m_behind->setVisible(false);
}

CandleChartItem::~CandleChartItem() = default;

CandleChartNotifier *CandleChartItem::notifier() const
{
    return m_notifier;
}

CandleChartOverlay *CandleChartItem::overlay() const
{
    return m_overlay;
}

void CandleChartItem::setNotifier(CandleChartNotifier *notifier)
{
    if (notifier == m_notifier)
        return;
    // The old connection goes first, or a notifier no longer shown would still feed the chart.
    disconnect(m_notifierConnection);
    m_notifier = notifier;
    if (notifier)
        m_notifierConnection = connect(notifier, &StateNotifier::stateChanged, this, &CandleChartItem::readNotifier);
    emit notifierChanged();
    // Read at once, so the chart shows what the notifier already holds without waiting for its
    // next change.
    readNotifier();
}

void CandleChartItem::readNotifier()
{
    if (!m_notifier) {
        // Losing the notifier empties the chart.
        applySeries(CandleSeries {}, false);
        return;
    }
    const CandleSeries &series = m_notifier->series();
    // Runs on every stateChanged, also when the candles did not change; applySeries() drops an
    // equal series.
    applySeries(series, isIntradayLabel(series.label()));
}

void CandleChartItem::setOverlay(CandleChartOverlay *overlay)
{
    if (overlay == m_overlay)
        return;
    disconnect(m_overlayConnection);
    m_overlay = overlay;
    if (overlay)
        m_overlayConnection = connect(overlay, &CandleChartOverlay::changed, this, [this] {
            // The two layers are updated by hand because updatePolish() compares frames, and the
            // overlay's own drawing is not part of one. A change that moves no label or scale
            // would otherwise stay unseen.
            invalidate();
            m_behind->update();
            m_texts->update();
        });
    m_behind->setVisible(overlay != nullptr);
    emit overlayChanged();
    invalidate();
}

void CandleChartItem::setInitialVisible(int count)
{
    if (count == m_initialVisible)
        return;
    m_initialVisible = count;
    // A fresh view state, so the zoom, the scroll position and the selection start over. It has to
    // be told the width again, which otherwise arrives only when the item is resized.
    m_view = CandleChartViewState(m_series, count);
    m_view.setChartWidth(width());
    emit initialVisibleChanged();
    viewMoved(true);
}

void CandleChartItem::componentComplete()
{
    QQuickItem::componentComplete();
    updateAccessibleName();
}

void CandleChartItem::updateAccessibleName()
{
    // An empty series has no last candle, and the accessible name is then made without a price.
    const std::optional<Candle> last = m_series.last();
    const QString subject = m_series.symbol() + QStringLiteral(" candles, ") + m_series.label();
    setDeskAccessible(
        *this, QAccessible::Chart, DeskFormat::chartName(subject, last ? std::optional(last->close) : std::nullopt));
}

void CandleChartItem::setSeries(const CandleSeries &series, bool intraday)
{
    applySeries(series, intraday);
}

void CandleChartItem::applySeries(CandleSeries series, bool intraday)
{
    if (series == m_series && intraday == m_intraday)
        return;
    // Worked out before the old series is overwritten. The first candles, another symbol or
    // another label count as a replacement; a live tick or a new bar of the same series does not,
    // nor does a series becoming empty.
    const bool replaced = series.isNotEmpty()
        && (m_series.isEmpty() || series.symbol() != m_series.symbol() || series.label() != m_series.label());
    m_series = std::move(series);
    m_intraday = intraday;
    m_hasVolume = m_series.hasVolume();
    // The view follows the series before the signals go out, so a handler reads a window that
    // matches the new candles.
    m_view.updateSeries(m_series);
    updateAccessibleName();
    emit seriesChanged();
    emit viewChanged();
    if (replaced)
        emit seriesReplaced();
    invalidate();
}

void CandleChartItem::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    // A new font can leave the labels' texts and places equal, and the frame comparison would then
    // skip the repaint. The flag forces it.
    m_textsStale = true;
    emit fontChanged();
    invalidate();
}

void CandleChartItem::setResizing(bool resizing)
{
    if (resizing == m_resizing)
        return;
    m_resizing = resizing;
    emit resizingChanged();
    // Made as the drag starts, so its first step only stretches.
    if (resizing && !m_drawnSize.isEmpty() && m_drawnSize == size())
        stretch();
    // The exact drawing at the size the drag rests at.
    if (!resizing && (m_stretch->isVisible() || m_drawnSize != size()))
        invalidate();
}

// Shared by the colour setters, which have one change signal between them. Colours are part of the
// frame, so the polish finds the shapes and labels that changed.
void CandleChartItem::setColour(QColor &field, const QColor &colour)
{
    if (field == colour)
        return;
    field = colour;
    emit coloursChanged();
    invalidate();
}

// The gestures end here with the view state's answer to whether anything moved. A pan that is
// already at the edge returns false and costs no new frame.
void CandleChartItem::viewMoved(bool changed)
{
    if (!changed)
        return;
    emit viewChanged();
    invalidate();
}

void CandleChartItem::invalidate()
{
    // Only asks for a polish: several changes before the next frame are handled by one
    // updatePolish().
    polish();
}

bool CandleChartItem::blankChart() const
{
    // Asks for the layout afresh instead of looking at m_frame, which still describes the previous
    // size until the polish has run.
    return !CandleChartLayout::make(width(), height(), m_view.window().count, m_hasVolume);
}

void CandleChartItem::tapAt(double x)
{
    viewMoved(m_view.toggleSelectionAt(x, width()));
}

void CandleChartItem::longPressStart(double x)
{
    m_view.longPressStart();
    emit selectionClick();
    // Sent even if the finger's first position selects nothing new, because the long press itself
    // is part of the view's state.
    emit viewChanged();
    longPressMove(x);
}

void CandleChartItem::longPressMove(double x)
{
    // The view state does not know the overlay, so it is handed this test for marked bars. Its
    // answer keeps the haptic click apart from the change: each is acted on separately.
    const auto isMarked = [this](int index) { return m_overlay && m_overlay->isMarked(index); };
    const CandleChartViewState::SelectionMove move = m_view.updateSelection(x, width(), isMarked);
    if (move.haptic)
        emit selectionClick();
    viewMoved(move.changed);
}

void CandleChartItem::longPressEnd()
{
    // An end without a running press, such as a cancelled gesture, sends no signal.
    if (!m_view.isLongPressing())
        return;
    m_view.longPressEnd();
    emit viewChanged();
}

void CandleChartItem::scaleStart()
{
    m_view.scaleStart();
}

void CandleChartItem::scaleUpdate(int pointers, double scale, double focalX, double deltaX)
{
    viewMoved(m_view.scaleUpdate(pointers, scale, focalX, deltaX));
}

void CandleChartItem::scaleEnd()
{
    m_view.scaleEnd();
}

void CandleChartItem::wheelAt(double x, double angleDeltaX, double angleDeltaY)
{
    // The wheel would move the bars under the finger that is selecting one.
    if (m_view.isLongPressing())
        return;
    // The larger direction wins, and a tie zooms. Qt reports 120 for a notch, so 120 zooms by
    // ZoomStep, 60 by its square root and -120 by its inverse, and small touchpad steps add up to
    // the same zoom as whole notches.
    if (std::abs(angleDeltaY) >= std::abs(angleDeltaX)) {
        if (angleDeltaY != 0)
            viewMoved(m_view.zoomAround(std::pow(CandleChartViewState::ZoomStep, angleDeltaY / 120), x));
        return;
    }
    // A one-finger drag with a scale of 1, which pans: 120 moves the view by 40 pixels and 60 by
    // 20.
    viewMoved(m_view.scaleUpdate(1, 1, x, angleDeltaX / 120 * WheelPanPerNotch));
}

void CandleChartItem::zoomIn()
{
    // The click answers the button, also at the limit where the zoom itself changes nothing.
    emit selectionClick();
    viewMoved(m_view.zoomIn());
}

void CandleChartItem::zoomOut()
{
    emit selectionClick();
    viewMoved(m_view.zoomOut());
}

void CandleChartItem::fitAll()
{
    emit selectionClick();
    m_view.fitAll();
    // fitAll() does not report whether it moved, so a change is assumed; the frame comparison then
    // spares the layers if nothing differs.
    viewMoved(true);
}

void CandleChartItem::resetZoom()
{
    emit selectionClick();
    m_view.resetZoom();
    viewMoved(true);
}

void CandleChartItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move without a change of size needs no new layout.
    if (newGeometry.size() == oldGeometry.size())
        return;
    // The view (its window of bars, zoom and plot) follows the width alone;
    // whether there is room to draw follows both.
    if (newGeometry.width() != oldGeometry.width())
        m_view.setChartWidth(newGeometry.width());
    emit viewChanged();
    m_stretch->setSize(newGeometry.size());
    // Laying out and drawing the chart again at every step of a drag costs
    // more than a frame has.
    if (m_resizing && !m_drawnSize.isEmpty()) {
        // The first step makes the picture if setResizing() has not. Later steps find it visible
        // and return at once, as the new size was already set above.
        stretch();
        return;
    }
    invalidate();
}

void CandleChartItem::stretch()
{
    if (m_stretch->isVisible())
        return;
    // The layers in one image, in their order.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // Uses the size last drawn, not the current one, because m_frame was laid out for it. A
    // drawing of 300 by 200 at a ratio of 2 gives an image of 600 by 400.
    QImage image((m_drawnSize * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    paintBehind(&painter, *this);
    // Ended before paintShapes() writes to the image directly. The new begin() resets the painter,
    // so the scale has to be set again.
    painter.end();
    ChartRectFill filler;
    paintShapes(image, filler, m_frame, ratio);
    painter.begin(&image);
    painter.scale(ratio, ratio);
    paintTexts(&painter, *this);
    painter.end();
    // Set last: a painter opened on an image that already has a ratio scales by it, and the
    // scale() above would then count twice.
    image.setDevicePixelRatio(ratio);
    m_stretch->show(std::move(image));
    for (QQuickItem *layer : {m_behind, m_shapes, m_texts})
        layer->setVisible(false);
}

void CandleChartItem::unstretch()
{
    if (!m_stretch->isVisible())
        return;
    m_stretch->hide();
    // The layer behind the candles returns only if an overlay uses it, the same rule setOverlay()
    // applies.
    m_behind->setVisible(m_overlay != nullptr);
    m_shapes->setVisible(true);
    m_texts->setVisible(true);
}

// Runs before the next frame is rendered. A live tick during a drag also lands here: the layers
// come back exact at the current size, and the next step of the drag takes a new picture from
// them.
void CandleChartItem::updatePolish()
{
    unstretch();
    const bool resized = m_drawnSize != size();
    if (resized) {
        // The layers are resized here and not in geometryChange(), so that during a drag they and
        // m_drawnSize keep matching the frame they show.
        for (QQuickItem *layer : {m_behind, m_shapes, m_texts})
            layer->setSize(size());
        m_drawnSize = size();
    }

    CandleChartFrameInput input;
    input.candles = &m_series.candles();
    input.window = m_view.window();
    input.hasVolume = m_hasVolume;
    input.intraday = m_intraday;
    input.selected = m_view.selected();
    input.width = width();
    input.height = height();
    const CandleChartColors colours {m_gain, m_loss, m_grid, m_axisText, m_crosshair, m_readout, m_readoutText};
    CandleChartExtras extras;
    if (m_overlay) {
        // The overlay's prices are asked for the visible window alone, so they change as the view
        // is panned or zoomed.
        extras.pinnedPrices = m_overlay->pinnedPrices(input.window.first, input.window.end());
        extras.notesAt = [overlay = m_overlay](int index) { return overlay ? overlay->notesAt(index) : QStringList(); };
    }
    QFont semiBold = m_font;
    semiBold.setWeight(QFont::DemiBold);
    CandleChartFrame next
        = buildCandleChartFrame(input, colours, QFontMetricsF(m_font), QFontMetricsF(semiBold), extras);

    // The comparisons need both frames, so they come before the move that replaces the old one.
    const bool shapesChanged = next.shapes != m_frame.shapes;
    const bool textsChanged = m_textsStale || next.labels != m_frame.labels || next.selection != m_frame.selection;
    m_textsStale = false;
    // The overlay draws from the frame's geometry, so a scroll or a new price scale must repaint
    // it even where the labels stay equal. A change from no layout to one, or back, counts too.
    const bool geometryChanged = next.layout.has_value() != m_frame.layout.has_value()
        || next.firstIndex != m_frame.firstIndex || next.scale.low != m_frame.scale.low
        || next.scale.high != m_frame.scale.high || next.geometry().priceRect() != m_frame.geometry().priceRect();
    m_frame = std::move(next);
    // A resize repaints the shapes even if they are equal, as the software renderer's image has
    // the size of the item.
    if (shapesChanged || resized)
        m_shapes->update();
    if (textsChanged || (m_overlay && geometryChanged))
        m_texts->update();
    if (m_overlay && (geometryChanged || resized))
        m_behind->update();
}

} // namespace tessaron

#include "moc_candlechartitem.cpp"
