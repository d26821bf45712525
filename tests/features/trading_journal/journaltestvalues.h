#pragma once

#include "core/base/decimal.h"

#include <QString>

namespace tessaron::test {

// An exact amount from its text: d("103.515").
inline Decimal d(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

} // namespace tessaron::test
