/*
 * Captures the source item into an image and paints a moving gradient through that image's
 * opacity. Changes to the source go through refreshMask(), which grabs asynchronously and replaces
 * the mask when the grab is ready; until then paint() keeps using the previous one. Colours and
 * progress only trigger a repaint, never a new capture.
 */
#include "kits/interface/shimmersweep.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickItemGrabResult>
#include <QTimer>

namespace tessaron {

ShimmerSweep::ShimmerSweep(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ShimmerSweep::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    // Without this, the former source's size changes would still trigger captures.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &QQuickItem::widthChanged, this, &ShimmerSweep::refreshMask);
        connect(m_source, &QQuickItem::heightChanged, this, &ShimmerSweep::refreshMask);
        connect(m_source, &QQuickItem::childrenChanged, this, &ShimmerSweep::refreshMask);
    }
    Q_EMIT sourceChanged();
    refreshMask();
}

void ShimmerSweep::setBaseColor(const QColor &colour)
{
    if (m_base == colour)
        return;
    m_base = colour;
    Q_EMIT baseColorChanged();
    update();
}

void ShimmerSweep::setHighlightColor(const QColor &colour)
{
    if (m_highlight == colour)
        return;
    m_highlight = colour;
    Q_EMIT highlightColorChanged();
    update();
}

void ShimmerSweep::setProgress(double progress)
{
    if (qFuzzyCompare(m_progress, progress))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

void ShimmerSweep::refreshMask()
{
    // Several changes in one turn of the event loop (a layout settling) make
    // one capture.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // The flag drops before the checks below, so a refresh that ends early does not block later
    // ones.
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        if (!m_source || !m_source->window() || m_source->width() <= 0 || m_source->height() <= 0)
            return;
        // The member keeps the result alive until its image is ready, and identifies the newest
        // capture.
        m_grab = m_source->grabToImage();
        if (!m_grab)
            return;
        // The lambda holds a raw pointer for comparison only; a shared one, stored in the result's
        // own connection, would keep the result alive.
        connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, grab = m_grab.data()] {
            if (!m_grab || grab != m_grab.data())
                return; // a newer capture is on its way
            m_mask = m_grab->image();
            m_grab.reset();
            Q_EMIT maskChanged();
            update();
        });
    });
}

void ShimmerSweep::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    // The window is null when the item leaves a scene; only entering one asks for a capture.
    if (change == ItemSceneChange && data.window)
        refreshMask();
}

void ShimmerSweep::paint(QPainter *painter)
{
    if (!m_mask.isNull())
        paintSweep(*painter, m_mask, size(), m_base, m_highlight, m_progress);
}

void ShimmerSweep::paintSweep(QPainter &painter, const QImage &mask, const QSizeF &size, const QColor &base,
    const QColor &highlight, double progress)
{
    const QRectF bounds(QPointF(0, 0), size);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(bounds, mask);

    // The band slides from one width left of the box to one width right of
    // it, slightly tilted (from the top left towards the middle of the right
    // edge); elsewhere the base colour.
    const double shift = size.width() * (2 * progress - 1);
    // For a width of 100, the gradient starts at x = -100, 0 and 100 for progress 0, 0.5 and 1.
    QLinearGradient band(QPointF(shift, 0), QPointF(shift + size.width(), size.height() / 2));
    band.setColorAt(0.0, base);
    band.setColorAt(0.35, base);
    band.setColorAt(0.5, highlight);
    band.setColorAt(0.65, base);
    band.setColorAt(1.0, base);
    // SourceIn replaces colours but scales by the opacity already there, so the mask must be drawn
    // first. Anything painted earlier within the bounds would be recoloured too.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(bounds, band);
    painter.restore();
}

} // namespace tessaron

#include "moc_shimmersweep.cpp"
