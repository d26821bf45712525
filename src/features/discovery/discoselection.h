#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace tessaron {

class Clock;
class ClockTimer;

// The selection of a discovery page, held by row key across reloads and
// filter changes. A row activation soon after a pointer release in the
// results is a click: one selects (and, in a narrow frame, asks for the
// preview 350 ms later), two on the same row within 350 ms open it. Any
// other activation (the keyboard's Enter) selects and opens at once.
class DiscoSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The keys of the page's rows, in the page's order.
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    // The inspector pane is shown: no preview, and the first row stands in
    // for no selection.
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY wideChanged)
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)
    // The key of the row the inspector shows; empty for none.
    Q_PROPERTY(QString resolved READ resolved NOTIFY resolvedChanged)
public:
    static constexpr std::chrono::milliseconds doubleClick {350};
    static constexpr std::chrono::milliseconds previewDelay {350};
    static constexpr std::chrono::milliseconds pointerWindow {500};

    explicit DiscoSelection(QObject *parent = nullptr);
    // For tests: the clock instead of the application's.
    explicit DiscoSelection(Clock &clock, QObject *parent = nullptr);
    ~DiscoSelection() override;

    const QStringList &keys() const { return m_keys; }
    void setKeys(const QStringList &keys);
    bool wide() const { return m_wide; }
    void setWide(bool wide);
    const QString &selected() const { return m_selected; }
    QString resolved() const;

    // A pointer went down or up inside the results.
    Q_INVOKABLE void pointerReleased();
    Q_INVOKABLE void activate(const QString &key);
    // Drops the pending preview (the frame leaves the screen).
    Q_INVOKABLE void cancelPreview();

Q_SIGNALS:
    void keysChanged();
    void wideChanged();
    void selectedChanged();
    void resolvedChanged();
    void openRequested(const QString &key);
    void previewRequested(const QString &key);

private:
    Clock &clock() const;
    void select(const QString &key);
    void open(const QString &key);
    void withResolved(const std::function<void()> &change);

    Clock *m_clock = nullptr;
    mutable std::shared_ptr<Clock> m_appClock;
    QStringList m_keys;
    bool m_wide = true;
    QString m_selected;
    QString m_lastClickKey;
    QDateTime m_lastClickAt;
    QDateTime m_lastPointerAt;
    std::unique_ptr<ClockTimer> m_preview;
};

} // namespace tessaron
