#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/services/serviceproviders.h"
#include "kits/interface/clipboard.h"
#include "kits/snackbar/snackbarproviders.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class AppSnackBar;
class Clipboard;
class UrlLauncher;

// The number dialled: its digits and "+" signs only, in their order.
QString dialledNumber(const QString &phone);
// A terminal address as opened: "https://" put in front unless it starts
// with "http://" or "https://".
QString terminalAddress(const QString &address);

// What the broker directory does outside itself: dial a broker, open its
// trading terminal in the browser, copy a detail. Failures to launch are
// only logged; the user sees nothing.
class MyBrokersActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MyBrokersActionsWatch")
public:
    MyBrokersActions(UrlLauncher &launcher, Clipboard &clipboard, AppSnackBar &snackBar, QObject *parent = nullptr);

    Q_INVOKABLE void makePhoneCall(const QString &phone);
    Q_INVOKABLE void launchUrl(const QString &address);
    // Copies the value and says "<label> copied to clipboard".
    Q_INVOKABLE void copyDetail(const QString &label, const QString &value);

private:
    UrlLauncher &m_launcher;
    Clipboard &m_clipboard;
    AppSnackBar &m_snackBar;
};

inline const auto myBrokersActionsProvider = construct<MyBrokersActions>("myBrokersActionsProvider",
    ProviderLifetime::AutoDispose, urlLauncherProvider, clipboardProvider, appSnackBarProvider);

// QML: MyBrokersActionsWatch { id: actions } gives actions.value.
class MyBrokersActionsWatch : public ProviderWatchOf<MyBrokersActions> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MyBrokersActions *value READ value NOTIFY valueChanged)
public:
    explicit MyBrokersActionsWatch(QObject *parent = nullptr) : ProviderWatchOf(myBrokersActionsProvider, parent) { }
};

} // namespace tessaron
