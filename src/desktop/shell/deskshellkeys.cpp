/*
 * Turns key presses and the mouse's back button into the shell's commands. DeskShellKeys filters
 * the events of its window, packs each key press with the current context and passes both to
 * deskShellKey, which decides without touching any state. The resulting command is emitted as a
 * signal, and the handled flag tells the filter whether to stop the key. The context properties
 * must be kept up to date from outside, since they alone decide which shortcuts are live.
 */
#include "desktop/shell/deskshellkeys.h"

#include "desktop/shell/desknavigation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace tessaron {

namespace {

// Marks the key as consumed. A plain {} returned below means no command and lets the key travel
// on.
DeskShellKeyResult handled(DeskShellCommand command, QString destination = {})
{
    return {command, std::move(destination), true};
}

} // namespace

DeskShellKeyResult deskShellKey(const DeskShellKeyPress &press, const DeskShellKeyContext &context)
{
    if (!press.down || press.autoRepeat || !context.chromeShown || context.popupOpen)
        return {};
    const bool control = press.modifiers.testFlag(Qt::ControlModifier);
    const bool alt = press.modifiers.testFlag(Qt::AltModifier);
    // Without Control only Alt + Left is a shortcut. Other modifiers such as Shift are not looked
    // at, here or below, so Control + Shift + R also refreshes.
    if (!control) {
        if (alt && press.key == Qt::Key_Left && !context.paletteOpen)
            return handled(DeskShellCommand::Back);
        return {};
    }
    if (alt)
        return {};
    // Must come before the palette test below, otherwise the key that opened the palette could not
    // close it.
    if (press.key == Qt::Key_K)
        return handled(DeskShellCommand::TogglePalette);
    if (context.paletteOpen)
        return {};
    switch (press.key) {
    case Qt::Key_Comma: return handled(DeskShellCommand::OpenSettings);
    case Qt::Key_F:
        // Those pages search with it themselves.
        if (context.topPath == QLatin1String("/services") || context.topPath == QLatin1String("/trading-journal"))
            return {};
        return handled(DeskShellCommand::OpenPalette);
    case Qt::Key_R: return handled(DeskShellCommand::RefreshVisible);
    case Qt::Key_W:
    case Qt::Key_BracketLeft: return handled(DeskShellCommand::Back);
    case Qt::Key_B: return handled(DeskShellCommand::ToggleSidebar);
    default: break;
    }
    // The digits of the main row; the keypad's are not shortcuts.
    if (press.key >= Qt::Key_1 && press.key <= Qt::Key_9 && !press.modifiers.testFlag(Qt::KeypadModifier)) {
        // The key codes of the digits are consecutive, so Key_3 - Key_0 gives 3. A digit without a
        // destination stays unhandled and reaches the page.
        if (const DeskDestination *destination = deskDestinationForDigit(press.key - Qt::Key_0))
            return handled(DeskShellCommand::OpenDestination, destination->id);
    }
    return {};
}

DeskShellKeys::DeskShellKeys(QObject *parent) : QObject(parent) { }

DeskShellKeys::~DeskShellKeys()
{
    // The QPointer is null once the window has been destroyed, so a dead window is not touched.
    if (m_window)
        m_window->removeEventFilter(this);
}

QQuickWindow *DeskShellKeys::window() const
{
    return m_window;
}

void DeskShellKeys::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    // The filter leaves the old window before it joins the new one, so one object never serves two
    // windows.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    Q_EMIT windowChanged();
}

bool DeskShellKeys::press(const DeskShellKeyPress &press)
{
    // The context is filled by position, so these members must follow the field order of
    // DeskShellKeyContext; three of them are bool, and a swap would still compile.
    const DeskShellKeyResult result = deskShellKey(press, {m_chromeShown, m_popupOpen, m_paletteOpen, m_topPath});
    switch (result.command) {
    case DeskShellCommand::None: break;
    case DeskShellCommand::Back: Q_EMIT backRequested(); break;
    case DeskShellCommand::TogglePalette: Q_EMIT paletteToggleRequested(); break;
    case DeskShellCommand::OpenPalette: Q_EMIT paletteRequested(); break;
    case DeskShellCommand::OpenSettings: Q_EMIT settingsRequested(); break;
    case DeskShellCommand::RefreshVisible: Q_EMIT refreshRequested(); break;
    case DeskShellCommand::ToggleSidebar: Q_EMIT sidebarToggleRequested(); break;
    case DeskShellCommand::OpenDestination: Q_EMIT destinationRequested(result.destination); break;
    }
    // Reports what was decided, whether or not anything is connected to the signal.
    return result.handled;
}

bool DeskShellKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Returning true stops the press before the focused item gets it. Key releases are not
            // filtered.
            if (press({key->key(), key->modifiers(), true, key->isAutoRepeat()}))
                return true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Mouse presses do not pass through deskShellKey, so the chrome and pop-up conditions
            // are tested again here.
            if (mouse->button() == Qt::BackButton && m_chromeShown && !m_popupOpen)
                Q_EMIT backRequested();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tessaron

#include "moc_deskshellkeys.cpp"
