#pragma once

#include <QByteArray>

namespace tessaron::test {

// Bytes written as hex pairs, spaced as the codec's layout reads best.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace tessaron::test
