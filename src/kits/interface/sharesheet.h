#pragma once

#include "core/di/providercontainer.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <qcorotask.h>

namespace tessaron {

// Hands files and a text to another application. Completes when the exchange
// is over (the sheet closed); fails when it could not happen.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // origin: the control that asked, in global coordinates (where a sheet
    // anchors itself); may be empty.
    virtual QCoro::Task<> share(QStringList files, QString mimeType, QString text, QString subject, QRectF origin) = 0;
};

// Linux desktops have no share sheet: the first file's image and the text go
// to the clipboard instead, ready to paste into another application. The
// image is copied, so the file may be deleted as soon as this returns.
class ClipboardShareSheet final : public ShareSheet {
public:
    QCoro::Task<> share(QStringList files, QString mimeType, QString text, QString subject, QRectF origin) override;
};

inline const Provider<ShareSheet> shareSheetProvider {
    "shareSheetProvider", [](Ref &) { return std::make_shared<ClipboardShareSheet>(); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
