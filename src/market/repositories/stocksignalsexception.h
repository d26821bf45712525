#pragma once

#include "core/errors/appexception.h"

namespace tessaron {

// A signal document could not be fetched. Its message is the sentence shown
// to users; being an AppException, every safe-sentence path shows it as is.
class StockSignalsException : public AppException {
public:
    explicit StockSignalsException(QString message, AppExceptionKind kind = AppExceptionKind::unknown,
        std::optional<int> statusCode = std::nullopt)
        : AppException(kind, std::move(message), statusCode)
    {
    }
};

} // namespace tessaron
