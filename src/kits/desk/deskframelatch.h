#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A flag that turns on at once and off at the next frame.
//
// A list replaced row by row (every row removed, then the new ones
// inserted) empties a table for a moment between two of its signals; a view
// that hid its rows there would walk all its items twice in the one change.
// `value` follows `when` at once when it turns true, and when it turns false
// only if it still is at the next frame. Outside a window, and until the
// first frame after the latch is made, it follows at once both ways.
class DeskFrameLatch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY whenChanged)
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)

public:
    explicit DeskFrameLatch(QQuickItem *parent = nullptr);

    bool when() const { return m_when; }
    void setWhen(bool when);
    bool value() const { return m_value; }

Q_SIGNALS:
    void whenChanged();
    void valueChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void settle();

    bool m_when = false;
    bool m_value = false;
    bool m_making = true; // until the first frame
};

} // namespace tessaron
