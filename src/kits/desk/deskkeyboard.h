#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// Whether the user's last input was a key rather than a click or a touch.
// Focus a control hands back on its own (a menu closing) shows its ring when
// it was; Qt shows the ring only for focus moved by Tab.
//   trigger.forceActiveFocus(DeskKeyboard.focusReason(Qt.PopupFocusReason))
// One for the run, read by QML and by the frame's focus keepers alike.
class DeskKeyboard : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskKeyboard)
    QML_SINGLETON
public:
    static DeskKeyboard &instance();
    static DeskKeyboard *create(QQmlEngine *, QJSEngine *);
    ~DeskKeyboard() override;

    bool lastInputKey() const { return m_lastInputKey; }
    // Tab after a key, else the reason given.
    Q_INVOKABLE int focusReason(int otherwise) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DeskKeyboard();

    bool m_lastInputKey = false;
};

} // namespace tessaron
