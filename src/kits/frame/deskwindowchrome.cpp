/*
 * Sends window requests to the host over a method channel and turns the host's "openSettings"
 * request into a signal. The fire-and-forget methods go through call(), which swallows exceptions.
 * Host requests are handled here only once listen() has run.
 */
#include "kits/frame/deskwindowchrome.h"

#include "core/base/detached.h"
#include "core/platform/methodchannel.h"

#include <QQmlEngine>

namespace tessaron {

DeskWindowChrome::DeskWindowChrome(BinaryMessenger *messenger, QObject *parent) : QObject(parent)
{
    // Keeps the QML garbage collector from deleting an object whose lifetime belongs to C++.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    if (messenger)
        m_channel = std::make_unique<MethodChannel>(*messenger, QString::fromLatin1(ChannelName));
}

DeskWindowChrome::~DeskWindowChrome() = default;

QCoro::Task<> DeskWindowChrome::call(QString method)
{
    if (!m_channel)
        co_return;
    try {
        // The reply is not looked at: success, error and not implemented alike.
        co_await m_channel->invokeMethod(std::move(method));
    } catch (...) {
    }
}

void DeskWindowChrome::focus()
{
    startDetached(call(QStringLiteral("focus")));
}

void DeskWindowChrome::hideSplash()
{
    if (m_splashHidden)
        return;
    // Set before the send, so a second call returns early even while the first reply is pending. A
    // send that fails is not tried again.
    m_splashHidden = true;
    startDetached(call(QStringLiteral("hideSplash")));
}

void DeskWindowChrome::zoom()
{
    startDetached(call(QStringLiteral("zoom")));
}

void DeskWindowChrome::startDrag()
{
    startDetached(call(QStringLiteral("startDrag")));
}

void DeskWindowChrome::listen()
{
    if (!m_channel)
        return;
    m_channel->setMethodCallHandler([this](const MethodCall &call, const MethodChannel::Reply &reply) {
        // Replied before the signal, so the host's answer does not wait for directly connected
        // slots to finish.
        reply(MethodResult::success());
        if (call.method == QLatin1String("openSettings"))
            Q_EMIT openSettingsRequested();
    });
}

} // namespace tessaron

#include "moc_deskwindowchrome.cpp"
