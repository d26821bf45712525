#pragma once

#include <QRgb>

class QPainter;
class QPainterPath;
class QPointF;

namespace tessaron {

// The colours of one festive kite: its two halves and its tail.
struct KiteColors {
    QRgb left;
    QRgb right;
    QRgb tail;
};

inline constexpr KiteColors RedKite {0xFFE63946, 0xFFB5172B, 0xFFF77F00};
inline constexpr KiteColors BlueKite {0xFF3B82F6, 0xFF1D4ED8, 0xFFE8336D};
inline constexpr KiteColors YellowKite {0xFFFFB703, 0xFFF77F00, 0xFF1FA055};

// One kite with its lower tip (where string and tail are tied) at position,
// turned by rotation (radians, clockwise), its units multiplied by scale; the
// tail's wave follows tailPhase in [0, 1). Draws nothing at an opacity or a
// scale of 0 or less; leaves the painter's state as it found it.
void paintKite(QPainter &painter, const QPointF &position, const KiteColors &colors, double rotation, double scale,
    double tailPhase, double opacity = 1.0);

// The tail as an open polyline from the origin down to y = length; phases 0
// and 1 give the same path.
QPainterPath kiteTailPath(double phase, double length);

// The kite diamond in its own units, the lower tip at the origin and the nose
// at (0, -66); built once and shared by every kite and the festive logo.
const QPainterPath &kiteLeftHalf();
const QPainterPath &kiteRightHalf();
const QPainterPath &kiteSpars();

} // namespace tessaron
