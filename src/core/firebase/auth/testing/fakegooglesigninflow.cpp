/*
 * Plays back queued outcomes in order, one per sign-in, and counts sign-outs.
 */
#include "core/firebase/auth/testing/fakegooglesigninflow.h"

namespace tessaron {

QCoro::Task<std::optional<GoogleSignInTokens>> FakeGoogleSignInFlow::signIn(QStringList scopes)
{
    // Recorded before the queue is looked at, so sign-ins that end in a cancel or an error are
    // listed too.
    m_scopes.append(scopes);
    if (m_outcomes.empty())
        co_return std::nullopt;
    auto outcome = std::move(m_outcomes.front());
    m_outcomes.pop_front();
    if (auto *error = std::get_if<GoogleSignInException>(&outcome))
        throw *error;
    if (auto *tokens = std::get_if<GoogleSignInTokens>(&outcome)) {
        GoogleSignInTokens result = *tokens;
        co_return result;
    }
    co_return std::nullopt;
}

QCoro::Task<> FakeGoogleSignInFlow::signOut()
{
    ++m_signOuts;
    co_return;
}

} // namespace tessaron
