#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/storage/firebasestorageproviders.h"
#include "features/portfolio_import_page/importfilepicker.h"
#include "features/promo_banners/adminpromobanners.h"
#include "features/promo_banners/promobanner.h"

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class Clock;
class FirebaseStorage;
class ImportFilePicker;
class PromoBannerRepository;

namespace promobanneredit {
inline constexpr qint64 MaxImageBytes = 5 * 1024 * 1024;
// The end choices: these days from now, then a picked day.
inline const QList<int> EndDays {1, 3, 4, 7, 14};
inline constexpr int PickDate = 5;
inline constexpr int DefaultEnd = 2; // 4 days

// The lower-cased text after a file name's last "." (the whole name without
// one), "jpeg" written as "jpg".
QString extensionOf(const QString &fileName);
// "image/png", "image/webp", else "image/jpeg".
QString contentTypeOf(const QString &extension);
// "promo_banners/<ms since the epoch>.<extension>".
QString uploadPath(const QString &fileName, const QDateTime &now);
// 23:59:59 of the day in Nepal time, whatever the device's zone.
QDateTime endOfDay(const QDate &day);
// An address the pop-up may load: http or https with a host.
bool isWebAddress(const QString &link);
// Why the banner cannot be saved, the first reason in the order the editor
// checks them; none when it can.
std::optional<QString> saveProblem(const PromoBanner &banner, const QDateTime &now);
} // namespace promobanneredit

// The banner editor's state: opened on a stored banner or on a new one, the
// choices that are not text (action, tool, frequency, switch, end), the
// banner built from them and the form's texts, its save, and the image
// upload. The texts stay in the form's fields and come with each call.
class PromoBannerEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PromoBannerEditorWatch")
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    // "feature" or "none".
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY changed)
    Q_PROPERTY(QString featureKey READ featureKey WRITE setFeatureKey NOTIFY changed)
    // "once", "daily" or "everyLaunch".
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY changed)
    Q_PROPERTY(QDateTime expiresAt READ expiresAt NOTIFY changed)
    // The end in Nepal time, as the editor shows it, and its Nepal day ("yyyy-MM-dd").
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(QString endDay READ endDay NOTIFY changed)
    // Index into the end choices; -1 for none.
    Q_PROPERTY(int endChoice READ endChoice NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
public:
    PromoBannerEditor(PromoBannerRepository &repository, AdminPromoBanners &banners, Lazy<FirebaseStorage> storage,
        ImportFilePicker &picker, Clock &clock, QObject *parent = nullptr);

    // Starts over on the stored banner of that id ("" or an unknown id: a new
    // banner). Answers its texts: {"title", "ctaLabel", "imageUrl"}.
    Q_INVOKABLE QVariantMap open(const QString &id);
    void open(const std::optional<PromoBanner> &banner);

    bool isEdit() const { return m_banner && m_banner->id; }
    QString action() const { return promoBannerName(m_action); }
    void setAction(const QString &action);
    QString featureKey() const { return m_featureKey.value_or(QString()); }
    void setFeatureKey(const QString &key);
    QString frequency() const { return promoBannerName(m_frequency); }
    void setFrequency(const QString &frequency);
    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    const QDateTime &expiresAt() const { return m_expiresAt; }
    int endChoice() const { return m_endChoice; }
    bool saving() const { return m_saving; }
    bool uploading() const { return m_uploading; }

    // A day choice: that many whole days from now.
    Q_INVOKABLE void pickEnd(int choice);
    // "Pick date": the last second of the chosen day in Nepal time. QML hands
    // the picker's answer, a JS Date at local midnight of that day.
    void pickEndDay(const QDate &day);
    Q_INVOKABLE void pickEndDate(const QJSValue &day);
    QString endText() const;
    QString endDay() const;

    PromoBanner draft(const QString &title, const QString &cta, const QString &image) const;
    // The pop-up's view of the draft, its picture from this run's storage.
    Q_INVOKABLE QVariantMap preview(const QString &title, const QString &cta, const QString &image) const;

    // Resolves to {"ok", "message"} ("message" "" when nothing is to be said).
    Q_INVOKABLE QCoro::QmlTask save(const QString &title, const QString &cta, const QString &image);
    QCoro::Task<QVariantMap> saveTask(QString title, QString cta, QString image);
    // Resolves to {"imageUrl" (the upload's address, "" for none), "message" (an error, "" for none)}.
    Q_INVOKABLE QCoro::QmlTask uploadImage();
    QCoro::Task<QVariantMap> uploadTask();

Q_SIGNALS:
    void changed();

private:
    PromoBannerRepository &m_repository;
    AdminPromoBanners &m_banners;
    Lazy<FirebaseStorage> m_storage;
    ImportFilePicker &m_picker;
    Clock &m_clock;

    std::optional<PromoBanner> m_banner;
    PromoBannerAction m_action = PromoBannerAction::feature;
    std::optional<QString> m_featureKey;
    PromoBannerFrequency m_frequency = PromoBannerFrequency::daily;
    bool m_isActive = true;
    QDateTime m_expiresAt;
    int m_endChoice = promobanneredit::DefaultEnd;
    bool m_saving = false;
    bool m_uploading = false;
};

inline const auto promoBannerEditorProvider = construct<PromoBannerEditor>("promoBannerEditorProvider",
    ProviderLifetime::AutoDispose, promoBannerRepositoryProvider, adminPromoBannersProvider,
    lazy(firebaseStorageProvider), importFilePickerProvider, clockProvider);

// QML: PromoBannerEditorWatch { id: editor } gives editor.value.
class PromoBannerEditorWatch : public ProviderWatchOf<PromoBannerEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PromoBannerEditor *value READ value NOTIFY valueChanged)
public:
    explicit PromoBannerEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(promoBannerEditorProvider, parent) { }
};

// QML: BannerPicturePickerWatch { id: picker } gives picker.value, the
// process's file dialog seam that the editor's upload asks.
class BannerPicturePickerWatch : public ProviderWatchOf<DialogFilePicker> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DialogFilePicker *value READ value NOTIFY valueChanged)
public:
    explicit BannerPicturePickerWatch(QObject *parent = nullptr) : ProviderWatchOf(importFilePickerProvider, parent) { }
};

} // namespace tessaron
