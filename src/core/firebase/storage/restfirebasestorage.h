#pragma once

#include "core/firebase/storage/firebasestorage.h"
#include "core/network/boundedreply.h"

#include <QNetworkRequest>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace tessaron {

class Clock;
class FirebaseApp;
class IdTokenSource;

// The storage service over its REST protocol: uploads, metadata reads for
// download addresses, and deletes, each signed with the user's ID token
// when someone is signed in. A cache control is set by a metadata update
// right after the upload. A request that makes no progress for the time-out,
// or takes five time-outs in all, fails with "retry-limit-exceeded"; a reply
// past the size limit fails "unknown". Never retries. The clock and token
// source must outlive the operations.
class RestFirebaseStorage final : public FirebaseStorage {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout {std::chrono::minutes(2)};

    // root: the service's versioned root (FirebaseEndpoints::storage);
    // tokens may be null (every request goes out unsigned).
    RestFirebaseStorage(QUrl root, QString bucket, std::shared_ptr<IdTokenSource> tokens, Clock &clock,
        std::chrono::milliseconds timeout = DefaultTimeout, qint64 maxReplySize = ReplyLimits::DefaultMaxBodySize);
    // The bucket of an initialised app.
    RestFirebaseStorage(const FirebaseApp &app, std::shared_ptr<IdTokenSource> tokens, Clock &clock);
    ~RestFirebaseStorage() override;

    const QUrl &root() const { return m_root; }
    const QString &bucket() const { return m_bucket; }

    QCoro::Task<StorageMetadata> upload(
        QString path, QByteArray bytes, QString contentType, QString cacheControl = {}) override;
    QCoro::Task<QUrl> downloadUrl(QString path) override;
    QCoro::Task<> remove(QString path) override;

private:
    struct Answer {
        int status = 0;
        QByteArray body;
    };

    QCoro::Task<QNetworkRequest> signedRequest(QUrl url);
    QCoro::Task<Answer> send(QByteArray verb, QNetworkRequest request, QByteArray body);
    StorageMetadata metadataFrom(const Answer &answer, const QString &path) const;

    QUrl m_root;
    QString m_bucket;
    std::shared_ptr<IdTokenSource> m_tokens;
    Clock &m_clock;
    ReplyLimits m_limits;
    std::shared_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
