#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <functional>

// The main of a benchmark that draws: the offscreen window system and, unless
// set otherwise, Qt Quick's software renderer, so its figures mean the same on
// every machine. `prepare` runs once the application exists (fonts, say).
namespace tessaron::bench {

// A 120 Hz display's frame: beside its goal's count, each frame bench counts
// the frames that would miss one ("frames_over_8.3ms").
inline constexpr double DisplayFrameMs = 8.3;
inline constexpr const char *OverDisplayFrame = "frames_over_8.3ms";

inline int runOffscreenBenchmarks(int argc, char **argv, const std::function<void()> &prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tessaron::bench
