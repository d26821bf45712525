#pragma once

#include "core/errors/appexception.h"

namespace tessaron {

// A candle history load failed; the message is the sentence shown to users.
class CandleChartException : public AppException {
public:
    explicit CandleChartException(QString message, AppExceptionKind kind = AppExceptionKind::unknown,
        std::optional<int> statusCode = std::nullopt)
        : AppException(kind, std::move(message), statusCode)
    {
    }
};

// A daily price series load failed; the message is the sentence shown to users.
class PriceChartException : public AppException {
public:
    explicit PriceChartException(QString message, AppExceptionKind kind = AppExceptionKind::unknown,
        std::optional<int> statusCode = std::nullopt)
        : AppException(kind, std::move(message), statusCode)
    {
    }
};

} // namespace tessaron
