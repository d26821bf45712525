#pragma once

#include <QImage>
#include <QMutex>
#include <QString>

#include <memory>

class QQuickImageResponse;

namespace tessaron {

// A picture an asynchronous image provider hands over later. The response the
// engine holds and the load that fills it share one delivery, because the
// engine may drop the response before the picture comes. Any thread may
// deliver.
class PictureDelivery {
public:
    // The engine's response; it finishes when the picture or error is delivered.
    static QQuickImageResponse *respond(const std::shared_ptr<PictureDelivery> &delivery);

    // An empty picture with an error shows as the Image's error status.
    void deliver(QImage image, QString error = {});

private:
    friend class PictureResponse;

    QMutex m_mutex;
    QQuickImageResponse *m_response = nullptr; // null once it has gone
    bool m_delivered = false;
    QImage m_image;
    QString m_error;
};

} // namespace tessaron
