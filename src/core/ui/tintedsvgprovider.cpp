/*
 * Draws an SVG from the resources in one colour for QML's image loader. requestImage splits the id
 * at its first slash into colour and path, rewrites black in the SVG's text, and renders the
 * result onto a transparent image.
 */
#include "core/ui/tintedsvgprovider.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace tessaron {

TintedSvgProvider::TintedSvgProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }

QImage TintedSvgProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QColor colour(QLatin1Char('#') + id.left(slash));
    // The slash stays with the path: "ff0000/icons/a.svg" gives "#ff0000" and ":/icons/a.svg".
    QFile file(QLatin1Char(':') + id.mid(slash));
    if (slash < 0 || !colour.isValid() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    const QByteArray tint = colour.name(QColor::HexRgb).toLatin1();
    // The six-digit form goes first, because "#000" also matches the start of "#000000" and would
    // leave three stray zeros behind.
    svg.replace("#000000", tint).replace("#000", tint).replace("black", tint);

    QSvgRenderer renderer(svg);
    const QSize target = requestedSize.isValid() ? requestedSize : renderer.defaultSize();
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the icon does not paint its background.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    if (size)
        *size = target;
    return image;
}

} // namespace tessaron
