#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// Who sees a banner; stored by name.
enum class PromoBannerAudience { everyone };
// What the call-to-action does: open the tool of `featureKey`, or only close.
enum class PromoBannerAction { feature, none };
// How often one device may see the same banner: never again after the first
// showing, again on a later calendar day, or once per session.
enum class PromoBannerFrequency { once, daily, everyLaunch };

// Stored names; a missing, empty or unknown text reads as the fallback
// (everyone, none, daily).
QString promoBannerName(PromoBannerAudience audience);
QString promoBannerName(PromoBannerAction action);
QString promoBannerName(PromoBannerFrequency frequency);
PromoBannerAudience promoBannerAudienceFromString(const QVariant &stored);
PromoBannerAction promoBannerActionFromString(const QVariant &stored);
PromoBannerFrequency promoBannerFrequencyFromString(const QVariant &stored);
// "PromoBannerFrequency.daily"
QString promoBannerTextForm(PromoBannerAudience audience);
QString promoBannerTextForm(PromoBannerAction action);
QString promoBannerTextForm(PromoBannerFrequency frequency);

// A pop-up announcement that staff publish: a picture with a button that
// opens a tool, or a plain notice. Documents of
// app_config/promo_banners/items, named by id.
struct PromoBanner {
    static inline const QString Collection = QStringLiteral("app_config/promo_banners/items");

    std::optional<QString> id; // none until stored
    QString title; // the card's accessible name; never drawn on the card
    QString ctaLabel;
    PromoBannerAudience audience = PromoBannerAudience::everyone;
    PromoBannerAction action = PromoBannerAction::none;
    std::optional<QString> featureKey;
    QString imageUrl;
    PromoBannerFrequency frequency = PromoBannerFrequency::daily;
    bool isActive = false;
    QDateTime expiresAt; // expired from this instant on
    std::optional<QDateTime> createdAt;

    bool hasImage() const { return !imageUrl.trimmed().isEmpty(); }
    bool isExpiredAt(const QDateTime &t) const { return t >= expiresAt; }
    bool isLiveAt(const QDateTime &t) const { return isActive && !isExpiredAt(t); }
    // The trimmed button text, or "Claim offer".
    QString effectiveCtaLabel() const;

    // Texts trimmed, the times as timestamps; "createdAt" the server's time
    // when none, "updatedAt" always the server's time.
    QVariantMap toFirestore() const;
    // Tolerant: a field of the wrong type reads as its empty value; a
    // missing "expiresAt" as the epoch, so the banner is over.
    static PromoBanner fromFirestore(const QString &id, const QVariantMap &data);

    // The card's and the dialog's view of it.
    QVariantMap toVariantMap() const;

    friend bool operator==(const PromoBanner &, const PromoBanner &) = default;
};

} // namespace tessaron
