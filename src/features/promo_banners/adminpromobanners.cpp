/*
 * Keeps the latest answer of the repository's listener on all banners and turns it into rows for
 * QML. Both callbacks end in changed(), the signal on which QML reads the loading flag, the error
 * and the rows again.
 */
#include "features/promo_banners/adminpromobanners.h"

#include "core/time/markettime.h"

#include <QLocale>

namespace tessaron {

AdminPromoBanners::AdminPromoBanners(PromoBannerRepository &repository, QObject *parent) : QObject(parent)
{
    // No callback runs once the registration is gone, and it goes with this.
    m_listening = repository.watchAll(
        [this](QList<PromoBanner> banners) {
            m_banners = std::move(banners);
            m_loading = false;
            m_error.clear();
            Q_EMIT changed();
        },
        [this](QString error) {
            // The banners of the last good answer are kept, so rows() still gives them beside the
            // error.
            m_loading = false;
            m_error = std::move(error);
            Q_EMIT changed();
        });
}

QVariantList AdminPromoBanners::rows() const
{
    QVariantList rows;
    for (const PromoBanner &banner : m_banners) {
        QVariantMap row = banner.toVariantMap();
        row.insert(QStringLiteral("isActive"), banner.isActive);
        row.insert(QStringLiteral("frequency"), promoBannerName(banner.frequency));
        row.insert(QStringLiteral("action"), promoBannerName(banner.action));
        row.insert(QStringLiteral("expiresAt"), banner.expiresAt);
        // Nepal is 5:45 ahead of UTC, so an end at 18:15 UTC on 1 January reads "2 Jan, 12:00 AM".
        // The C locale keeps the month names English whatever the system's language.
        row.insert(QStringLiteral("endsText"),
            QLocale::c().toString(MarketTime::toNepal(banner.expiresAt), QStringLiteral("d MMM, h:mm AP")));
        rows.append(row);
    }
    return rows;
}

} // namespace tessaron

#include "moc_adminpromobanners.cpp"
