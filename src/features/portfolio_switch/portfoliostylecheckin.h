#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;
class ClockTimer;
class PortfolioStyleNotifier;

// The one-time question to a user of the new portfolio screen whether to
// stay with it: due 180 s of wall-clock time after the first visit, counted
// across visits and restarts; a visit after that asks 1.5 s after the screen
// opens. While another page or a sheet covers the screen it retries every
// 20 s. The screen owns one, tells it whether it is still shown and on top,
// and opens the style sheet on due(). Asked once: it is marked done first.
class PortfolioStyleCheckIn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PortfolioStyleCheckInWatch")
    Q_PROPERTY(bool mounted READ mounted WRITE setMounted NOTIFY inputsChanged)
    Q_PROPERTY(bool topMost READ topMost WRITE setTopMost NOTIFY inputsChanged)
public:
    static constexpr std::chrono::seconds DueAfter {180};
    static constexpr std::chrono::milliseconds Floor {1500};
    static constexpr std::chrono::seconds CoveredRetry {20};

    PortfolioStyleCheckIn(Clock &clock, BoxStore &store, PortfolioStyleNotifier &style, QObject *parent = nullptr);
    ~PortfolioStyleCheckIn() override;

    bool mounted() const { return m_mounted; }
    void setMounted(bool mounted);
    bool topMost() const { return m_topMost; }
    void setTopMost(bool topMost);
    bool armed() const { return m_timer != nullptr; }

    // Starts or resumes the countdown; `restart` starts the clock afresh.
    QCoro::Task<> schedule(bool restart);
    Q_INVOKABLE QCoro::QmlTask scheduleStyleCheckIn(bool restart) { return schedule(restart); }
    // Cancels the pending check-in; the screen calls it when it goes.
    Q_INVOKABLE void dispose();

Q_SIGNALS:
    void inputsChanged();
    // Haptics where the platform has them.
    void lightImpact();
    // Time to show the style sheet with the check-in reason, from the page.
    void due();

private:
    void arm(std::chrono::milliseconds delay);
    QCoro::Task<> showCheckIn();

    Clock &m_clock;
    BoxStore &m_store;
    PortfolioStyleNotifier &m_style;
    bool m_mounted = true;
    bool m_topMost = true;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace tessaron
