#pragma once

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace tessaron::test {

// An object whose memory outlives it: destroy() runs its destructor and fills
// the memory with a pattern that untouched() checks. A late answer that
// reaches a destroyed object through a stale `this` then shows in a plain
// build (or crashes on the pattern), where it would otherwise write to freed
// memory unseen.
template <typename T> class DestroyedInPlace {
public:
    template <typename... Args> explicit DestroyedInPlace(Args &&...args)
    {
        m_object = new (m_storage) T(std::forward<Args>(args)...);
    }
    ~DestroyedInPlace()
    {
        if (m_object)
            m_object->~T();
    }
    DestroyedInPlace(const DestroyedInPlace &) = delete;
    DestroyedInPlace &operator=(const DestroyedInPlace &) = delete;

    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }

    void destroy()
    {
        m_object->~T();
        m_object = nullptr;
        std::memset(m_storage, Pattern, sizeof m_storage);
    }
    bool untouched() const
    {
        return std::all_of(std::begin(m_storage), std::end(m_storage), [](unsigned char b) { return b == Pattern; });
    }

private:
    static constexpr unsigned char Pattern = 0xA5;
    alignas(T) unsigned char m_storage[sizeof(T)];
    T *m_object = nullptr;
};

} // namespace tessaron::test
