/*
 * Logs the notice once and shows it once, whichever of raise() and setShow() comes first.
 */
#include "core/storage/keyringnotice.h"

#include "core/base/applogger.h"

namespace tessaron {

void KeyringNotice::raise()
{
    if (m_raised)
        return;
    m_raised = true;
    AppLogger::w(QString::fromLatin1(Text));
    // Passes the stored shower back in, so setShow() alone decides about showing.
    setShow(std::move(m_show));
}

void KeyringNotice::setShow(Show show)
{
    m_show = std::move(show);
    if (m_raised && !m_shown && m_show) {
        m_shown = true;
        m_show(QString::fromLatin1(Text));
    }
}

} // namespace tessaron
