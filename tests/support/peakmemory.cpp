/*
 * Measures peak memory growth by restarting the kernel's peak count in reset(), noting the
 * resident size at that moment, and subtracting it from the later peak in growth().
 */
#include "peakmemory.h"

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define TESSARON_PEAK_MEMORY_UNKNOWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARON_PEAK_MEMORY_UNKNOWN 1
#endif
#endif

namespace tessaron::test {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
std::optional<qint64> statusBytes(const std::string &name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // For VmRSS, a line "VmRSS:   1234 kB" matches at position 0; stoll skips the blanks and
        // stops at " kB", giving 1234 * 1024 = 1263616.
        if (line.rfind(name + ':', 0) == 0)
            return qint64(std::stoll(line.substr(name.size() + 1))) * 1024;
    }
    return std::nullopt;
}

} // namespace

void PeakMemory::reset()
{
    m_start.reset();
#ifndef TESSARON_PEAK_MEMORY_UNKNOWN
    // "5" starts the peak over from the memory in use now.
    std::ofstream clear("/proc/self/clear_refs");
    if (!(clear << "5" << std::flush))
        return;
    m_start = statusBytes("VmRSS");
#endif
}

std::optional<qint64> PeakMemory::growth() const
{
    if (!m_start)
        return std::nullopt;
    const std::optional<qint64> peak = statusBytes("VmHWM");
    if (!peak)
        return std::nullopt;
    return *peak - *m_start;
}

} // namespace tessaron::test
