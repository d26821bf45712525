#pragma once

#include "core/firebase/auth/googlesigninexception.h"
#include "core/firebase/auth/googlesigninflow.h"

#include <QStringList>

#include <deque>
#include <variant>

namespace tessaron {

// A Google sign-in flow that answers from a script: each sign-in takes the
// next queued outcome (tokens, a cancel, or an error); with nothing queued it
// is a cancel. Records the scopes asked for.
class FakeGoogleSignInFlow final : public GoogleSignInFlow {
public:
    void queueTokens(GoogleSignInTokens tokens) { m_outcomes.emplace_back(std::move(tokens)); }
    void queueCancel() { m_outcomes.emplace_back(std::monostate()); }
    void queueError(GoogleSignInException error) { m_outcomes.emplace_back(std::move(error)); }

    const QList<QStringList> &requestedScopes() const { return m_scopes; }
    int signOuts() const { return m_signOuts; }

    QCoro::Task<std::optional<GoogleSignInTokens>> signIn(QStringList scopes) override;
    void cancel() override { }
    QCoro::Task<> signOut() override;

private:
    std::deque<std::variant<std::monostate, GoogleSignInTokens, GoogleSignInException>> m_outcomes;
    QList<QStringList> m_scopes;
    int m_signOuts = 0;
};

} // namespace tessaron
