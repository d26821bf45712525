#pragma once

namespace tessaron {

// Process preparation before the window exists. Only Windows has anything
// to do here; elsewhere these are no-ops and COM reports success (0).

// Attaches to the parent's console; without one, under a debugger, opens a
// new console with standard output and error on it.
void PrepareConsole();
// Initialises COM for this thread as apartment-threaded; the HRESULT.
long InitializeCom();
void UninitializeCom();

// Chromium will not run its sandbox as root: for root the web engine's
// sandbox is turned off (QTWEBENGINE_DISABLE_SANDBOX), unless that is set
// already; for anyone else nothing changes.
void PrepareWebEngineSandbox(bool runningAsRoot);

// Blocks of 128 KiB and more are mapped on their own and go back to the
// system when freed. glibc otherwise raises that size, up to 32 MB, each time
// such a block is freed: later large blocks (replies, pictures, a closed
// page's tables) then land in the heap, and once freed most of their pages
// stay resident.
// glibc also gives each thread that allocates an arena of its own (up to
// eight per core), and an arena keeps the pages its thread freed: on home the
// worker, loader and network threads held some 10 MB that way. One arena for
// the process, set before any thread starts; the threads' own caches still
// serve small blocks without the arena's lock. A no-op without glibc.
void PrepareAllocator();

} // namespace tessaron
