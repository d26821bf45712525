#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace tessaron {

class Clock;
class ClockTimer;

// The clicks of a market table or treemap: a click selects at once and, when
// no second click on the same key follows within 350 ms, asks for the preview;
// a second click within that time opens instead. With `openOnTap`, or when the
// page takes no selection, every click selects and opens.
class DeskMarketTap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool openOnTap MEMBER m_openOnTap NOTIFY optionsChanged)
    Q_PROPERTY(bool selects MEMBER m_selects NOTIFY optionsChanged)
    Q_PROPERTY(bool previews MEMBER m_previews NOTIFY optionsChanged)
public:
    static constexpr std::chrono::milliseconds window {350};

    explicit DeskMarketTap(QObject *parent = nullptr);
    // For tests: the clock instead of the application's.
    explicit DeskMarketTap(Clock &clock, QObject *parent = nullptr);
    ~DeskMarketTap() override;

    Q_INVOKABLE void tapped(const QString &key);
    // Forgets the last click and drops a pending preview.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void selectRequested(const QString &key);
    void previewRequested(const QString &key);
    void openRequested(const QString &key);
    void optionsChanged();

private:
    Clock &clock();

    Clock *m_clock = nullptr;
    std::shared_ptr<Clock> m_appClock;
    std::unique_ptr<ClockTimer> m_preview;
    QString m_lastKey;
    QDateTime m_lastAt;
    bool m_openOnTap = false;
    bool m_selects = true;
    bool m_previews = false;
};

} // namespace tessaron
