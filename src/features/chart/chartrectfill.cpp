/*
 * Blends a colour into image pixels by looking up each result instead of computing it per pixel. A
 * fill first asks its own list of four recent pairs, then the hash kept between fills; when both
 * miss, QPainter fills a one-pixel scratch image and the outcome is remembered.
 */
#include "features/chart/chartrectfill.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace tessaron {

namespace {

// At this many kept pairs all are dropped: a chart uses a few dozen.
constexpr qsizetype MostComposed = 4096;

} // namespace

QRgb ChartRectFill::over(QRgb under, const QColor &colour)
{
    const std::pair key {quint64(colour.rgba64()), under};
    if (const auto found = m_composed.constFind(key); found != m_composed.constEnd())
        return *found;
    // Dropping all pairs costs only time, as each one is composed again when next asked for.
    if (m_composed.size() >= MostComposed)
        m_composed.clear();
    *reinterpret_cast<QRgb *>(m_pixel.scanLine(0)) = under;
    {
        // The inner scope ends the painter before the scratch pixel is read back.
        QPainter painter(&m_pixel);
        painter.fillRect(QRect(0, 0, 1, 1), colour);
    }
    const QRgb composed = *reinterpret_cast<const QRgb *>(m_pixel.constScanLine(0));
    m_composed.insert(key, composed);
    return composed;
}

void ChartRectFill::fill(QImage &image, const QRect &rect, const QColor &colour)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return;
    // The pixels under one fill hold a few values (clear, a grid line, a
    // wick), mostly the same as their neighbour's.
    std::array<std::pair<QRgb, QRgb>, 4> recent;
    int kept = 0;
    // Looks among the filled slots only. The counter keeps growing and its remainder picks the
    // slot, so a fifth pair overwrites the first.
    const auto composedOver = [&](QRgb under) {
        const auto end = recent.begin() + std::min(kept, int(recent.size()));
        const auto found = std::find_if(recent.begin(), end, [under](const auto &pair) { return pair.first == under; });
        if (found != end)
            return found->second;
        const QRgb composed = over(under, colour);
        recent[kept++ % recent.size()] = {under, composed};
        return composed;
    };
    // Non-const access detaches an image whose data is shared, so the pointer is taken once,
    // before any pixel is read or written.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    QRgb under = reinterpret_cast<const QRgb *>(bits + area.top() * stride)[area.left()];
    QRgb composed = composedOver(under);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        for (int x = area.left(); x <= area.right(); ++x) {
            // The pixel still holds its old value here, so a run of equal pixels needs no lookup
            // after its first.
            if (line[x] != under) {
                under = line[x];
                composed = composedOver(under);
            }
            line[x] = composed;
        }
    }
}

} // namespace tessaron
