/*
 * Puts the first file, decoded as an image, and any non-empty text into one clipboard entry,
 * leaving the other arguments unused.
 */
#include "kits/interface/sharesheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <stdexcept>

namespace tessaron {

QCoro::Task<> ClipboardShareSheet::share(QStringList files, QString, QString text, QString, QRectF)
{
    auto data = std::make_unique<QMimeData>();
    if (!files.isEmpty()) {
        const QImage image(files.constFirst());
        if (image.isNull())
            throw std::runtime_error("the share image could not be read: " + files.constFirst().toStdString());
        data->setImageData(image);
    }
    if (!text.isEmpty())
        data->setText(text);
    // The clipboard takes ownership of the data, so the pointer is released to it.
    QGuiApplication::clipboard()->setMimeData(data.release());
    co_return;
}

} // namespace tessaron
