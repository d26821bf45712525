#pragma once

#include <QDate>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class ClockTimer;

// The days the trading-day dialog offers: from the same day two years back
// (29 February rolls to 1 March) up to today, Saturdays excepted, and the day
// it opens on.
struct DeskTradingDayRange {
    QDate earliest;
    QDate latest;
    QDate initial;
};

// `today` is the Nepal date. The initial day is the given one clamped into
// the range, moved off a Saturday: back a day, or forward when that would
// leave the range.
DeskTradingDayRange deskTradingDayRange(const QDate &today, const std::optional<QDate> &initial);
bool deskIsTradingDay(const QDate &day);

// The pause of each numeric filter field: a change reaches the page 650 ms
// after the field's last keystroke. Fields pause independently; changes still
// waiting when the row goes are dropped.
class DeskScanDebounce : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr std::chrono::milliseconds pause {650};

    explicit DeskScanDebounce(QObject *parent = nullptr);
    // For tests: the clock instead of the application's.
    explicit DeskScanDebounce(Clock &clock, QObject *parent = nullptr);
    ~DeskScanDebounce() override;

    Q_INVOKABLE void edited(int position, const QVariant &value);
    int pending() const { return int(m_timers.size()); }

Q_SIGNALS:
    void settled(int position, const QVariant &value);

private:
    Clock &clock() const;

    Clock *m_clock = nullptr;
    mutable std::shared_ptr<Clock> m_appClock;
    QHash<int, std::shared_ptr<ClockTimer>> m_timers;
};

} // namespace tessaron
