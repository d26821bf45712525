#pragma once

class QAccessibleEvent;
class QQuickItem;

namespace tessaron::test {

// Accessibility switched on as a screen reader's arrival switches it on
// (offscreen has no bridge of its own), and every accessibility event read
// the way a reader reads it: the interface's role, state and name, its
// parent and its index there, its child count. Switched off again when it
// goes.
class AssistiveReader {
public:
    AssistiveReader();
    ~AssistiveReader();
    AssistiveReader(const AssistiveReader &) = delete;
    AssistiveReader &operator=(const AssistiveReader &) = delete;

    // Every item under root read through its interface, as a reader walking
    // the window does; the interfaces stay made.
    static void readTree(QQuickItem &root);

private:
    void (*m_previousHandler)(QAccessibleEvent *);
};

} // namespace tessaron::test
