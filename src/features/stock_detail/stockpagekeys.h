#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;

namespace tessaron {

// Ctrl+Left and Ctrl+Right step the desktop stock page's tabs wherever the
// focus is, except inside a text field, with Alt or Shift held, or while the
// page is not the top of its navigator (`enabled`). The ends do not wrap; a
// step at an end is still handled.
class DeskStockKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
public:
    explicit DeskStockKeys(QObject *parent = nullptr);
    ~DeskStockKeys() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int current() const { return m_current; }
    void setCurrent(int current);
    int count() const { return m_count; }
    void setCount(int count);

    // Whether the key event stepped (or would have stepped past an end).
    bool handle(const QKeyEvent &event);

Q_SIGNALS:
    void enabledChanged();
    void currentChanged();
    void countChanged();
    // The tab the keys asked for.
    void selected(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_enabled = true;
    int m_current = 0;
    int m_count = 10;
};

} // namespace tessaron
