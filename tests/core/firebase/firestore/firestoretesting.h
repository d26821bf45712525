#pragma once

#include <QString>

namespace tessaron::test {

// The database that the codec tests' documents and references belong to.
inline const QString CodecDatabase = QStringLiteral("projects/tessaron-app/databases/(default)");

} // namespace tessaron::test
