#pragma once

#include "features/promo_banners/promobanner.h"

#include <QDateTime>
#include <QSet>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;

// When this device last showed each banner: the session's ids in memory,
// and the time of the latest showing in the "cache_metadata" box under
// "promo_banner_seen_" + id (Nepal wall time, ISO-8601 without an offset).
// Without the box, once and daily banners are never due.
class PromoBannerSeenStore {
public:
    static inline const QString Box = QStringLiteral("cache_metadata");
    static inline const QString KeyPrefix = QStringLiteral("promo_banner_seen_");

    explicit PromoBannerSeenStore(BoxStore &store) : m_store(store) { }

    bool isDue(const PromoBanner &banner, const QDateTime &now) const;
    QCoro::Task<> markShown(PromoBanner banner, QDateTime now);
    // A new session: every-launch banners may show again.
    void startNewSession() { m_shownThisLaunch.clear(); }

    // The stored form of a showing time, and its reading (none when it is
    // not a date-time).
    static QString seenText(const QDateTime &instant);
    static std::optional<QDateTime> readSeen(const QString &text);

private:
    bool boxOpen() const;

    BoxStore &m_store;
    QSet<QString> m_shownThisLaunch;
};

} // namespace tessaron
