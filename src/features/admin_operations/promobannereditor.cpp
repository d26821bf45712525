/*
 * Holds the choices of one banner form, checks them, and saves the banner or uploads its picture.
 * Opening loads the choices from a stored banner or from defaults; the setters change them one at
 * a time, and draft joins them with the form's texts for both the preview and the save. An upload
 * only answers with an address, which the form must pass back as the image text for it to be
 * saved. Saving and uploading exclude each other through two flags, and both coroutines check that
 * the editor still exists after waiting.
 */
#include "features/admin_operations/promobannereditor.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/firebase/storage/firebasestorage.h"
#include "core/time/markettime.h"
#include "features/promo_banners/promobannerrepository.h"
#include "features/services/featurelinks.h"
#include "kits/interface/jsdate.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QUrl>

namespace tessaron {

namespace promobanneredit {

// "Photo.JPEG" gives "jpg", "a.b.png" gives "png", and "scan", with no dot, gives "scan".
QString extensionOf(const QString &fileName)
{
    const QString extension = fileName.section(QLatin1Char('.'), -1).toLower();
    return extension == QLatin1String("jpeg") ? QStringLiteral("jpg") : extension;
}

QString contentTypeOf(const QString &extension)
{
    if (extension == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (extension == QLatin1String("webp"))
        return QStringLiteral("image/webp");
    return QStringLiteral("image/jpeg");
}

// Only the extension of the chosen name is kept: "Photo.JPEG" at 5000 ms gives
// "promo_banners/5000.jpg".
QString uploadPath(const QString &fileName, const QDateTime &now)
{
    return QStringLiteral("promo_banners/") + QString::number(now.toMSecsSinceEpoch()) + QLatin1Char('.')
        + extensionOf(fileName);
}

// Nepal is 5:45 ahead of UTC, so the result is 18:14:59 UTC on the same day.
QDateTime endOfDay(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

bool isWebAddress(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

// The link is loaded on every user's device: only a web address.
QString notAWebAddress()
{
    return QStringLiteral("The image link must start with http:// or https://.");
}

std::optional<QString> saveProblem(const PromoBanner &banner, const QDateTime &now)
{
    // Checked before the address, so a banner without a picture is asked for one instead of being
    // told its link is wrong.
    if (!banner.hasImage())
        return QStringLiteral("Add the banner image.");
    if (!isWebAddress(banner.imageUrl))
        return notAWebAddress();
    // An end equal to now counts as past.
    if (banner.expiresAt <= now)
        return QStringLiteral("Pick an end date in the future.");
    if (banner.action == PromoBannerAction::feature && !FeatureLinks::resolve(banner.featureKey))
        return QStringLiteral("Choose which feature the banner opens.");
    return std::nullopt;
}

} // namespace promobanneredit

using namespace promobanneredit;

PromoBannerEditor::PromoBannerEditor(PromoBannerRepository &repository, AdminPromoBanners &banners,
    Lazy<FirebaseStorage> storage, ImportFilePicker &picker, Clock &clock, QObject *parent)
    : QObject(parent),
      m_repository(repository),
      m_banners(banners),
      m_storage(std::move(storage)),
      m_picker(picker),
      m_clock(clock)
{
    // Sets the default end, which needs the clock and so has no initializer in the class.
    open(std::nullopt);
}

// Searches only the banners loaded at this moment, so an id that has not arrived yet opens a new
// banner. The match is copied, and later changes to the list do not alter the form.
QVariantMap PromoBannerEditor::open(const QString &id)
{
    std::optional<PromoBanner> found;
    for (const PromoBanner &banner : m_banners.banners()) {
        if (!id.isEmpty() && banner.id == id)
            found = banner;
    }
    open(found);
    return {{QStringLiteral("title"), found ? found->title : QString()},
        {QStringLiteral("ctaLabel"), found ? found->ctaLabel : QString()},
        {QStringLiteral("imageUrl"), found ? found->imageUrl : QString()}};
}

void PromoBannerEditor::open(const std::optional<PromoBanner> &banner)
{
    m_banner = banner;
    m_saving = false;
    m_uploading = false;
    if (banner) {
        m_action = banner->action;
        m_featureKey = banner->featureKey;
        m_frequency = banner->frequency;
        m_isActive = banner->isActive;
        m_expiresAt = banner->expiresAt;
        // A stored end is a point in time, not a day choice, so no choice is marked.
        m_endChoice = -1;
    } else {
        m_action = PromoBannerAction::feature;
        m_featureKey.reset();
        m_frequency = PromoBannerFrequency::daily;
        m_isActive = true;
        // DefaultEnd is index 2, which is 4 days: 4 * 86400 = 345600 seconds from now.
        m_expiresAt = m_clock.now().addSecs(qint64(EndDays.at(DefaultEnd)) * 86400);
        m_endChoice = DefaultEnd;
    }
    Q_EMIT changed();
}

// The feature key is kept when the action changes, so switching back brings it back; draft leaves
// it out for other actions.
void PromoBannerEditor::setAction(const QString &action)
{
    m_action = promoBannerActionFromString(action);
    Q_EMIT changed();
}

void PromoBannerEditor::setFeatureKey(const QString &key)
{
    m_featureKey = key.isEmpty() ? std::nullopt : std::optional<QString>(key);
    Q_EMIT changed();
}

void PromoBannerEditor::setFrequency(const QString &frequency)
{
    m_frequency = promoBannerFrequencyFromString(frequency);
    Q_EMIT changed();
}

void PromoBannerEditor::setActive(bool active)
{
    m_isActive = active;
    Q_EMIT changed();
}

void PromoBannerEditor::pickEnd(int choice)
{
    // Valid choices are 0 to 4. PickDate, 5, is ignored here because it needs a day, which
    // pickEndDay takes.
    if (choice < 0 || choice >= EndDays.size())
        return;
    m_endChoice = choice;
    // Nepal keeps one offset all year: whole days keep its clock time.
    m_expiresAt = MarketTime::toNepal(m_clock.now()).addDays(EndDays.at(choice));
    Q_EMIT changed();
}

// An invalid day leaves the earlier end in place. A past day is accepted here and refused by
// saveProblem on saving.
void PromoBannerEditor::pickEndDay(const QDate &day)
{
    if (!day.isValid())
        return;
    m_endChoice = PickDate;
    m_expiresAt = endOfDay(day);
    Q_EMIT changed();
}

void PromoBannerEditor::pickEndDate(const QJSValue &day)
{
    pickEndDay(dayOfJsDate(day));
}

QString PromoBannerEditor::endText() const
{
    // The C locale keeps day and month names English whatever the device's language. Seconds are
    // not shown, so a picked day ends at 11:59 PM.
    return QLocale::c().toString(MarketTime::toNepal(m_expiresAt), QStringLiteral("ddd, d MMM yyyy · h:mm AP"));
}

QString PromoBannerEditor::endDay() const
{
    return MarketTime::dayKey(m_expiresAt);
}

PromoBanner PromoBannerEditor::draft(const QString &title, const QString &cta, const QString &image) const
{
    PromoBanner banner;
    // Keeping the id is what makes saveTask update the stored banner; without one it creates a new
    // banner.
    if (m_banner) {
        banner.id = m_banner->id;
        banner.createdAt = m_banner->createdAt;
    }
    banner.title = title.trimmed();
    banner.ctaLabel = cta.trimmed();
    banner.audience = PromoBannerAudience::everyone;
    banner.action = m_action;
    if (m_action == PromoBannerAction::feature)
        banner.featureKey = m_featureKey;
    banner.imageUrl = image.trimmed();
    banner.frequency = m_frequency;
    banner.isActive = m_isActive;
    banner.expiresAt = m_expiresAt;
    return banner;
}

QVariantMap PromoBannerEditor::preview(const QString &title, const QString &cta, const QString &image) const
{
    const PromoBanner banner = draft(title, cta, image);
    QVariantMap view = banner.toVariantMap();
    // Only a web address is loaded, as on the users' devices.
    view.insert(QStringLiteral("imageUrl"),
        isWebAddress(banner.imageUrl) ? PromoBannerRepository::servedFrom(banner.imageUrl, m_repository.storage())
                                      : QString());
    // Replaces the optional key with a plain text, empty when there is none.
    view.insert(QStringLiteral("featureKey"), banner.featureKey.value_or(QString()));
    // What stops the preview: no link, or one that is not a web address.
    QString imageProblem;
    if (!banner.hasImage())
        imageProblem = QStringLiteral("Add the banner image first.");
    else if (!isWebAddress(banner.imageUrl))
        imageProblem = notAWebAddress();
    view.insert(QStringLiteral("imageProblem"), imageProblem);
    return view;
}

QCoro::QmlTask PromoBannerEditor::save(const QString &title, const QString &cta, const QString &image)
{
    return QCoro::QmlTask(saveTask(title, cta, image));
}

QCoro::Task<QVariantMap> PromoBannerEditor::saveTask(QString title, QString cta, QString image)
{
    QVariantMap result {{QStringLiteral("ok"), false}, {QStringLiteral("message"), QString()}};
    // A call during a save or an upload is dropped: "ok" is false and the message stays empty.
    if (m_saving || m_uploading)
        co_return result;
    // The banner is built before the wait, so choices changed while the write runs do not reach
    // it. A refused draft returns before the saving flag is set.
    const PromoBanner banner = draft(title, cta, image);
    if (const std::optional<QString> problem = saveProblem(banner, m_clock.now())) {
        result.insert(QStringLiteral("message"), *problem);
        co_return result;
    }
    m_saving = true;
    Q_EMIT changed();
    QPointer<PromoBannerEditor> self(this);
    try {
        QCoro::Task<> writing = banner.id ? m_repository.update(banner) : m_repository.create(banner);
        co_await std::move(writing);
        result.insert(QStringLiteral("ok"), true);
        result.insert(QStringLiteral("message"),
            banner.isActive ? QStringLiteral("Banner published") : QStringLiteral("Banner saved as paused"));
    } catch (...) {
        const QString error = errorText(std::current_exception());
        AppLogger::e(QStringLiteral("Saving promo banner failed"), error);
        result.insert(QStringLiteral("message"), QStringLiteral("Could not save: ") + error);
    }
    if (!self)
        co_return QVariantMap(); // the editor closed: nothing to show
    // Cleared after success and failure alike, or later saves and uploads would be refused.
    m_saving = false;
    Q_EMIT changed();
    co_return result;
}

QCoro::QmlTask PromoBannerEditor::uploadImage()
{
    return QCoro::QmlTask(uploadTask());
}

QCoro::Task<QVariantMap> PromoBannerEditor::uploadTask()
{
    QVariantMap result {{QStringLiteral("imageUrl"), QString()}, {QStringLiteral("message"), QString()}};
    if (m_uploading || m_saving)
        co_return result;
    QPointer<PromoBannerEditor> self(this);
    QCoro::Task<std::optional<QList<PickedImportFile>>> picking
        = m_picker.pickFiles({QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
            QStringLiteral("webp"), QStringLiteral("gif"), QStringLiteral("bmp")});
    const std::optional<QList<PickedImportFile>> picked = co_await std::move(picking);
    // A closed editor, a cancelled dialog and an empty choice end alike, with no address and no
    // message. Of several files only the first is used.
    if (!self || !picked || picked->isEmpty())
        co_return result;
    const PickedImportFile &file = picked->first();
    QByteArray bytes;
    // Bytes handed over by the picker win; the path is read only without them.
    if (file.bytes) {
        bytes = *file.bytes;
    } else if (!file.path.isEmpty()) {
        QFile source(file.path);
        // Refused before reading: a large file is never held in memory.
        if (source.size() > MaxImageBytes) {
            result.insert(QStringLiteral("message"), QStringLiteral("Choose an image smaller than 5 MB."));
            co_return result;
        }
        // Reads at most one byte over the limit, 5242881, so the check below still catches a file
        // that holds more than its reported size.
        if (source.open(QIODevice::ReadOnly))
            bytes = source.read(MaxImageBytes + 1);
    }
    if (bytes.isEmpty())
        co_return result;
    // Also covers bytes from the picker, which skipped the size check on the file. Exactly 5242880
    // bytes pass.
    if (bytes.size() > MaxImageBytes) {
        result.insert(QStringLiteral("message"), QStringLiteral("Choose an image smaller than 5 MB."));
        co_return result;
    }
    // The name supplies the extension for both the path and the content type, so it falls back to
    // the file's own name.
    const QString name = file.name.isEmpty() ? QFileInfo(file.path).fileName() : file.name;
    const QString path = uploadPath(name, m_clock.now());
    m_uploading = true;
    Q_EMIT changed();
    try {
        // Storage is asked for only here, so the rest of the editor works without it. The throw
        // below lands in this function's own handler and becomes the upload message.
        FirebaseStorage *storage = m_storage.get();
        if (!storage)
            throw std::runtime_error("no storage service configured");
        // Caches may keep the picture for 604800 seconds, 7 days. A later upload gets its own
        // time-stamped path, so an old cached copy does not stand in for it.
        QCoro::Task<StorageMetadata> uploading
            = storage->upload(path, bytes, contentTypeOf(extensionOf(name)), QStringLiteral("public,max-age=604800"));
        const StorageMetadata stored = co_await std::move(uploading);
        QUrl address = stored.downloadUrl;
        // The upload's answer may carry no address; storage is then asked for the one at the same
        // path.
        if (address.isEmpty()) {
            QCoro::Task<QUrl> asking = storage->downloadUrl(path);
            address = co_await std::move(asking);
        }
        result.insert(QStringLiteral("imageUrl"), address.toString());
    } catch (...) {
        // The cause goes to the log only; the form gets a general message with another way to add
        // the picture.
        AppLogger::e(QStringLiteral("Promo banner image upload failed"), errorText(std::current_exception()));
        result.insert(QStringLiteral("message"),
            QStringLiteral("Could not upload the image. You can paste an image link instead."));
    }
    if (!self)
        co_return QVariantMap();
    m_uploading = false;
    Q_EMIT changed();
    co_return result;
}

} // namespace tessaron

#include "moc_promobannereditor.cpp"
