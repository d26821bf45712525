#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;
class ClockTimer;

// The volume scanner's wording, for its pages and sheets.
// A multiplier or ratio: whole below 0.05 off, one decimal otherwise, none from 100.
QString volumeThresholdText(double value);
// Two decimals, grouped in thousands from 1,000 (by the unrounded value).
QString volumePriceText(double value);
// "+1.25%" / "-1.50%": the day's move, "+" from zero.
QString volumeChangeText(double percent);
// "At least 2× the 20-day average · any direction".
QString volumeFilterSummary(double threshold, int period, const QString &direction);
// The preview's plain reading of a spike.
QString volumeReadingLine(double ratio, int period, const QString &direction);

class VolumeKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QString threshold(double value) const { return volumeThresholdText(value); }
    Q_INVOKABLE QString ratio(double value) const;
    Q_INVOKABLE QString price(double value) const;
    Q_INVOKABLE QString change(double percent) const { return volumeChangeText(percent); }
    Q_INVOKABLE QString volume(double shares) const;
    Q_INVOKABLE QString summary(double threshold, int period, const QString &direction) const
    {
        return volumeFilterSummary(threshold, period, direction);
    }
    Q_INVOKABLE QString reading(double ratio, int period, const QString &direction) const
    {
        return volumeReadingLine(ratio, period, direction);
    }
};

// The page's own 60 s poll of the live list, on the application's clock:
// ticks while `active`, the first one a full interval after it turns on.
class VolumeLivePoll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool running READ running NOTIFY activeChanged)
public:
    static constexpr int intervalMs = 60'000;

    explicit VolumeLivePoll(QObject *parent = nullptr);
    ~VolumeLivePoll() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    bool running() const { return m_timer != nullptr; }
    // The application's clock is found through the engine; a test gives its own.
    void setClock(std::shared_ptr<Clock> clock) { m_clock = std::move(clock); }

Q_SIGNALS:
    void activeChanged();
    void tick();

private:
    bool m_active = false;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace tessaron
