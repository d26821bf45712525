#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE("kits/snackbar/appsnackbar.h")
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

class AppSnackBar;

// The snack-bar operations as QML calls them, on the application's one bar:
//   SnackBar.showErrorSnackBar(page, qsTr("Could not open the link."))
// The item stands for the caller's place on screen: an item that is in no
// window (a page already closed) shows nothing. Each message replaces every
// earlier one at once, as SnackBarExtension does.
class SnackBarOperations : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SnackBar)
    QML_SINGLETON
    Q_PROPERTY(tessaron::AppSnackBar *bar READ bar CONSTANT)

public:
    // Without a provider container for the engine there is no bar: nothing is shown.
    static SnackBarOperations *create(QQmlEngine *engine, QJSEngine *);
    explicit SnackBarOperations(std::shared_ptr<AppSnackBar> bar, QObject *parent = nullptr);
    ~SnackBarOperations() override;

    AppSnackBar *bar() const { return m_bar.get(); }

    Q_INVOKABLE void showSnackBar(QQuickItem *context, const QString &message);
    Q_INVOKABLE void showSuccessSnackBar(QQuickItem *context, const QString &message);
    // A message that stays `displayMs` milliseconds instead of the theme's time.
    Q_INVOKABLE void showSnackBar(QQuickItem *context, const QString &message, int displayMs);
    Q_INVOKABLE void showSuccessSnackBar(QQuickItem *context, const QString &message, int displayMs);
    Q_INVOKABLE void showErrorSnackBar(QQuickItem *context, const QString &message);
    Q_INVOKABLE void showWarningSnackBar(QQuickItem *context, const QString &message);

    // The application's look (AppSnackBarTheme::application); the root view
    // installs it once.
    Q_INVOKABLE void installApplicationTheme();

private:
    AppSnackBar *barFor(const QQuickItem *context) const;

    std::shared_ptr<AppSnackBar> m_bar;
};

} // namespace tessaron
