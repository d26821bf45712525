#pragma once

#include <QPointF>

class QPainter;
class QPainterPath;

namespace tessaron {

// Dashes from the start point, the last one cut at the end; a line or path of
// zero length draws nothing.
void drawDashedLine(QPainter &painter, QPointF from, QPointF to, double dash = 4, double gap = 4);
// Each contour of the path measured on its own.
void drawDashedPath(QPainter &painter, const QPainterPath &path, double dash, double gap);

} // namespace tessaron
