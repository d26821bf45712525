#pragma once

#include "kits/interface/shareimagerenderer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlComponent;
class QQuickItem;
Q_MOC_INCLUDE(<QQmlComponent>)
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// Renders a QML component off screen in the window that shows `host`: the
// item is made hidden in that window, `captureWidth` wide (the window's width
// when 0) and as high as it needs, and grabbed once images and loaders inside
// it have settled.
class QuickShareImageRenderer : public QObject, public ShareImageRenderer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *content READ content WRITE setContent NOTIFY changed)
    Q_PROPERTY(QQuickItem *host READ host WRITE setHost NOTIFY changed)
    Q_PROPERTY(double captureWidth MEMBER m_captureWidth NOTIFY changed)
public:
    explicit QuickShareImageRenderer(QObject *parent = nullptr);
    ~QuickShareImageRenderer() override;

    QQmlComponent *content() const;
    void setContent(QQmlComponent *content);
    QQuickItem *host() const;
    void setHost(QQuickItem *host);

    QCoro::Task<QImage> render(Clock &clock) override;

Q_SIGNALS:
    void changed();

private:
    QPointer<QQmlComponent> m_content;
    QPointer<QQuickItem> m_host;
    double m_captureWidth = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
