/*
 * Passes a picture from the loading thread to the response the engine holds, in whichever order
 * the two arrive. State is guarded by the delivery's mutex, and whichever of respond() and
 * deliver() comes second queues finished().
 */
#include "core/ui/picturedelivery.h"

#include <QQuickImageResponse>

namespace tessaron {

class PictureResponse final : public QQuickImageResponse {
public:
    explicit PictureResponse(std::shared_ptr<PictureDelivery> delivery) : m_delivery(std::move(delivery)) { }
    ~PictureResponse() override
    {
        QMutexLocker lock(&m_delivery->m_mutex);
        // Cleared under the lock, so deliver() cannot post to a destroyed response. The lock is
        // released before m_delivery drops what may be the last reference to the mutex.
        m_delivery->m_response = nullptr;
    }
    QQuickTextureFactory *textureFactory() const override
    {
        QMutexLocker lock(&m_delivery->m_mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_delivery->m_image);
    }
    QString errorString() const override
    {
        QMutexLocker lock(&m_delivery->m_mutex);
        return m_delivery->m_error;
    }

private:
    std::shared_ptr<PictureDelivery> m_delivery;
};

QQuickImageResponse *PictureDelivery::respond(const std::shared_ptr<PictureDelivery> &delivery)
{
    auto *response = new PictureResponse(delivery);
    QMutexLocker lock(&delivery->m_mutex);
    delivery->m_response = response;
    // Delivered before the engine asked: it still hears of it, after it has the response.
    if (delivery->m_delivered)
        QMetaObject::invokeMethod(response, &QQuickImageResponse::finished, Qt::QueuedConnection);
    return response;
}

void PictureDelivery::deliver(QImage image, QString error)
{
    QMutexLocker lock(&m_mutex);
    m_image = std::move(image);
    m_error = std::move(error);
    m_delivered = true;
    // Queued, so finished() is emitted later on the response's own thread. A direct emission could
    // call back into textureFactory() or errorString() while this non-recursive mutex is held.
    if (m_response)
        QMetaObject::invokeMethod(m_response, &QQuickImageResponse::finished, Qt::QueuedConnection);
}

} // namespace tessaron
