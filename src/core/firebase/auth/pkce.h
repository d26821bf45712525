#pragma once

#include <QString>

namespace tessaron {

// Proof key for one authorisation code exchange (S256): a random verifier
// from the system's secure generator and its challenge.
struct Pkce {
    static constexpr int VerifierBytes = 32;

    QString verifier;
    QString challenge;

    static Pkce generate();
    // base64url (no padding) of the SHA-256 of the verifier's characters.
    static QString challengeFor(const QString &verifier);
    // base64url (no padding) of this many secure random bytes.
    static QString randomToken(int bytes);
};

} // namespace tessaron
