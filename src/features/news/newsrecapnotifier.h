/*
 * Declares the holder of one built recap and the QML element that selects it. The provider family
 * ties them together: the watch hands over its request, and the family constructs the notifier
 * from that request, the two repositories and the clock. The recap is replaced on every completed
 * load, so readers should fetch it again after stateChanged.
 */
#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/statenotifier.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/news/newsrecap.h"
#include "features/news/newsrepository.h"

namespace tessaron {

// The recap of one request, built once when first watched.
class NewsRecapNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from NewsRecapWatch")
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    // The repositories and the clock are held by reference and must outlive the notifier.
    NewsRecapNotifier(NewsRecapRequest request, NewsRepository &news, NotificationRepository &inbox, Clock &clock,
        QObject *parent = nullptr);

    const NewsRecapRequest &request() const { return m_request; }
    // Empty until a load succeeds, and again after one fails. A reference or pointer into it does
    // not survive the next load.
    const std::optional<NewsRecap> &recap() const { return m_recap; }
    bool hasValue() const { return m_recap.has_value(); }
    // Gives 0 both without a recap and for a recap without stories; hasValue() tells the two
    // apart.
    int count() const { return m_recap ? int(m_recap->stories.size()) : 0; }
    bool isEmpty() const override { return count() == 0; }
    NewsRepository &news() { return m_news; }
    Clock &clock() { return m_clock; }

protected:
    QCoro::Task<> load() override;

private:
    NewsRecapRequest m_request;
    NewsRepository &m_news;
    NotificationRepository &m_inbox;
    Clock &m_clock;
    std::optional<NewsRecap> m_recap;
    LatestCall m_call;
};

// The providers stand in the order of the constructor's parameters after the request.
inline const auto newsRecapProvider = constructFamily<NewsRecapNotifier, NewsRecapRequest>("newsRecapProvider",
    ProviderLifetime::AutoDispose, newsRepositoryProvider, notificationRepositoryProvider, clockProvider);

// QML: NewsRecapWatch {} is the default recap; with text (and time) that of
// one digest notification.
class NewsRecapWatch : public ProviderWatchOf<NewsRecapNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NewsRecapNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY requestChanged)
    Q_PROPERTY(QDateTime time READ time WRITE setTime NOTIFY requestChanged)
public:
    explicit NewsRecapWatch(QObject *parent = nullptr);
    // The absent text reads as an empty string, which setText() turns back into absent.
    QString text() const { return m_request.text.value_or(QString()); }
    void setText(const QString &text);
    QDateTime time() const { return m_request.time.value_or(QDateTime()); }
    void setTime(const QDateTime &time);
    Q_INVOKABLE void invalidate();

Q_SIGNALS:
    void requestChanged();

private:
    // Starts with neither text nor time, which is the default recap.
    NewsRecapRequest m_request;
};

} // namespace tessaron
