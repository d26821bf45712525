#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)
Q_MOC_INCLUDE("kits/interface/brandedsharecontroller.h")

namespace tessaron {

class BrandedShareController;

// What pages and the share frame ask of branded sharing as a whole.
class BrandedShare : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString defaultLink READ defaultLink CONSTANT)
public:
    static BrandedShare &instance();
    static BrandedShare *create(QQmlEngine *, QJSEngine *);

    // The product's web site: the address a scope shows and encodes unless the
    // page gives another.
    static QString defaultLink();

    // The address as the frame prints it: without "http://" or "https://" and
    // without one trailing slash.
    Q_INVOKABLE static QString displayUrl(const QString &link);

    // "<symbol> — <brand>", the brand standing in for a missing symbol.
    Q_INVOKABLE static QString subject(const QString &symbol, const QString &brandName);

    // The share scope around an item: the nearest one up its parents, or null.
    Q_INVOKABLE static tessaron::BrandedShareController *maybeOf(QQuickItem *item);
    // The same, where a scope must exist (a QML error otherwise).
    Q_INVOKABLE tessaron::BrandedShareController *of(QQuickItem *item);

    // A scope's share failed and the user should hear of it. The application
    // connects this once to its error snack bar.
    Q_INVOKABLE void requestErrorSnackBar(const QString &message) { emit errorSnackBar(message); }

Q_SIGNALS:
    void errorSnackBar(const QString &message);

private:
    BrandedShare() = default;
};

} // namespace tessaron
