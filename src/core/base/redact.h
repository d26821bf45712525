#pragma once

#include <QString>

namespace tessaron {

// Masks tokens, passwords and keys in text bound for a log: bearer tokens,
// JSON or query fields named like secrets, and anything shaped like a signed
// token. Only for logs: it may take words of a sentence for a secret's value,
// so sentences shown to the user never pass through it.
QString redactSecrets(const QString &text);

} // namespace tessaron
