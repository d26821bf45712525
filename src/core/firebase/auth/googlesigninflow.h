#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

// What a Google sign-in gives: the tokens to build the credential from.
struct GoogleSignInTokens {
    QString idToken;
    QString accessToken;

    bool operator==(const GoogleSignInTokens &) const = default;
};

// The Google sign-in flow for desktop programs. Failures raise
// GoogleSignInException.
class GoogleSignInFlow {
public:
    virtual ~GoogleSignInFlow() = default;

    // Nothing when the user cancels.
    virtual QCoro::Task<std::optional<GoogleSignInTokens>> signIn(QStringList scopes) = 0;
    // Ends an open sign-in as cancelled.
    virtual void cancel() = 0;
    // Forgets whatever the flow keeps of the last sign-in.
    virtual QCoro::Task<> signOut() = 0;
};

} // namespace tessaron
