#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

// Short vibration patterns of the premium tools. Each impact is a signal, as
// the kit's haptics are: a platform with a vibrator plays it, a desktop has
// nothing listening. The tasks complete once their last impact has sounded:
//   success: light, 80 ms, medium, 90 ms, heavy
//   confirm: medium, 60 ms, light
class PremiumHaptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PremiumHaptics(QObject *parent = nullptr) : QObject(parent) { }

    QCoro::Task<> playSuccess();
    QCoro::Task<> playConfirm();

    Q_INVOKABLE QCoro::QmlTask success() { return playSuccess(); }
    Q_INVOKABLE QCoro::QmlTask confirm() { return playConfirm(); }

Q_SIGNALS:
    void lightImpact();
    void mediumImpact();
    void heavyImpact();
};

} // namespace tessaron
