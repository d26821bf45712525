/*
 * Puts fakes behind the feedback pages for the QML tests and gives those tests a singleton to
 * steer them. An override registered for features/feedback resets the fixture, replaces the
 * feedback repository and builds the services from real parts plus the fakes. QML then calls the
 * fixture to make a send fail, sign the user out, create picture files or open the sheet, and
 * reads back what was sent and how the sheet closed. The fixture is one object for the whole
 * process, so its state has to be reset for each container.
 */
#include "core/di/clockprovider.h"
#include "core/services/analyticsbackend.h"
#include "core/services/serviceproviders.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbackprompt.h"
#include "features/feedback/feedbackrepository.h"
#include "features/feedback/feedbackservices.h"
#include "features/portfolio_import_page/importfilepicker.h"
#include "qmltestoverrides.h"

#include "core/base/detached.h"
#include "core/services/crashreportingbackend.h"
#include "core/services/crashreportingservice.h"

#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace tessaron {

namespace {

// Keeps what was sent; the next send can be made to fail the way a test asks.
class RecordingFeedback final : public FeedbackRepository {
public:
    // The first id is fb-1. The counter is not part of reset(), so ids go on rising from one test
    // to the next and don't repeat.
    QString newFeedbackId() override { return QStringLiteral("fb-%1").arg(++ids); }
    QCoro::Task<> submitFeedback(FeedbackSubmission submission) override
    {
        // Takes the requested failure and clears it in one step, so it hits a single send and a
        // retry goes through.
        const QString failure = std::exchange(failNext, QString());
        // Noted before any throw: a failed send shows up in attempts but not in sent, which lets a
        // test tell the two apart.
        attempts.append(submission);
        if (failure == u"upload")
            throw FeedbackUploadException();
        if (failure == u"signedOut")
            throw FeedbackSignedOutException();
        if (failure == u"other")
            throw FeedbackException(QStringLiteral("Failed to submit feedback: [cloud_firestore/unavailable] down"));
        sent.append(submission);
        co_return;
    }
    int ids = 0;
    QString failNext;
    QList<FeedbackSubmission> attempts;
    QList<FeedbackSubmission> sent;
};

// Flattens a submission into plain values for QML. A missing screen becomes an empty string and a
// missing image becomes hasImage false with 0 bytes. The engagement data is reduced to whether its
// score is there.
QVariantMap describe(const FeedbackSubmission &s)
{
    return {{"id", s.feedbackId}, {"title", s.title}, {"type", feedbackTypeName(s.type)}, {"message", s.message},
        {"rating", s.rating}, {"source", feedbackSourceName(s.source)}, {"screen", s.screen.value_or(QString())},
        {"hasImage", s.image.has_value()}, {"imageBytes", s.image ? s.image->bytes.size() : 0},
        {"hasEngagement", s.engagement.contains(QStringLiteral("engagementScore"))}};
}

class FeedbackFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sheetResult READ sheetResult NOTIFY sheetResultChanged)
public:
    // One shared object, because the QML singleton, the override below and the signed-in callback
    // must all see the same state.
    static FeedbackFixture &instance()
    {
        static FeedbackFixture fixture;
        return fixture;
    }

    Q_INVOKABLE int sentCount() const { return int(repository->sent.size()); }
    Q_INVOKABLE int attemptCount() const { return int(repository->attempts.size()); }
    Q_INVOKABLE QVariantMap lastAttempt() const
    {
        return repository->attempts.isEmpty() ? QVariantMap() : describe(repository->attempts.last());
    }
    Q_INVOKABLE void failNextSend(const QString &how) { repository->failNext = how; }
    Q_INVOKABLE void setSignedIn(bool signedIn) { m_signedIn = signedIn; }
    // Brings back the starting state: nothing sent, no failure planned, signed in, no sheet
    // result. The store, gate and container are left alone, as the override sets them itself.
    Q_INVOKABLE void reset()
    {
        repository->attempts.clear();
        repository->sent.clear();
        repository->failNext.clear();
        m_signedIn = true;
        m_result = QStringLiteral("pending");
    }
    // A picture file to pick: a PNG with a transparent half, or bytes that
    // are no picture.
    Q_INVOKABLE QUrl pictureFile(int width, int height, bool readable)
    {
        // The size and the readable flag are part of the name, for example pick-20x10-1.png, so
        // different requests get different files and the same request overwrites its own.
        const QString path = m_files.filePath(QStringLiteral("pick-%1x%2-%3.png").arg(width).arg(height).arg(readable));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        if (readable) {
            // The format needs an alpha channel for the transparent half. Rows 0 to height / 2 - 1
            // are painted opaque; with a height of 5 those are rows 0 and 1.
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            for (int y = 0; y < height / 2; ++y)
                for (int x = 0; x < width; ++x)
                    image.setPixel(x, y, qRgb(30, 120, 200));
            image.save(&file, "PNG");
        } else {
            file.write("not a picture at all");
        }
        return QUrl::fromLocalFile(path);
    }
    // Opens the sheet as the prompt or a shake would; the result arrives in sheetResult().
    Q_INVOKABLE void openSheet(const QString &source, const QString &screen, bool withImage)
    {
        setResult(QStringLiteral("pending"));
        // A source name that isn't recognised counts as the prompt, which also makes the showing
        // automatic below.
        const FeedbackSource from = feedbackSourceFromString(source).value_or(FeedbackSource::prompt);
        std::optional<FeedbackImage> image;
        if (withImage) {
            QImage shot(90, 160, QImage::Format_RGBA8888);
            shot.fill(QColor(40, 90, 160));
            // Copies the pixels out of the image. With 4 bytes a pixel a row is 360 bytes and has
            // no padding, so the 57,600 bytes are the tight RGBA block that the encoder is given
            // along with width and height.
            const QByteArray rgba(reinterpret_cast<const char *>(shot.constBits()), shot.sizeInBytes());
            image = FeedbackImage {encodeFeedbackJpeg(rgba, shot.width(), shot.height()), QStringLiteral("jpg")};
        }
        // Everything the coroutine needs comes in as a parameter, because parameters are copied
        // into its frame. Captures would live in the temporary lambda object, which is gone by the
        // time the sheet closes and the coroutine resumes.
        startDetached([](FeedbackFixture *self, std::shared_ptr<FeedbackPromptGate> gate, bool automatic,
                          std::optional<FeedbackImage> image, QString screen, FeedbackSource from) -> QCoro::Task<> {
            QCoro::Task<std::optional<FeedbackPromptResult>> showing = gate->showNow(QStringLiteral("test"), automatic,
                std::move(image), screen.isEmpty() ? std::nullopt : std::optional<QString>(screen), from);
            const auto result = co_await std::move(showing);
            // No result at all becomes "none", which is kept apart from an explicit "skipped".
            self->setResult(!result                              ? QStringLiteral("none")
                    : *result == FeedbackPromptResult::submitted ? QStringLiteral("submitted")
                                                                 : QStringLiteral("skipped"));
        }(this, container->read(feedbackPromptGateProvider), from == FeedbackSource::prompt, std::move(image), screen,
                                                                                                       from));
    }
    QString sheetResult() const { return m_result; }
    void setResult(const QString &result)
    {
        // Stored before the signal goes out, so that a binding woken by it reads the new value.
        m_result = result;
        Q_EMIT sheetResultChanged();
    }
    // Reads the streak from the box itself and not from the gate, so QML checks what was really
    // saved; a key that was never written counts as 0.
    Q_INVOKABLE int declineStreak() const
    {
        const std::shared_ptr<BoxStore> store = container->read(boxStoreProvider);
        const auto value
            = store->get(QStringLiteral("cache_metadata"), QStringLiteral("feedback_prompt_decline_streak"));
        return value ? value->toInt() : 0;
    }

Q_SIGNALS:
    void sheetResultChanged();

public:
    // Shared with the container and the services, so what they send can still be read here.
    std::shared_ptr<RecordingFeedback> repository = std::make_shared<RecordingFeedback>();
    std::shared_ptr<BoxStore> store;
    std::shared_ptr<FeedbackPromptGate> gate;
    // Not owned. The override points it at the current container, which must still be alive when
    // openSheet() or declineStreak() reads from it.
    ProviderContainer *container = nullptr;
    bool m_signedIn = true;

private:
    QTemporaryDir m_files;
    QString m_result = QStringLiteral("pending");
};

// Constructing this constant is what registers the override. The fixture is reset first, so
// nothing from an earlier container carries over.
const test::QmlTestOverride feedbackFakes("features/feedback", [](ProviderContainer &container) {
    FeedbackFixture &fixture = FeedbackFixture::instance();
    fixture.reset();
    fixture.container = &container;
    container.overrideWithValue<FeedbackRepository>(feedbackRepositoryProvider, fixture.repository);
    // The lambda captures nothing and fetches the fixture again, as it runs when the provider is
    // built and not while the override is being set up.
    container.overrideProvider(feedbackServicesProvider, [](Ref &ref) {
        FeedbackFixture &fixture = FeedbackFixture::instance();
        std::shared_ptr<BoxStore> store = ref.watch(boxStoreProvider);
        // This builder is not a coroutine and can't await the opening, so the opening runs
        // detached.
        startDetached(store->open({QStringLiteral("cache_metadata")}));
        fixture.store = store;
        fixture.gate = ref.watch(feedbackPromptGateProvider);
        FeedbackServices::Parts parts;
        parts.repository = fixture.repository;
        parts.tracker = ref.watch(feedbackEngagementTrackerProvider);
        parts.gate = fixture.gate;
        parts.presenter = ref.watch(feedbackSheetPresenterProvider);
        parts.picker = std::make_shared<DialogFilePicker>();
        parts.analytics = ref.watch(analyticsServiceProvider);
        parts.clock = ref.watch(clockProvider);
        // Asks the fixture on each call and does not copy the flag, so setSignedIn() also affects
        // services that are already built.
        parts.signedIn = [] { return FeedbackFixture::instance().m_signedIn; };
        parts.profile = [] { return std::optional<UserModel>(); };
        return std::make_shared<FeedbackServices>(std::move(parts));
    });
    // A static local, so the QML type is registered once however many containers pass through
    // here. That works because the fixture it points to is the same for all of them.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.FeedbackTesting", 1, 0, "FeedbackFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "feedback_qmltest.moc"
