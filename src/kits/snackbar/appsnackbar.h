#pragma once

#include "kits/snackbar/appsnackbartheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class ClockTimer;

// The overlay snack bar's state: the message on screen and the queue of
// those waiting. At most one message is on screen; it stays for the theme's
// display time, and a waiting one follows after a short gap. SnackBarHost
// (QML) draws the current message.
class AppSnackBar : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    Q_PROPERTY(QString typeName READ typeName NOTIFY currentChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY currentChanged)
    Q_PROPERTY(QString iconName READ iconName NOTIFY currentChanged)
    Q_PROPERTY(int queuedCount READ queuedCount NOTIFY queuedCountChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY themeChanged)
    // "slide", "fade" or "none".
    Q_PROPERTY(QString entrance READ entrance NOTIFY themeChanged)
    Q_PROPERTY(int entranceDurationMs READ entranceDurationMs NOTIFY themeChanged)

public:
    static constexpr std::chrono::milliseconds GapBetweenMessages {150};

    explicit AppSnackBar(Clock &clock, QObject *parent = nullptr);
    ~AppSnackBar() override;

    void setTheme(const AppSnackBarTheme &theme);
    const AppSnackBarTheme &theme() const { return m_theme; }

    // Shows the message now when nothing is on screen or waiting, else
    // queues it behind the others. It stays for `display` when given, else
    // for the theme's display time.
    void show(SnackBarType type, const QString &message, std::optional<std::chrono::milliseconds> display = {});
    // Empties the queue and removes the message on screen.
    Q_INVOKABLE void clearQueue();
    // Removes the message on screen (the close button); the next waiting one
    // follows after the gap with its full display time.
    Q_INVOKABLE void dismiss();

    bool showing() const { return m_current.has_value(); }
    QString message() const { return m_current ? m_current->message : QString(); }
    std::optional<SnackBarType> type() const;
    QString typeName() const;
    QColor backgroundColor() const;
    QString iconName() const;
    int queuedCount() const { return int(m_queue.size()); }

    qreal cornerRadius() const { return m_theme.cornerRadius; }
    QString entrance() const;
    int entranceDurationMs() const { return int(m_theme.entranceDuration.count()); }

Q_SIGNALS:
    // A message appeared, was replaced or went away.
    void currentChanged();
    void queuedCountChanged();
    void themeChanged();

private:
    struct Entry {
        SnackBarType type;
        QString message;
        std::optional<std::chrono::milliseconds> display;
    };
    void present(Entry entry);
    void presentNext();

    Clock &m_clock;
    AppSnackBarTheme m_theme;
    std::optional<Entry> m_current;
    std::deque<Entry> m_queue;
    std::unique_ptr<ClockTimer> m_timer;
    bool m_inGap = false;
};

} // namespace tessaron
