/*
 * Decides whether a banner is due and records that it was shown. isDue() asks the in-memory ids
 * first and the box second; markShown() fills them in the same order. The time written by
 * seenText() is read back by readSeen(), so the two have to change together.
 */
#include "features/promo_banners/promobannerseenstore.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/storage/boxstore.h"
#include "core/time/markettime.h"

#include <QRegularExpression>

namespace tessaron {

// Nepal is 5:45 ahead of UTC, so 06:15:00.25 UTC is stored with the time part 12:00:00.250000.
QString PromoBannerSeenStore::seenText(const QDateTime &instant)
{
    // Microseconds as the stored form has them; the clock counts milliseconds.
    return MarketTime::toNepal(instant).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000");
}

std::optional<QDateTime> PromoBannerSeenStore::readSeen(const QString &text)
{
    static const QRegularExpression micro(QStringLiteral("(\\.\\d{3})\\d+"));
    QString trimmed = text.trimmed();
    // Digits past the third are cut, as QDateTime holds no more than milliseconds: ".250000"
    // becomes ".250".
    trimmed.replace(micro, QStringLiteral("\\1"));
    if (trimmed.isEmpty())
        return std::nullopt;
    return MarketTime::parse(trimmed);
}

bool PromoBannerSeenStore::boxOpen() const
{
    try {
        return m_store.isBoxOpen(Box);
    } catch (const std::exception &error) {
        AppLogger::w(
            QStringLiteral("PromoBannerSeenStore: ") + Box + QStringLiteral(" unavailable: ") + errorText(error));
        return false;
    }
}

bool PromoBannerSeenStore::isDue(const PromoBanner &banner, const QDateTime &now) const
{
    if (!banner.id)
        return false;
    // Checked before the frequency, so even an every-launch banner shows once per session.
    if (m_shownThisLaunch.contains(*banner.id))
        return false;
    if (banner.frequency == PromoBannerFrequency::everyLaunch)
        return true;
    if (!boxOpen())
        return false;
    const std::optional<QJsonValue> stored = m_store.get(Box, KeyPrefix + *banner.id);
    if (!stored || !stored->isString())
        return true;
    const std::optional<QDateTime> seen = readSeen(stored->toString());
    if (!seen)
        return true;
    // For daily banners the date counts, not the hours passed: seen at 23:50, one is due again at
    // 00:05.
    if (banner.frequency == PromoBannerFrequency::once)
        return false;
    // Daily: due again on a later calendar day of the market's clock.
    return MarketTime::toNepal(*seen).date() != MarketTime::toNepal(now).date();
}

QCoro::Task<> PromoBannerSeenStore::markShown(PromoBanner banner, QDateTime now)
{
    if (!banner.id)
        co_return;
    // Recorded before the box is touched, so a closed box or a failed write still prevents a
    // repeat in this session.
    m_shownThisLaunch.insert(*banner.id);
    if (!boxOpen())
        co_return;
    try {
        const bool written = co_await m_store.put(Box, KeyPrefix + *banner.id, QJsonValue(seenText(now)));
        if (!written)
            AppLogger::w(QStringLiteral("PromoBannerSeenStore.markShown failed: the box refused the write"));
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("PromoBannerSeenStore.markShown failed: ") + errorText(error));
    }
}

} // namespace tessaron
