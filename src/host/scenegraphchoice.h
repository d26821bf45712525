#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace tessaron {

// Whether OpenGL here would rasterise on the CPU (Mesa's llvmpipe): Mesa is
// told to (LIBGL_ALWAYS_SOFTWARE, given as its value, set to 1, true, yes or
// y), or there is no GPU device to draw with.
bool openGlDrawsOnCpu(const QByteArray &alwaysSoftware, bool hasGpuDevice);

// The platform plugin Qt is told to load: a "-platform" argument's, else
// QT_QPA_PLATFORM's (the first of a list, without its options); empty when
// neither names one and Qt picks the desktop's own.
QByteArray namedPlatform(const QByteArrayList &arguments, const QByteArray &platformVariable);

// Whether the platform draws its windows through OpenGL: a desktop's X11 or
// Wayland, which is also what Qt picks when none is named.
bool platformDrawsThroughOpenGl(const QByteArray &platform);

// Picks Qt Quick's own software renderer for the windows to come when OpenGL
// would rasterise on the CPU: such a GL redraws and copies the whole window
// for every frame (and loads a compiler to do it), where the software
// renderer repaints only what changed. Nothing changes when the environment
// names a backend already, or on a platform that does not draw through
// OpenGL. Call before the application object exists, with the program's
// arguments: nothing may then make an OpenGL context, so X11's OpenGL
// integration is not loaded either. Returns whether it picked it.
bool chooseSceneGraphBackend(const QByteArrayList &arguments);

// Where the software renderer was picked, once the application object
// exists: the web engine, loaded later, looks for the shared OpenGL context
// the host prepares for it and would end the process without one. This one is
// never made current (nothing draws with OpenGL), so it loads no driver; the
// engine composes its pages in software.
void provideUnusedSharedContext();

} // namespace tessaron
