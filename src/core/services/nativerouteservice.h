#pragma once

namespace tessaron {

// Route requests from native phone code; none arrive on this platform.
class NativeRouteService {
public:
    void activate() { }
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
};

} // namespace tessaron
