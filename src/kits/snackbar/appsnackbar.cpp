/*
 * Runs the snack bar as a small state machine with three states: idle, showing (m_current set) and
 * gap (m_inGap set). show() presents at once when idle and queues otherwise; dismiss(), called by
 * the display timer or by the user, leads to idle or, with messages waiting, to the gap, whose
 * timer calls presentNext(). One m_timer serves both waits, since they never overlap.
 */
#include "kits/snackbar/appsnackbar.h"

#include "core/base/clock.h"

namespace tessaron {

AppSnackBar::AppSnackBar(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) { }

// Defined here because the header only forward-declares ClockTimer, and destroying the unique_ptr
// needs the full type.
AppSnackBar::~AppSnackBar() = default;

void AppSnackBar::setTheme(const AppSnackBarTheme &theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    Q_EMIT themeChanged();
}

void AppSnackBar::show(SnackBarType type, const QString &message, std::optional<std::chrono::milliseconds> display)
{
    Entry entry {type, message, display};
    // A message waiting out the gap keeps its turn.
    if (m_current || m_inGap) {
        m_queue.push_back(std::move(entry));
        Q_EMIT queuedCountChanged();
        return;
    }
    present(std::move(entry));
}

void AppSnackBar::clearQueue()
{
    // Both facts are noted before the reset, and the signals follow it, so a handler already sees
    // the emptied bar and no signal reports a change that did not happen.
    const bool wasShowing = m_current.has_value();
    const bool hadQueue = !m_queue.empty();
    m_queue.clear();
    m_timer.reset();
    m_inGap = false;
    m_current.reset();
    if (hadQueue)
        Q_EMIT queuedCountChanged();
    if (wasShowing)
        Q_EMIT currentChanged();
}

void AppSnackBar::dismiss()
{
    if (!m_current)
        return;
    m_current.reset();
    m_timer.reset();
    // With nothing waiting there is no gap, so the next show() appears immediately.
    if (!m_queue.empty()) {
        m_inGap = true;
        m_timer = m_clock.singleShot(GapBetweenMessages, [this] { presentNext(); });
    }
    // Emitted last: a handler that calls show() while others wait finds m_inGap set and joins the
    // queue behind them.
    Q_EMIT currentChanged();
}

void AppSnackBar::present(Entry entry)
{
    m_inGap = false;
    // Read before the entry is moved away. The theme's time is taken when the message appears, so
    // a theme set while it waited counts, but one set later does not change its timer.
    const std::chrono::milliseconds display = entry.display.value_or(m_theme.effectiveDisplayDuration());
    m_current = std::move(entry);
    m_timer = m_clock.singleShot(display, [this] { dismiss(); });
    Q_EMIT currentChanged();
}

void AppSnackBar::presentNext()
{
    m_inGap = false;
    if (m_queue.empty())
        return;
    Entry next = std::move(m_queue.front());
    m_queue.pop_front();
    Q_EMIT queuedCountChanged();
    present(std::move(next));
}

std::optional<SnackBarType> AppSnackBar::type() const
{
    return m_current ? std::optional(m_current->type) : std::nullopt;
}

QString AppSnackBar::typeName() const
{
    if (!m_current)
        return {};
    switch (m_current->type) {
    case SnackBarType::success: return QStringLiteral("success");
    case SnackBarType::error: return QStringLiteral("error");
    case SnackBarType::warning: return QStringLiteral("warning");
    case SnackBarType::info: break;
    }
    return QStringLiteral("info");
}

QColor AppSnackBar::backgroundColor() const
{
    // An invalid colour stands for no message.
    return m_current ? AppSnackBarTheme::resolve(m_current->type).background : QColor();
}

QString AppSnackBar::iconName() const
{
    return m_current ? AppSnackBarTheme::resolve(m_current->type).iconName : QString();
}

QString AppSnackBar::entrance() const
{
    switch (m_theme.animation) {
    case SnackBarAnimation::slide: return QStringLiteral("slide");
    case SnackBarAnimation::fade: return QStringLiteral("fade");
    case SnackBarAnimation::none: break;
    }
    return QStringLiteral("none");
}

} // namespace tessaron

#include "moc_appsnackbar.cpp"
