#pragma once

#include <QDateTime>
#include <QString>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class DocumentStore;
class StorageService;

// The live announcement's picture, promo_banners/demo-live.png in the
// bucket: drawn once (a green card with a rising line), kept when it is
// there. Its public download address in the form the app stores, or an
// empty text when it cannot be written.
QString seedDemoBannerImage(StorageService &storage, const QString &bucket);

// A feedback screenshot of the demo user, feedback/{uid}/demo-feedback-1.jpg
// in the bucket: a drawn phone screen without text, kept when it is there.
// Its public download address in the form the app stores, or an empty text
// when it cannot be written.
QString seedDemoFeedbackScreenshot(StorageService &storage, const QString &bucket, const QString &uid);

// Six feedback records of the demo user in "feedback": open, done and
// closed, both types, each source and none, with and without a rating,
// screen or message; "demo-feedback-1" names the screenshot above,
// "demo-feedback-5" a picture outside the project's bucket, and
// "demo-feedback-6" has a name but no address.
bool seedDemoFeedback(DocumentStore &store, const QString &databaseRoot, const QString &uid,
    const QString &screenshotUrl, const QDateTime &now);

// Eight app reviews in "app_reviews" (ratings 5, 5, 4, 4, 4, 3, 2, 1; two
// store reviews; five with a comment, one of them a single space).
bool seedDemoReviews(DocumentStore &store, const QString &databaseRoot, const QDateTime &now);

// Twenty-five more user documents for the admin console ("demo-member-01" to
// "-25", without accounts): created from the seed's moment back over 60
// days, "demo-member-08" exactly 7 days before it; "demo-member-13" has no
// "email" (a document the app cannot read), "demo-member-05" a photo
// address that is not a web one, some a phone number or an unverified address.
bool seedDemoMembers(DocumentStore &store, const QString &databaseRoot, const QDateTime &now);

// Two announcements in app_config/promo_banners/items: "demo-banner-live",
// published, shown once a day, opening the smart portfolio, ending in two
// weeks; and "demo-banner-ended", published but over since yesterday.
bool seedDemoBanners(DocumentStore &store, const QString &databaseRoot, const QString &imageUrl, const QDateTime &now);

} // namespace tessaron::standin
