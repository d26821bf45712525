#pragma once

#include "kits/interface/quickshareimagerenderer.h"
#include "kits/interface/shareimagefile.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QQmlParserStatus>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

class QQuickItem;
class QQuickWindow;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

class Clock;
class ClockTimer;
class ShareSheet;

// The working of one share scope: renders its card to a PNG file (ahead of
// time while the scope is visible), shares the file through the share sheet,
// and keeps at most one render running, which pre-rendering and sharing both
// wait for. An image is deleted once nothing needs it any more: when the
// cache drops it, after it has been shared, or when a render is outdated.
class BrandedShareController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile NOTIFY cachedFileChanged)
    Q_PROPERTY(QVariant contentKey READ contentKey WRITE setContentKey NOTIFY contentKeyChanged)
    Q_PROPERTY(bool prewarm MEMBER m_prewarm NOTIFY settingsChanged)
    Q_PROPERTY(QString brandName MEMBER m_brandName NOTIFY settingsChanged)
    Q_PROPERTY(QString symbol MEMBER m_symbol NOTIFY settingsChanged)
    Q_PROPERTY(QString shareText MEMBER m_shareText NOTIFY settingsChanged)
    Q_PROPERTY(
        tessaron::QuickShareImageRenderer *renderer READ quickRenderer WRITE setQuickRenderer NOTIFY rendererChanged)
    // The item whose share of the window decides whether this scope is visible.
    Q_PROPERTY(QQuickItem *watchedItem READ watchedItem WRITE setWatchedItem NOTIFY watchedItemChanged)
public:
    struct Dependencies {
        Clock &clock;
        ShareSheet &sheet;
        ShareImageRenderer &renderer;
        QString folder; // where images are written
    };

    static constexpr std::chrono::milliseconds prewarmDelay {250};
    static constexpr std::chrono::milliseconds prewarmAfterShare {300};
    static constexpr double visibleEnough = 0.5;

    // QML's: the clock and the share sheet come from the engine's providers,
    // the renderer from the `renderer` property, the folder is the temporary one.
    explicit BrandedShareController(QObject *parent = nullptr);
    explicit BrandedShareController(const Dependencies &dependencies, QObject *parent = nullptr);
    ~BrandedShareController() override;

    void classBegin() override { }
    void componentComplete() override;

    // The scope most recently seen at least half visible (or created), or null.
    static BrandedShareController *activeScope();
    bool isActive() const { return activeScope() == this; }

    bool busy() const { return m_busy; }
    QString cachedFile() const;
    QVariant contentKey() const { return m_contentKey; }
    void setContentKey(const QVariant &key);
    void setPrewarm(bool prewarm) { m_prewarm = prewarm; }
    void setSymbol(const QString &symbol) { m_symbol = symbol; }
    void setBrandName(const QString &brandName) { m_brandName = brandName; }
    void setShareText(const QString &text) { m_shareText = text; }
    QString subject() const;

    QuickShareImageRenderer *quickRenderer() const { return m_quickRenderer; }
    void setQuickRenderer(QuickShareImageRenderer *renderer);
    QQuickItem *watchedItem() const;
    void setWatchedItem(QQuickItem *item);

    // A report of how much of the scope is on screen (0 to 1).
    void reportVisibility(double visibleFraction);

    // Shares the image; a share while one is running does nothing. Completes
    // when the share sheet has closed or the attempt failed (never throws).
    QCoro::Task<> share(QRectF origin = {});
    Q_INVOKABLE QCoro::QmlTask shareFromQml(const QRectF &origin) { return share(origin); }

Q_SIGNALS:
    void busyChanged();
    void activeChanged();
    void cachedFileChanged();
    void contentKeyChanged();
    void settingsChanged();
    void rendererChanged();
    void watchedItemChanged();
    // The share failed: show the user this message.
    void errorSnackBar(const QString &message);

private:
    void becomeActive(BrandedShareController *scope);
    void invalidate();
    void setCached(ShareImage image);
    void setBusy(bool busy);
    void schedulePrewarm(std::chrono::milliseconds delay);
    QCoro::Task<> runPrewarm();
    QCoro::Task<ShareImage> captureShared();
    QCoro::Task<> capture(QPromise<ShareImage> promise);
    void watchWindow(QQuickWindow *window);
    void checkVisibility();

    Clock *m_clock = nullptr;
    ShareSheet *m_sheet = nullptr;
    ShareImageRenderer *m_renderer = nullptr;
    std::shared_ptr<Clock> m_heldClock; // the engine's, when QML made this
    std::shared_ptr<ShareSheet> m_heldSheet;
    QString m_folder;

    QPointer<QuickShareImageRenderer> m_quickRenderer;
    QPointer<QQuickItem> m_watchedItem;
    QMetaObject::Connection m_frameConnection;
    std::optional<double> m_lastFraction;

    QVariant m_contentKey;
    bool m_prewarm = false;
    QString m_brandName;
    QString m_symbol;
    QString m_shareText;

    bool m_busy = false;
    ShareImage m_cached;
    std::optional<QFuture<ShareImage>> m_inFlight;
    int m_generation = 0;
    std::unique_ptr<ClockTimer> m_prewarmTimer;
    // Cleared when this goes: coroutines that outlive it check it after each wait.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
