#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;
Q_MOC_INCLUDE(<QQuickWindow>)

namespace tessaron {

// One key press as the shell's shortcuts read it.
struct DeskShellKeyPress {
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool down = true; // false for a key release
    bool autoRepeat = false;
};

// What the shell is showing when the key arrives.
struct DeskShellKeyContext {
    bool chromeShown = false;
    bool popupOpen = false; // a dialog, sheet or menu
    bool paletteOpen = false;
    QString topPath; // the top page of the stack
};

enum class DeskShellCommand {
    None,
    Back,
    TogglePalette,
    OpenPalette,
    OpenSettings,
    RefreshVisible,
    ToggleSidebar,
    OpenDestination,
};

struct DeskShellKeyResult {
    DeskShellCommand command = DeskShellCommand::None;
    QString destination; // for OpenDestination
    bool handled = false; // the key stops here
    bool operator==(const DeskShellKeyResult &) const = default;
};

// The shell's global shortcuts: only key-down events count, nothing while
// the chrome is hidden or a pop-up is open, Control with Alt is left to the
// pages, and with the palette open only Control + K (which closes it) is the
// shell's, so the rest reach the search field.
DeskShellKeyResult deskShellKey(const DeskShellKeyPress &press, const DeskShellKeyContext &context);

// Sees every key press of its window before the focused item does and turns
// the shell's shortcuts into signals, stopping the keys they handle. A press
// of the mouse's back button asks to go back (and goes on to the item).
class DeskShellKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool chromeShown MEMBER m_chromeShown NOTIFY contextChanged)
    Q_PROPERTY(bool popupOpen MEMBER m_popupOpen NOTIFY contextChanged)
    Q_PROPERTY(bool paletteOpen MEMBER m_paletteOpen NOTIFY contextChanged)
    Q_PROPERTY(QString topPath MEMBER m_topPath NOTIFY contextChanged)

public:
    explicit DeskShellKeys(QObject *parent = nullptr);
    ~DeskShellKeys() override;

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    // Carries out a press (the filter's work, open to tests); whether it was handled.
    bool press(const DeskShellKeyPress &press);

Q_SIGNALS:
    void windowChanged();
    void contextChanged();
    void backRequested();
    void paletteToggleRequested();
    void paletteRequested();
    void settingsRequested();
    void refreshRequested();
    void sidebarToggleRequested();
    void destinationRequested(const QString &id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickWindow> m_window;
    bool m_chromeShown = false;
    bool m_popupOpen = false;
    bool m_paletteOpen = false;
    QString m_topPath;
};

} // namespace tessaron
