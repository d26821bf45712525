/*
 * Checks where paintOnPoolThread runs a painting callback and that the pixels do not depend on it.
 * One test paints the same strokes directly and through the pool and compares the two images. The
 * other fills the global pool, then calls from inside a pool task, and expects the callback on the
 * calling thread both times. The tests share the process-wide pool, so each has to leave it free
 * again.
 */
#include "features/chart/chartpaintthread.h"

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

bool onPoolThread()
{
    return QThreadPool::globalInstance()->contains(QThread::currentThread());
}

// Thin antialiased strokes over many rows: the blends Qt would hand out.
void strokes(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(90, 90, 120, 115), 1.2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    for (int i = 0; i < 12; ++i)
        painter.drawLine(QPointF(10 + 30 * i, 20 + (i % 2) * 200), QPointF(40 + 30 * i, 20 + ((i + 1) % 2) * 200));
}

QImage blank()
{
    QImage image(400, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Every pool thread held until released, so none is free.
class BusyPool {
public:
    BusyPool()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_count = pool->maxThreadCount();
        for (int i = 0; i < m_count; ++i) {
            pool->start([this] {
                m_started.release();
                m_release.tryAcquire(1, 10000);
            });
        }
        // Taking all m_count permits at once succeeds only when every task has started; as each
        // then blocks, no thread is left over.
        m_ready = m_started.tryAcquire(m_count, 10000);
    }
    ~BusyPool()
    {
        // Release comes before the wait, or the tasks would sit out their 10 seconds. The wait
        // keeps the semaphores alive until the tasks that use them have ended.
        m_release.release(m_count);
        QThreadPool::globalInstance()->waitForDone(10000);
    }
    bool ready() const { return m_ready; }

private:
    int m_count = 0;
    bool m_ready = false;
    QSemaphore m_started;
    QSemaphore m_release;
};

} // namespace

TEST(ChartPaintThread, PaintsOnAPoolThreadThePixelsPaintedHere)
{
    QImage here = blank();
    {
        QPainter painter(&here);
        strokes(painter);
    }
    QImage pooled = blank();
    bool ranOnPool = false;
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&pooled);
        paintOnPoolThread(painter, [&] {
            ranOnPool = onPoolThread();
            strokes(painter);
        });
    }
    EXPECT_TRUE(ranOnPool);
    EXPECT_EQ(pooled, here);
}

TEST(ChartPaintThread, RunsHereWhenNoPoolThreadIsFreeOrThisIsOne)
{
    {
        BusyPool busy;
        ASSERT_TRUE(busy.ready());
        QImage image = blank();
        QPainter painter(&image);
        bool ranHere = false;
        paintOnPoolThread(painter, [&] { ranHere = !onPoolThread(); });
        EXPECT_TRUE(ranHere);
    }
    // From a pool thread, nested: it must not wait for a thread of its own pool.
    bool nestedRanOnSameThread = false;
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        QThread *outer = QThread::currentThread();
        QImage image = blank();
        QPainter painter(&image);
        paintOnPoolThread(painter, [&] { nestedRanOnSameThread = QThread::currentThread() == outer; });
        done.release();
    });
    ASSERT_TRUE(done.tryAcquire(1, 10000));
    EXPECT_TRUE(nestedRanOnSameThread);
}
