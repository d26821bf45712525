/*
 * Supplies the analytics and storage doubles that feedback tests share. The analytics backend
 * keeps logged events in a list and sits behind a real analytics service, so tests see what the
 * service passes on. The storage double forwards to an in-memory bucket, counts uploads and
 * lookups, and can park an upload until the test answers it.
 */
#pragma once

#include "core/firebase/storage/testing/fakefirebasestorage.h"
#include "core/services/analyticsbackend.h"
#include "core/services/analyticsservice.h"
#include "core/services/crashreportingbackend.h"
#include "core/services/crashreportingservice.h"

#include "heldcalls.h"

#include <QList>
#include <QPair>

namespace tessaron::test {

// Keeps every analytics event the services send.
class RecordingAnalytics final : public AnalyticsBackend {
public:
    QList<QPair<QString, QVariantMap>> events;
    QCoro::Task<> logEvent(QString name, QVariantMap parameters) override
    {
        // Kept in the order of logging, so a test can take the last entry as the newest event.
        events.append({name, parameters});
        co_return;
    }
    // This call and the four below complete at once and leave no trace; events holds logEvent()
    // calls alone.
    QCoro::Task<> logLogin(QString) override { co_return; }
    QCoro::Task<> logSignUp(QString) override { co_return; }
    QCoro::Task<> logScreenView(QString) override { co_return; }
    QCoro::Task<> setUserId(std::optional<QString>) override { co_return; }
    QCoro::Task<> setUserProperty(QString, std::optional<QString>) override { co_return; }
    QStringList names() const
    {
        QStringList out;
        for (const auto &event : events)
            out << event.first;
        return out;
    }
};

// The caller keeps its own pointer to the backend to read the events afterwards. Crash reporting
// gets the unavailable backend, since the service needs one but these tests don't look at it.
inline std::shared_ptr<AnalyticsService> analyticsOver(std::shared_ptr<RecordingAnalytics> backend, const Clock &clock)
{
    auto crash = std::make_shared<CrashReportingService>(std::make_shared<UnavailableCrashReportingBackend>());
    return std::make_shared<AnalyticsService>(std::move(backend), crash, clock);
}

// The in-memory bucket, whose uploads and address lookups can be held so
// that a test decides when (and whether) they answer.
class HoldableStorage final : public FirebaseStorage {
public:
    explicit HoldableStorage(Clock &clock) : bucket(clock) { }

    QCoro::Task<StorageMetadata> upload(
        QString path, QByteArray bytes, QString contentType, QString cacheControl) override
    {
        // Counted on entry, so a test can see that an upload has begun while it is still held.
        ++uploadCalls;
        // Looked at once per upload. Clearing the flag later affects new uploads only; one that is
        // already waiting needs an answer through heldUploads.
        if (holdUploads) {
            // After the wait the coroutine goes on to write into this bucket, so the storage
            // object has to outlive any held upload that will be answered. Until then the bucket
            // holds nothing of it.
            FakeFirebaseStorage *fake = &bucket;
            QCoro::Task<> wait = heldUploads.call();
            co_await std::move(wait);
            QCoro::Task<StorageMetadata> late = fake->upload(path, bytes, contentType, cacheControl);
            StorageMetadata stored = co_await std::move(late);
            co_return stored;
        }
        QCoro::Task<StorageMetadata> now = bucket.upload(path, bytes, contentType, cacheControl);
        StorageMetadata stored = co_await std::move(now);
        co_return stored;
    }
    QCoro::Task<QUrl> downloadUrl(QString path) override
    {
        // Counts a lookup even when the bucket then fails it.
        ++lookups;
        QCoro::Task<QUrl> asking = bucket.downloadUrl(path);
        QUrl url = co_await std::move(asking);
        co_return url;
    }
    QCoro::Task<> remove(QString path) override
    {
        QCoro::Task<> removing = bucket.remove(path);
        co_await std::move(removing);
    }

    FakeFirebaseStorage bucket;
    bool holdUploads = false;
    HeldCalls<void> heldUploads;
    int uploadCalls = 0;
    int lookups = 0;
};

} // namespace tessaron::test
