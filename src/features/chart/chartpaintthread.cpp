/*
 * Hands one paint callback to a pool thread and blocks until it has run, or else runs it on the
 * calling thread.
 */
#include "features/chart/chartpaintthread.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace tessaron {

void paintOnPoolThread(const QPainter &painter, const std::function<void()> &paint)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    // The lambda holds references into this stack frame, so the function must not return before
    // the semaphore is released.
    const bool started = pool->tryStart([&paint, &done] {
        paint();
        done.release();
    });
    if (!started) {
        paint();
        return;
    }
    done.acquire();
}

} // namespace tessaron
