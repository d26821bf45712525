#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace tessaron {

class DocumentSnapshot;
class FirebaseException;
class QuerySnapshot;

struct ListenOptions {
    // How often the server is asked for changes made elsewhere.
    std::chrono::milliseconds pollInterval {std::chrono::seconds(10)};
};

using DocumentSnapshotCallback = std::function<void(const DocumentSnapshot &)>;
using QuerySnapshotCallback = std::function<void(const QuerySnapshot &)>;
// A listener's failure; the listener stays registered and keeps trying.
using ListenErrorCallback = std::function<void(const FirebaseException &)>;

// Keeps a listener registered while it lives: destroying it (or remove())
// stops the listener, and no callback runs after that.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::function<void()> remover) : m_remover(std::move(remover)) { }
    ~ListenerRegistration() { remove(); }

    ListenerRegistration(ListenerRegistration &&other) noexcept : m_remover(std::exchange(other.m_remover, {})) { }
    ListenerRegistration &operator=(ListenerRegistration &&other) noexcept
    {
        if (this != &other) {
            remove();
            m_remover = std::exchange(other.m_remover, {});
        }
        return *this;
    }
    ListenerRegistration(const ListenerRegistration &) = delete;
    ListenerRegistration &operator=(const ListenerRegistration &) = delete;

    bool isActive() const { return bool(m_remover); }
    void remove()
    {
        if (auto remover = std::exchange(m_remover, {}))
            remover();
    }

private:
    std::function<void()> m_remover;
};

} // namespace tessaron
