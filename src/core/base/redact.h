#pragma once

#include <QString>

namespace tessaron {

// Masks tokens, passwords and keys in text bound for a log or an error
// message: bearer tokens, JSON or query fields named like secrets, and
// anything shaped like a signed token.
QString redactSecrets(const QString &text);

} // namespace tessaron
