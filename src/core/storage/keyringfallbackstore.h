#pragma once

#include "core/storage/securestore.h"

#include <functional>
#include <memory>

namespace tessaron {

// The system's secure store with somewhere to go on a machine without one (no
// session bus, no keyring service). Every operation asks the system store
// first, so a keyring that appears later is used again at once; it costs one
// refused call where there is none. Where there is no keyring, values go to
// the fallback, and reads find them there while the keyring has nothing under
// the key; a value the keyring takes leaves the fallback. A keyring that is
// there but fails (locked, access denied, no answer), or one that has
// answered before in this run, makes the operation fail: its values are
// unknown then, and an empty answer or a copy kept aside would stand in for
// them. The fallback's own failures propagate.
class KeyringFallbackStore final : public SecureStore {
public:
    // Told, with the keyring's failure, each time a value goes to the fallback.
    using OnFallback = std::function<void(const SecureStoreException &)>;

    // name: what the values are, for the log ("settings", "secrets").
    KeyringFallbackStore(std::shared_ptr<SecureStore> keyring, std::shared_ptr<SecureStore> fallback, QString name,
        OnFallback onFallback = {});

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace tessaron
