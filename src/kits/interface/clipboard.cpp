#include "kits/interface/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tessaron {

void SystemClipboard::setText(const QString &text)
{
    // Without a GUI application there is no clipboard to write to.
    if (auto *clipboard
        = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr)
        clipboard->setText(text);
}

} // namespace tessaron
