/*
 * Table-driven checks of two decisions: whether OpenGL ends up drawing on the CPU, and which Qt
 * platform is named and whether it draws through OpenGL. Variable texts, arguments and the GPU
 * flag are passed in as parameters, so no case changes the process environment.
 */
#include "host/scenegraphchoice.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(SceneGraphChoice, OpenGlDrawsOnTheCpuWhenToldOrWithoutAGpu)
{
    struct Case {
        const char *alwaysSoftware; // LIBGL_ALWAYS_SOFTWARE
        bool gpu;
        bool cpu;
    };
    const Case cases[] = {
        {"", true, false}, {"1", true, true}, {"true", true, true}, {" YES ", true, true}, {"y", true, true},
        {"0", true, false}, {"false", true, false}, {"no", true, false},
        {"maybe", true, false}, // Mesa reads anything else as unset
        {"", false, true}, {"0", false, true}, // nothing else to draw with
    };
    // With a GPU only a recognised yes gives true, ignoring case and outer spaces: " YES " does,
    // "maybe" does not. Without one even "0" gives true.
    for (const Case &c : cases)
        EXPECT_EQ(openGlDrawsOnCpu(c.alwaysSoftware, c.gpu), c.cpu)
            << c.alwaysSoftware << (c.gpu ? " with" : " without") << " a GPU";
}

TEST(SceneGraphChoice, ReadsThePlatformAsQtWouldLoadIt)
{
    struct Case {
        QByteArrayList arguments;
        const char *variable; // QT_QPA_PLATFORM
        const char *platform;
        bool drawsThroughOpenGl;
    };
    // Of "wayland-egl;xcb" the first entry counts, " xcb:nomousegrab " loses its spaces and
    // everything from the colon, and of two -platform arguments the last wins.
    const Case cases[] = {
        {{"tessaron"}, "", "", true}, // Qt picks the desktop's own
        {{"tessaron"}, "xcb", "xcb", true}, {{"tessaron"}, " xcb:nomousegrab ", "xcb", true},
        {{"tessaron"}, "wayland-egl;xcb", "wayland-egl", true}, {{"tessaron"}, "offscreen", "offscreen", false},
        {{"tessaron"}, "minimal", "minimal", false},
        {{"tessaron", "-platform", "offscreen"}, "xcb", "offscreen", false}, // the argument wins
        {{"tessaron", "--platform", "xcb"}, "offscreen", "xcb", true},
        {{"tessaron", "-platform", "vnc", "-platform", "wayland"}, "", "wayland", true},
        {{"tessaron", "-platform"}, "offscreen", "offscreen", false}, // no value: the variable holds
        {{"-platform", "offscreen"}, "", "", true}, // the program's name is no option
    };
    for (const Case &c : cases) {
        // The name found here feeds the drawing check below, so a misread name can fail both.
        const QByteArray platform = namedPlatform(c.arguments, c.variable);
        EXPECT_EQ(platform, QByteArray(c.platform)) << c.arguments.join(' ').constData() << " / " << c.variable;
        EXPECT_EQ(platformDrawsThroughOpenGl(platform), c.drawsThroughOpenGl) << platform.constData();
    }
}
