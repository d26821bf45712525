#pragma once

#include "core/platform/enginehost.h"
#include "core/platform/localbinarymessenger.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace tessaron::test {

// What the host program hands the application module: an engine, its window
// (offscreen here) and the application's end of the window channel.
class OffscreenEngineHost final : public EngineHost {
public:
    OffscreenEngineHost()
    {
        m_hostEnd.pairWith(m_applicationEnd);
        m_window.resize(1280, 720);
    }
    QQmlEngine &qmlEngine() override { return m_engine; }
    QQuickWindow &window() override { return m_window; }
    BinaryMessenger &messenger() override { return m_applicationEnd; }

private:
    // Destroyed in reverse: the window with the application's items, the
    // engine, then the channel's two ends.
    LocalBinaryMessenger m_hostEnd;
    LocalBinaryMessenger m_applicationEnd;
    QQmlEngine m_engine;
    QQuickWindow m_window;
};

} // namespace tessaron::test
