#pragma once

#include "core/di/providercontainer.h"

#include <QString>

namespace tessaron {

// The system clipboard, behind an interface so that tests see what was copied.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
};

class SystemClipboard final : public Clipboard {
public:
    void setText(const QString &text) override;
};

inline const Provider<Clipboard> clipboardProvider {
    "clipboardProvider", [](Ref &) { return std::make_shared<SystemClipboard>(); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
