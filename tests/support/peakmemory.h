#pragma once

#include <QtGlobal>

#include <optional>

namespace tessaron::test {

// How far the process's resident memory rose at its peak since the object was
// made (or reset), from the system's own count. Nothing where the system does
// not keep that count (Linux only), and nothing under AddressSanitizer, whose
// quarantine keeps freed memory resident.
class PeakMemory {
public:
    PeakMemory() { reset(); }

    void reset();
    std::optional<qint64> growth() const;

private:
    std::optional<qint64> m_start;
};

} // namespace tessaron::test
