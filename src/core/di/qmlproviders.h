#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace tessaron {

// What QML holds while it uses a provider: the object and the use itself.
struct QmlProviderUse {
    QObject *object = nullptr;
    std::shared_ptr<void> use;
};

// Providers that QML may reach, by name. Only QObject values are reachable.
class QmlProviderRegistry {
public:
    using Resolver = std::function<QmlProviderUse(ProviderContainer &, const QVariant &arg)>;

    static void add(const QString &name, Resolver resolver);
    static const Resolver *find(const QString &name);

    template <typename T>
    requires std::is_base_of_v<QObject, T>
    static void add(const Provider<T> &provider)
    {
        add(provider.name(), [&provider](ProviderContainer &c, const QVariant &) {
            auto sub = std::make_shared<ProviderSubscription<T>>(c.subscribe(provider));
            return QmlProviderUse {sub->get(), sub};
        });
    }

    template <typename T, typename Arg>
    requires std::is_base_of_v<QObject, T>
    static void add(const ProviderFamily<T, Arg> &family)
    {
        add(family.name(), [&family](ProviderContainer &c, const QVariant &arg) {
            auto sub = std::make_shared<ProviderSubscription<T>>(c.subscribe(family(qvariant_cast<Arg>(arg))));
            return QmlProviderUse {sub->get(), sub};
        });
    }

    // The container that QML items of this engine use.
    static void setContainer(QQmlEngine &engine, ProviderContainer *container);
    static ProviderContainer *container(const QQmlEngine *engine);
};

// QML: ProviderWatch { provider: "themeProvider"; id: theme } then theme.value.
// The value stays in use while the item lives.
class ProviderWatch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QVariant arg READ arg WRITE setArg NOTIFY argChanged)
    Q_PROPERTY(QObject *value READ value NOTIFY valueChanged)
public:
    explicit ProviderWatch(QObject *parent = nullptr);
    ~ProviderWatch() override;

    QString provider() const { return m_provider; }
    void setProvider(const QString &name);
    QVariant arg() const { return m_arg; }
    void setArg(const QVariant &arg);
    QObject *value() const { return m_use.object; }

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void providerChanged();
    void argChanged();
    void valueChanged();

private:
    void resolve();

    QString m_provider;
    QVariant m_arg;
    QmlProviderUse m_use;
    bool m_complete = false;
    QMetaObject::Connection m_invalidated;
};

} // namespace tessaron
