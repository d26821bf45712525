#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <utility>

namespace tessaron {

// Fills rectangles of an image's pixels with colours, one after another: the
// pixels of QPainter::fillRect of each in turn, at a fraction of the cost
// for a chart's many small fills, where the painter spends a blend call on
// each row of each. A pixel's new value depends only on its old one and the
// colour; the painter composes each such pair once, and it is kept.
class ChartRectFill {
public:
    // `image` is Format_ARGB32_Premultiplied; `rect` is clipped to it.
    void fill(QImage &image, const QRect &rect, const QColor &colour);

private:
    QRgb over(QRgb under, const QColor &colour);

    QHash<std::pair<quint64, QRgb>, QRgb> m_composed;
    QImage m_pixel {1, 1, QImage::Format_ARGB32_Premultiplied};
};

} // namespace tessaron
