#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The device's preferred orientations and system UI mode, asked for by the
// full-screen chart on phones. The desktop has neither and ignores both
// requests; tests record them.
class SystemChrome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SystemChromeWatch")
public:
    using QObject::QObject;
    ~SystemChrome() override;

    // "portraitUp", "portraitDown", "landscapeLeft", "landscapeRight".
    virtual void setPreferredOrientations(const QStringList &orientations);
    // "immersiveSticky" or "edgeToEdge".
    virtual void setSystemUiMode(const QString &mode);

    // System bars hidden (shown briefly on a swipe), then landscape either way.
    Q_INVOKABLE void enterLandscape();
    // Portrait either way, then the bars back edge to edge.
    Q_INVOKABLE void restorePortrait();
};

inline const auto systemChromeProvider = construct<SystemChrome>("systemChromeProvider", ProviderLifetime::KeepAlive);

// QML: SystemChromeWatch { id: chrome } gives chrome.value.
class SystemChromeWatch : public ProviderWatchOf<SystemChrome> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SystemChrome *value READ value NOTIFY valueChanged)
public:
    explicit SystemChromeWatch(QObject *parent = nullptr) : ProviderWatchOf(systemChromeProvider, parent) { }
};

} // namespace tessaron
