#include "host/processsetup.h"

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <objbase.h>

#include <cstdio>
#include <io.h>
#include <iostream>
#endif

namespace tessaron {

#ifdef Q_OS_WIN
namespace {

void OpenNewConsole()
{
    if (!AllocConsole())
        return;
    FILE *unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    // Qt writes through the C runtime's streams, reopened above; it keeps no
    // streams of its own to re-synchronise.
}

} // namespace
#endif

void PrepareConsole()
{
#ifdef Q_OS_WIN
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        OpenNewConsole();
#endif
}

long InitializeCom()
{
#ifdef Q_OS_WIN
    return long(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
#else
    return 0;
#endif
}

void UninitializeCom()
{
#ifdef Q_OS_WIN
    CoUninitialize();
#endif
}

void PrepareWebEngineSandbox(bool runningAsRoot)
{
    if (runningAsRoot && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void PrepareAllocator()
{
#if defined(__GLIBC__)
    // Setting it fixes it: glibc no longer moves it (nor the trim threshold).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace tessaron
