#pragma once

#include "core/base/decimal.h"

namespace tessaron::test {

// A decimal from its text, for tables of worked figures.
inline Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

} // namespace tessaron::test
