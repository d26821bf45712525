#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;

namespace tessaron {

// The base of every typed watch: QML declares `ThemeWatch { id: theme }` and
// reads `theme.value` with its real type. The watched value stays in use while
// the item lives and is read anew when its provider is invalidated. A watch
// class names its provider in its constructor (or, for a family, whenever its
// key property changes); a key that names no member leaves the value empty
// with a warning, never another member.
class ProviderWatchBase : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
public:
    ~ProviderWatchBase() override;

    QObject *object() const { return m_object; }

    void classBegin() override { }
    void componentComplete() override;

    // The container that the watches of this engine's QML use.
    static void setContainer(QQmlEngine &engine, ProviderContainer *container);
    static ProviderContainer *container(const QQmlEngine *engine);

Q_SIGNALS:
    void valueChanged();

protected:
    explicit ProviderWatchBase(QObject *parent = nullptr);

    template <typename T> void watch(const Provider<T> &provider)
    {
        setSubscriber([&provider](ProviderContainer &container) { return use(container.subscribe(provider)); });
    }
    template <typename T, typename Arg> void watch(const ProviderFamily<T, Arg> &family, Arg key)
    {
        setSubscriber([&family, key = std::move(key)](
                          ProviderContainer &container) { return use(container.subscribe(family(key))); });
    }
    // No value, and why (a key that names no member).
    void unwatch(const QString &reason);

private:
    struct Use {
        QObject *object = nullptr;
        std::shared_ptr<void> subscription;
    };
    using Subscriber = std::function<Use(ProviderContainer &)>;

    template <typename T> static Use use(ProviderSubscription<T> subscription)
    {
        auto held = std::make_shared<ProviderSubscription<T>>(std::move(subscription));
        return Use {held->get(), held};
    }
    void setSubscriber(Subscriber subscriber);
    void resolve();

    Subscriber m_subscriber;
    QObject *m_object = nullptr;
    std::shared_ptr<void> m_subscription;
    bool m_complete = false;
    QMetaObject::Connection m_invalidated;
};

// A watch of one provider of T, or of a family of T keyed by a property of the
// watch (call watch(family, key) when the key changes). A subclass only adds
// Q_OBJECT, QML_ELEMENT and its typed value property:
//   class RsiFilterWatch : public ProviderWatchOf<RsiFilterNotifier> {
//       Q_OBJECT
//       QML_ELEMENT
//       Q_PROPERTY(tessaron::RsiFilterNotifier *value READ value NOTIFY valueChanged)
//   public:
//       explicit RsiFilterWatch(QObject *parent = nullptr) : ProviderWatchOf(rsiFilterProvider, parent) { }
//   };
// A watch of one provider and nothing more is TESSARON_PROVIDER_WATCH below.
template <typename T> class ProviderWatchOf : public ProviderWatchBase {
public:
    T *value() const { return static_cast<T *>(object()); }

protected:
    explicit ProviderWatchOf(QObject *parent = nullptr) : ProviderWatchBase(parent) { }
    explicit ProviderWatchOf(const Provider<T> &provider, QObject *parent = nullptr) : ProviderWatchBase(parent)
    {
        watch(provider);
    }
};

// The base of a watch of a family keyed by a symbol: QML sets `symbol`; an
// empty symbol names no member.
class SymbolWatchBase : public ProviderWatchBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
public:
    QString symbol() const { return m_symbol.value_or(QString()); }
    void setSymbol(const QString &symbol);

Q_SIGNALS:
    void symbolChanged();

protected:
    using ProviderWatchBase::ProviderWatchBase;
    virtual void watchSymbol(const QString &symbol) = 0;
    virtual QString familyName() const = 0;

private:
    std::optional<QString> m_symbol;
};

// A symbol watch of one family; a subclass adds Q_OBJECT, QML_ELEMENT and its
// typed value property, as for ProviderWatchOf.
template <typename T> class SymbolWatchOf : public SymbolWatchBase {
public:
    T *value() const { return static_cast<T *>(object()); }

protected:
    SymbolWatchOf(const ProviderFamily<T, QString> &family, QObject *parent) : SymbolWatchBase(parent), m_family(family)
    {
    }
    void watchSymbol(const QString &symbol) override { watch(m_family, symbol); }
    QString familyName() const override { return m_family.name(); }

private:
    const ProviderFamily<T, QString> &m_family;
};

} // namespace tessaron

// The whole class of a watch of one provider, written once: inside namespace
// tessaron, TESSARON_PROVIDER_WATCH(StockWatch, StockNotifier, stockProvider);
// declares the StockWatch that QML declares as StockWatch { id: stocks } and
// reads as stocks.value, a StockNotifier; TESSARON_SYMBOL_WATCH does the same
// for a family keyed by a symbol (QML sets `symbol`). moc expands the macros;
// the build's automoc looks for their names beside Q_OBJECT.
#define TESSARON_PROVIDER_WATCH(Name, Type, provider) TESSARON_TYPED_WATCH(Name, ProviderWatchOf, Type, provider)
#define TESSARON_SYMBOL_WATCH(Name, Type, family) TESSARON_TYPED_WATCH(Name, SymbolWatchOf, Type, family)
#define TESSARON_TYPED_WATCH(Name, Base, Type, source)                                                                 \
    class Name : public Base<Type> {                                                                                   \
        Q_OBJECT                                                                                                       \
        QML_ELEMENT                                                                                                    \
        Q_PROPERTY(tessaron::Type *value READ value NOTIFY valueChanged)                                               \
    public:                                                                                                            \
        explicit Name(QObject *parent = nullptr) : Base<Type>(source, parent) { }                                      \
    }
