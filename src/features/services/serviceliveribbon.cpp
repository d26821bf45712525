/*
 * Paints a corner ribbon in two passes, a gradient band and then a rotated word, both placed in
 * proportion to the item's shorter side; the font size is set separately and asks for a repaint.
 */
#include "features/services/serviceliveribbon.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace tessaron {

QPainterPath serviceLiveRibbonBand(double s)
{
    QPainterPath band;
    band.moveTo(0.46 * s, 0);
    band.lineTo(0.98 * s, 0);
    band.lineTo(0, 0.98 * s);
    band.lineTo(0, 0.46 * s);
    band.closeSubpath();
    return band;
}

ServiceLiveRibbon::ServiceLiveRibbon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void ServiceLiveRibbon::setFontSize(double size)
{
    if (qFuzzyCompare(size, m_fontSize))
        return;
    m_fontSize = size;
    Q_EMIT fontSizeChanged();
    update();
}

void ServiceLiveRibbon::paint(QPainter *painter)
{
    const double s = std::min(width(), height());
    if (s <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, s, s);
    fill.setColorAt(0, QColor(0xFF00C853));
    fill.setColorAt(1, QColor(0xFF00E676));
    painter->fillPath(serviceLiveRibbonBand(s), fill);

    QFont font = painter->font();
    // QFont needs a pixel size above zero, so a font size that rounds to 0 or less becomes 1.
    font.setPixelSize(std::max(1, qRound(m_fontSize)));
    font.setWeight(QFont::ExtraBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QString text = QStringLiteral("LIVE");
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.boundingRect(text);
    painter->save();
    // The band lies between the diagonals x + y = 0.46 s and x + y = 0.98 s. Halfway is 0.72 s, so
    // its middle is (0.36 s, 0.36 s); with the origin there, the text rectangle can be centred on
    // zero.
    painter->translate(0.36 * s, 0.36 * s);
    painter->rotate(-45);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(
        QRectF(-box.width() / 2, -metrics.height() / 2, box.width(), metrics.height()), Qt::AlignCenter, text);
    painter->restore();
}

} // namespace tessaron

#include "moc_serviceliveribbon.cpp"
