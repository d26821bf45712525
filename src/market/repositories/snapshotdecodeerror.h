#pragma once

#include "market/utils/jsonscalar.h"

namespace tessaron {

// A live snapshot text that is not JSON.
class SnapshotDecodeError : public JsonScanError {
public:
    using JsonScanError::JsonScanError;
    void raise() const override { throw *this; }
    SnapshotDecodeError *clone() const override { return new SnapshotDecodeError(*this); }
};

} // namespace tessaron
