#pragma once

#include "core/platform/methodchannel.h"
#include "host/engineproject.h"
#include "host/engineviewcontroller.h"
#include "host/toplevelwindow.h"

#include <memory>

namespace tessaron {

// The top-level window with the engine inside: on creation it starts the
// engine and its view, registers the plug-ins, installs the window channel
// "tessaron/window", attaches the view and shows the window on the engine's
// first rendered frame. Destroying the window releases the channel, then the
// engine. Every step goes to the native log.
class HostWindow final : public TopLevelWindow {
    Q_OBJECT
public:
    static constexpr auto WindowChannelName = "tessaron/window";

    explicit HostWindow(const EngineProject &project);
    ~HostWindow() override;

    // The running engine (none before creation, after destruction or when
    // it could not be started).
    EngineViewController *controller() const { return m_controller.get(); }

    void RegisterPlugins(EngineViewController &engine);
    // "focus" brings the window forward and answers success with no value;
    // every other method gets the not-implemented reply. Arguments are not read.
    void WindowChannelHandler(const MethodCall &call, const MethodChannel::Reply &reply);

Q_SIGNALS:
    void firstFrameShown();

protected:
    bool OnCreate() override;
    void OnDestroy() override;
#ifdef Q_OS_WIN
    LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
#endif

private:
    EngineProject m_project;
    std::unique_ptr<EngineViewController> m_controller;
    std::unique_ptr<MethodChannel> m_windowChannel;
};

} // namespace tessaron
