#pragma once

#include "market/models/stockmodel.h"

namespace tessaron::test {

// A listed company as the live list names it; the prices stay unset.
inline StockModel stock(const char *symbol, const char *company = "", const char *security = "")
{
    StockModel s;
    s.symbol = QString::fromLatin1(symbol);
    s.companyName = QString::fromLatin1(company);
    s.securityName = QString::fromLatin1(security);
    return s;
}

} // namespace tessaron::test
