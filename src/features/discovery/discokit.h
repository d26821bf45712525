#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;

// QML's DiscoKit: column fitting and the market freshness pill.
class DiscoKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit DiscoKit(std::shared_ptr<Clock> clock);
    ~DiscoKit() override;
    static DiscoKit *create(QQmlEngine *engine, QJSEngine *);

    // DiscoCols in, the DeskColumns that fit maxWidth out, each gap as the
    // spacer column of the DiscoCol that follows it.
    Q_INVOKABLE QVariantList fit(const QJSValue &columns, double maxWidth) const;
    // {shown, live, text} of a market summary's status and "as of" text.
    Q_INVOKABLE QVariantMap marketFreshness(const QString &marketStatus, const QString &asOf) const;

private:
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
