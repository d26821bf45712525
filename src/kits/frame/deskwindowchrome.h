#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <memory>

namespace tessaron {

class BinaryMessenger;
class MethodChannel;

// The application's end of the window channel: asks the host program to bring
// the window forward (and the rest, which this host leaves unimplemented) and
// answers the host's requests. No call can fail visibly: a missing channel, a
// not-implemented or error reply, a failure to send all end in silence.
class DeskWindowChrome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window chrome is the application's; read it with DeskWindowChromeWatch")
    // The height of a title-bar strip drawn by the application: 0 here, where
    // the window keeps its native title bar.
    Q_PROPERTY(double titlebarHeight READ titlebarHeight CONSTANT)

public:
    static constexpr auto ChannelName = "tessaron/window";

    // Without a messenger every call completes at once with nothing sent.
    explicit DeskWindowChrome(BinaryMessenger *messenger, QObject *parent = nullptr);
    ~DeskWindowChrome() override;

    double titlebarHeight() const { return 0; }

    // Sends the method and waits for the reply, whatever it is.
    QCoro::Task<> call(QString method);

    // Fire and forget, for QML and the tray.
    Q_INVOKABLE void focus();
    // Sent once per run; later calls send nothing.
    Q_INVOKABLE void hideSplash();
    Q_INVOKABLE void zoom();
    Q_INVOKABLE void startDrag();

    // Answers every request of the host with success; "openSettings" also
    // emits openSettingsRequested. Installing it again changes nothing.
    Q_INVOKABLE void listen();

Q_SIGNALS:
    void openSettingsRequested();

private:
    std::unique_ptr<MethodChannel> m_channel;
    bool m_splashHidden = false;
};

// The one window chrome of the run; the application start-up overrides it with
// one on the host's messenger.
inline const Provider<DeskWindowChrome> deskWindowChromeProvider {"deskWindowChromeProvider",
    [](Ref &) { return std::make_shared<DeskWindowChrome>(nullptr); }, ProviderLifetime::KeepAlive};

// QML: DeskWindowChromeWatch { id: chrome } gives chrome.value.
class DeskWindowChromeWatch : public ProviderWatchOf<DeskWindowChrome> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskWindowChrome *value READ value NOTIFY valueChanged)
public:
    explicit DeskWindowChromeWatch(QObject *parent = nullptr) : ProviderWatchOf(deskWindowChromeProvider, parent) { }
};

} // namespace tessaron
