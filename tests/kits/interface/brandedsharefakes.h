#pragma once

#include "heldcalls.h"
#include "kits/interface/shareimagerenderer.h"
#include "kits/interface/sharesheet.h"

#include <QFile>
#include <QImage>

#include <stdexcept>
#include <vector>

namespace tessaron::test {

// Renders only when the test answers: each render is a held call. Like the
// real renderer, one that goes away ends the renders still running with an
// error, so the scope's capture and pre-render never wait for ever.
class HeldShareRenderer final : public ShareImageRenderer {
public:
    ~HeldShareRenderer() override { calls.failWaiting(std::runtime_error("the share card went away while rendering")); }

    QCoro::Task<QImage> render(Clock &) override { return calls.call(); }

    // Answers render `index` with a plain image of that size.
    void answer(int index, QSize size = {40, 30})
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        calls.answer(index, image);
    }

    HeldCalls<QImage> calls;
};

// Fails before its first wait, as the real renderer does without a window:
// the render is over before its caller has looked at it.
class ThrowingShareRenderer final : public ShareImageRenderer {
public:
    QCoro::Task<QImage> render(Clock &) override
    {
        ++calls;
        throw std::runtime_error("the share card has no window to render in");
        co_return QImage();
    }

    int calls = 0;
};

// Remembers every share and, unless told otherwise, closes at once.
class RecordingShareSheet final : public ShareSheet {
public:
    struct Call {
        QStringList files;
        QString mimeType;
        QString text;
        QString subject;
        QRectF origin;
        bool fileExisted = false;
    };

    QCoro::Task<> share(QStringList files, QString mimeType, QString text, QString subject, QRectF origin) override
    {
        const bool existed = !files.isEmpty() && QFile::exists(files.constFirst());
        calls.push_back({files, mimeType, text, subject, origin, existed});
        if (failing)
            throw std::runtime_error("the sheet could not open");
        if (holdOpen) {
            QCoro::Task<> closed = open.call();
            co_await std::move(closed);
        }
    }

    std::vector<Call> calls;
    bool failing = false;
    bool holdOpen = false;
    HeldCalls<void> open; // sheets left open while holdOpen
};

} // namespace tessaron::test
