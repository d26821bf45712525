#include "offlineguard.h"
#include "scratchconfighome.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

// One application object for every test; windows render offscreen, settings
// stay in a folder of the run's own, and nothing a test opens reaches past
// this machine.
int main(int argc, char **argv)
{
    const tessaron::test::ScratchConfigHome settingsHome;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    tessaron::test::failTestsThatReachOffThisMachine();
    return RUN_ALL_TESTS();
}
