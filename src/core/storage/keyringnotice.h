#pragma once

#include <QString>

#include <functional>

namespace tessaron {

// Tells the user, once a run, that secrets are kept for this run only because
// no keyring answers. Raised before anything can show it, it waits for the
// shower.
class KeyringNotice {
public:
    static constexpr auto Text = "No keyring is available: you will be asked to sign in again next time";

    using Show = std::function<void(const QString &text)>;

    void raise();
    // The way the application shows a one-off notice; a notice raised earlier
    // is shown at once.
    void setShow(Show show);
    bool raised() const { return m_raised; }

private:
    Show m_show;
    bool m_raised = false;
    bool m_shown = false;
};

} // namespace tessaron
