#include "features/chart/chartrectfill.h"

#include <QPainter>

namespace tessaron {

namespace {

// Kept pairs beyond this are dropped at once: a chart uses a few dozen.
constexpr qsizetype MostComposed = 4096;

} // namespace

QRgb ChartRectFill::over(QRgb under, const QColor &colour)
{
    const std::pair key {quint64(colour.rgba64()), under};
    if (const auto found = m_composed.constFind(key); found != m_composed.constEnd())
        return *found;
    if (m_composed.size() >= MostComposed)
        m_composed.clear();
    *reinterpret_cast<QRgb *>(m_pixel.scanLine(0)) = under;
    {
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
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Neighbouring pixels mostly hold the same value.
    QRgb under = reinterpret_cast<const QRgb *>(bits + area.top() * stride)[area.left()];
    QRgb composed = over(under, colour);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] != under) {
                under = line[x];
                composed = over(under, colour);
            }
            line[x] = composed;
        }
    }
}

} // namespace tessaron
