#pragma once

#include "core/routers/routerentry.h"

namespace tessaron {

// Told of every change of a router's stack, in the order observers were added.
// `previous` is the entry below the one concerned (or the replaced one), null
// when there is none.
class RouteObserver {
public:
    virtual ~RouteObserver() = default;

    virtual void didPush(const RouterEntry &entry, const RouterEntry *previous)
    {
        Q_UNUSED(entry);
        Q_UNUSED(previous);
    }
    virtual void didPop(const RouterEntry &entry, const RouterEntry *previous)
    {
        Q_UNUSED(entry);
        Q_UNUSED(previous);
    }
    virtual void didReplace(const RouterEntry &entry, const RouterEntry *replaced)
    {
        Q_UNUSED(entry);
        Q_UNUSED(replaced);
    }
    virtual void didRemove(const RouterEntry &entry, const RouterEntry *previous)
    {
        Q_UNUSED(entry);
        Q_UNUSED(previous);
    }
};

} // namespace tessaron
