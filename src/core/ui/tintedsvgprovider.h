#pragma once

#include <QQuickImageProvider>

namespace tessaron {

// Serves SVG icons drawn in one colour: "image://tinted/<rrggbb>/<qrc path>".
// Icons are authored in black; every black fill and stroke takes the colour.
class TintedSvgProvider : public QQuickImageProvider {
public:
    static constexpr auto Name = "tinted";
    TintedSvgProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace tessaron
