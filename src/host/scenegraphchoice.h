#pragma once

#include <QByteArray>

namespace tessaron {

// Whether OpenGL here would rasterise on the CPU (Mesa's llvmpipe): Mesa is
// told to (LIBGL_ALWAYS_SOFTWARE, given as its value, set to 1, true, yes or
// y), or there is no GPU device to draw with.
bool openGlDrawsOnCpu(const QByteArray &alwaysSoftware, bool hasGpuDevice);

// Picks Qt Quick's own software renderer for the windows to come when OpenGL
// would rasterise on the CPU: such a GL redraws and copies the whole window
// for every frame (and loads a compiler to do it), where the software
// renderer repaints only what changed. Nothing changes when the environment
// names a backend already, or on a platform that does not draw through
// OpenGL. Call before the first window is made.
void chooseSceneGraphBackend();

} // namespace tessaron
