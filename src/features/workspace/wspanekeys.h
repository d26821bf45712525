#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QWindow>

class QKeyEvent;

namespace tessaron {

// The pane that a key event asks for (0 for Ctrl+Alt+1 ... 5 for Ctrl+Alt+6),
// or -1: only a first press, and never while a text field has the focus,
// since AltGr arrives as Ctrl+Alt on some systems and types there.
int wsPaneKeyIndex(const QKeyEvent &event, bool textHasFocus);

// Sees every key event of the application while enabled and consumes
// Ctrl+Alt+1 to 6, even for a pane the workspace does not show.
class WsPaneKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    // Only this window's keys: a page out of its window takes none.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit WsPaneKeys(QObject *parent = nullptr);
    ~WsPaneKeys() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void enabledChanged();
    void windowChanged();
    void paneKey(int index);

private:
    bool m_enabled = true;
    QPointer<QWindow> m_window;
};

} // namespace tessaron
