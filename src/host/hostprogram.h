#pragma once

#include <QString>

namespace tessaron {

// The host program from entry to exit: prepares the process, describes the
// engine project ("data" beside the executable), creates the host window and
// runs the event loop until the window is closed. Returns the exit code: 0
// after a normal close, 1 when the window, the engine or the application
// module could not be started (no event loop runs then).
//
// Uses the running QGuiApplication if there is one, else makes its own.
class HostProgram {
public:
    // baseDirectory: where "data" is looked for; empty means the executable's folder.
    HostProgram(int &argc, char **argv, QString baseDirectory = {});

    int run();

    // When set, the first rendered frame prints its wall-clock time to
    // standard error (start-up measurement).
    static constexpr auto StartupTraceVariable = "TESSARON_STARTUP_TRACE";

private:
    int &m_argc;
    char **m_argv;
    QString m_baseDirectory;
};

} // namespace tessaron
