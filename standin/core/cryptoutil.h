#pragma once

#include <QByteArray>
#include <QString>

namespace tessaron::standin {

// Random bytes from the system's secure source, as base64url without padding.
QString randomToken(int bytes = 32);
// Base64url (no padding) of SHA-256 of text: how secrets are kept at rest.
QString sha256Base64Url(const QByteArray &text);
// Compares without an early exit, so timing tells nothing about the match.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

QByteArray toBase64Url(const QByteArray &bytes);
// Strict: none of '+', '/', '=' or other characters outside the alphabet.
bool fromBase64Url(const QByteArray &text, QByteArray *bytes);

} // namespace tessaron::standin
