#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <functional>

namespace QCoro {
template <typename T> class Task;
}

namespace tessaron {

class ProviderContainer;

// The base of a market page's model: it reads the application's market
// providers from the engine's container, follows their signals, and reads
// them anew whenever one is invalidated (a refresh restarts them).
class MarketPageSource : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // False while what it feeds is out of view: its inputs are still
    // followed, but their changes are worked out only once it is active
    // again (at once, from the inputs as they are then).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    ~MarketPageSource() override;

    bool active() const { return m_active; }
    void setActive(bool active);

    // QML attaches on completion; tests attach their own container.
    void attach(ProviderContainer &container);
    ProviderContainer *container() const { return m_container; }

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void activeChanged();

protected:
    explicit MarketPageSource(QObject *parent = nullptr);

    // Takes new uses of the providers (the old ones are let go after).
    virtual void subscribe(ProviderContainer &container) = 0;
    // Works the page's values out of the current inputs; emits changed.
    virtual void recompute() = 0;

    // Recomputes whenever the source signals.
    template <typename Source, typename Signal> void follow(const Source *source, Signal signal)
    {
        if (source)
            m_follows.append(connect(source, signal, this, [this] { inputChanged(); }));
    }
    void resubscribe();
    // A page refresh: the providers are invalidated, then it ends after a
    // fixed 500 ms of the application's clock, whether or not they reloaded.
    QCoro::Task<void> refreshing(const std::function<void(ProviderContainer &)> &invalidate);

private:
    void inputChanged();

    QPointer<ProviderContainer> m_container;
    QList<QMetaObject::Connection> m_follows;
    QMetaObject::Connection m_invalidated;
    bool m_resubscribing = false;
    bool m_active = true;
    // An input changed while inactive.
    bool m_held = false;
};

} // namespace tessaron
