#include "host/hostprogram.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>

// A program of the graphical subsystem. The parameters are not used: the
// arguments are read again from the process, and the window's first show
// state is its own.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Qt reads its own arguments from the process's command line on Windows.
    static char programName[] = "tessaron";
    char *argv[] = {programName, nullptr};
    int argc = 1;
    return tessaron::HostProgram(argc, argv).run();
}
#else
int main(int argc, char **argv)
{
    return tessaron::HostProgram(argc, argv).run();
}
#endif
