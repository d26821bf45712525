#pragma once

#include "core/storage/securestore.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace tessaron {

class Clock;

// The secure store of the operating system (Credential Manager on Windows,
// the Secret Service elsewhere). A store that is missing or does not answer
// within the time-out turns into a SecureStoreException; values never fall
// back to a plain file. The work runs on a thread of its own, so a session bus
// that never answers cannot block the caller's thread. A failure's cause says
// whether the machine has no keyring or the keyring did not do it.
class KeychainSecureStore final : public SecureStore {
public:
    static constexpr auto ServiceName = "Tessaron";

    explicit KeychainSecureStore(Clock &clock, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    Clock &m_clock;
    std::chrono::milliseconds m_timeout;
    // Set once a keyring has answered through this store.
    std::shared_ptr<std::atomic_bool> m_answered;
};

} // namespace tessaron
