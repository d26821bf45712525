#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

struct DeskDestination;

// The resource path of a destination's image in this module (for the tinted
// image provider), or empty for none.
QString deskSidebarImage(const QString &svg);

// What the sidebar's items read of a destination: id, label, icon, heavy
// and image.
QVariantMap deskSidebarDestination(const DeskDestination &destination);

// The first letters of the first two words, upper-cased: "Your account"
// gives "YA".
QString deskInitials(const QString &name);

// The sidebar's fixed groups for QML: the destinations of "Market" and
// "Tools" in navigation order ("My trading" is the Trading Desk's).
class DeskSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList market READ market CONSTANT)
    Q_PROPERTY(QVariantList tools READ tools CONSTANT)
public:
    using QObject::QObject;

    static QVariantList group(const QString &name);
    QVariantList market() const;
    QVariantList tools() const;
};

} // namespace tessaron
