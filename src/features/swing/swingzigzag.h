#pragma once

class QLineF;
class QPainter;

namespace tessaron {

// Draws the legs of a zigzag, joined end to end left to right, with the
// painter's pen, the pixels of one `drawLines` of them all.
//
// One stroke of every leg is costly to rasterise: Qt's rasteriser works in
// bands of a few dozen rows and walks the whole outline for each, again
// when a band overflows, and a zigzag spans the chart's height. Each leg is
// drawn alone where no other leg reaches (where only its pixels are), and
// each joint, where two legs overlap and must blend once, into a small image
// of its columns laid over. Legs that do not run left to right, or that are
// too short to leave columns of their own, are drawn in one stroke.
void drawSwingZigzag(QPainter &painter, const QLineF *legs, int count);

} // namespace tessaron
