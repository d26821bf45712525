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
    for (const Case &c : cases)
        EXPECT_EQ(openGlDrawsOnCpu(c.alwaysSoftware, c.gpu), c.cpu)
            << c.alwaysSoftware << (c.gpu ? " with" : " without") << " a GPU";
}
