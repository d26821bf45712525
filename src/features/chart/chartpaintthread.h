#pragma once

#include <functional>

class QPainter;

namespace tessaron {

// Runs `paint`, which draws with `painter`, on a thread of the global pool
// and waits for it; runs it here when no pool thread is free at once, this is
// one, or the painter is not the raster engine's (OpenGL paints on its own
// thread).
//
// Qt's raster engine hands every blend of about a hundred spans or more to
// that pool and waits for it, unless the blend runs on one of the pool's own
// threads. An antialiased stroke of a pixel or two gives hundreds of spans of
// a pixel each, so a chart's strokes wait for the pool dozens of times a
// frame, each time longer on a busy machine, for almost no work. Painted from
// a pool thread they wait once. The painter it uses must not be used
// elsewhere meanwhile; the pixels are the same either way.
void paintOnPoolThread(const QPainter &painter, const std::function<void()> &paint);

} // namespace tessaron
