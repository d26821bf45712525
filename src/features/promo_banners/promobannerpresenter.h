#pragma once

#include "features/promo_banners/promobanner.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

namespace tessaron {

// Where a banner is shown: the page it pops up over.
class PromoBannerStage {
public:
    virtual ~PromoBannerStage() = default;

    // The page is there and nothing is pushed over it.
    virtual bool pageCurrent() const = 0;
    // True once the picture loaded without an error.
    virtual QCoro::Task<bool> preload(QString imageUrl) = 0;
    // Shows the banner until it is closed: true for the call-to-action.
    virtual QCoro::Task<bool> present(PromoBanner banner) = 0;
    // A try at showing a banner ended, shown or not.
    virtual void attemptEnded() { }
};

// The home page's banner host (PromoBannerHost.qml) answers this stage's
// requests: it attaches itself while the page lives, tells whether its page
// is current, loads pictures and shows the dialog. Only the host attached
// last speaks: a home page on its way out does not for the one that replaced
// it. Every request is numbered and answered once; a host that goes answers
// false to whatever is open.
class PromoBannerPresenter : public QObject, public PromoBannerStage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PromoBannerPresenterWatch")
    Q_PROPERTY(bool pageCurrent READ pageCurrent NOTIFY pageCurrentChanged)
    // From the host's arrival until the first try ended: a banner may be
    // about to show.
    Q_PROPERTY(bool expectingBanner READ expectingBanner NOTIFY expectingBannerChanged)
public:
    explicit PromoBannerPresenter(QObject *parent = nullptr) : QObject(parent) { }

    bool pageCurrent() const override { return m_host && m_pageCurrent; }
    QCoro::Task<bool> preload(QString imageUrl) override;
    QCoro::Task<bool> present(PromoBanner banner) override;
    void attemptEnded() override;
    bool expectingBanner() const { return m_expecting; }
    // Held back, no banner shows: its picture reads as not loaded, so it
    // stays due (pictures of pages without the pop-up).
    void setHeldBack(bool held) { m_heldBack = held; }

    Q_INVOKABLE void attach(QObject *host, bool current);
    Q_INVOKABLE void setPageCurrent(QObject *host, bool current);
    Q_INVOKABLE void detach(QObject *host);
    Q_INVOKABLE void answer(int request, bool value);

Q_SIGNALS:
    void pageCurrentChanged();
    void expectingBannerChanged();
    void preloadRequested(int request, const QString &url);
    void presentRequested(int request, const QVariantMap &banner);
    void answered();

private:
    QCoro::Task<bool> answerOf(int request);

    QPointer<QObject> m_host;
    bool m_pageCurrent = false;
    bool m_expecting = false;
    bool m_heldBack = false;
    int m_lastRequest = 0;
    QHash<int, bool> m_answers;
};

} // namespace tessaron
