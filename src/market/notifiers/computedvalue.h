#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace tessaron {

// The change signal of a derived value.
class ComputedSignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ComputedSignal() override;

Q_SIGNALS:
    void changed();
};

// A value derived from others: computed when made and again whenever a
// followed source signals; `changed` fires only when the result differs.
template <typename T> class ComputedValue : public ComputedSignal {
public:
    using Compute = std::function<T()>;

    explicit ComputedValue(Compute compute) : m_compute(std::move(compute)), m_value(m_compute()) { }

    const T &value() const { return m_value; }

    void recompute()
    {
        T next = m_compute();
        if (next == m_value)
            return;
        m_value = std::move(next);
        Q_EMIT changed();
    }

    template <typename Source, typename Signal> void follow(const Source *source, Signal signal)
    {
        QObject::connect(source, signal, this, [this] { recompute(); });
    }

private:
    Compute m_compute;
    T m_value;
};

} // namespace tessaron
