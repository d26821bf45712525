#pragma once

#include <QColor>

namespace tessaron {

// The colour with its own opacity scaled by `opacity` (0..1).
inline QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

} // namespace tessaron
