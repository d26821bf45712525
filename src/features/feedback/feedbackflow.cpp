/*
 * Drives the feedback form from the first star to the sent feedback. Setters and the picker change
 * the fields and signal QML, which reads them back through the properties. submitTask() copies the
 * fields into one FeedbackSubmission, sends it through the repository, then tells the prompt gate,
 * the sheet presenter and the form's own listeners. The form can be destroyed while a pick or a
 * send is still running, so both coroutines keep what they need in locals and check a QPointer to
 * the form before touching its members again.
 */
#include "features/feedback/feedbackflow.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/services/analyticsservice.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbackprompt.h"
#include "features/feedback/feedbackrepository.h"
#include "features/feedback/feedbackservices.h"
#include "features/portfolio_import_page/importfilepicker.h"

namespace tessaron {

namespace {

const QString SendFailed = QStringLiteral("That did not go through. Check your connection and try again.");

} // namespace

FeedbackFlowState::FeedbackFlowState(QObject *parent) : QObject(parent) { }

FeedbackFlowState::~FeedbackFlowState() = default;

void FeedbackFlowState::setServices(FeedbackServices *services)
{
    if (m_services == services)
        return;
    m_services = services;
    // Both setters pull the sheet's inputs, so QML may set services and inSheet in either order;
    // the second call finds both in place.
    takeSheetInputs();
    Q_EMIT servicesChanged();
    Q_EMIT changed();
}

void FeedbackFlowState::setInSheet(bool inSheet)
{
    if (m_inSheet == inSheet)
        return;
    m_inSheet = inSheet;
    takeSheetInputs();
    Q_EMIT servicesChanged();
    Q_EMIT changed();
}

void FeedbackFlowState::takeSheetInputs()
{
    // Once a rating is chosen or the feedback is sent, a late property change must not swap the
    // screen or screenshot under the user.
    if (!m_inSheet || !m_services || m_rating != 0 || m_sent)
        return;
    const FeedbackSheetPresenter *sheet = m_services->presenterObject();
    m_sheetSource = sheet->source();
    m_screen = sheet->screen().isEmpty() ? std::nullopt : std::optional<QString>(sheet->screen());
    m_initialImage = sheet->initialImage();
    m_image = m_initialImage;
}

FeedbackSource FeedbackFlowState::source() const
{
    return m_inSheet && m_sheetSource ? *m_sheetSource : FeedbackSource::page;
}

QUrl FeedbackFlowState::imageUrl() const
{
    if (!m_image)
        return {};
    return QUrl(QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(m_image->bytes.toBase64()));
}

bool FeedbackFlowState::canAttach()
{
    // The first answer is kept for the life of the form, even if the user signs in later. A check
    // that throws counts as signed out. Without a check nothing is stored and the answer is false.
    if (!m_canAttach && m_services && m_services->parts().signedIn) {
        try {
            m_canAttach = m_services->parts().signedIn();
        } catch (...) {
            m_canAttach = false;
        }
    }
    return m_canAttach.value_or(false);
}

void FeedbackFlowState::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    onChanged();
}

void FeedbackFlowState::setRating(int rating)
{
    if (m_submitting || rating < 1 || rating > 5)
        return;
    m_rating = rating;
    canAttach(); // decided when the details first show
    onChanged();
}

void FeedbackFlowState::onChanged()
{
    // A screenshot the sheet brought along is not the user's work: with no rating and a blank
    // message, an image equal to m_initialImage leaves the form clean, while a picked one makes it
    // dirty. A sent form is clean whatever it holds.
    const bool dirty = !m_sent
        && (m_rating > 0 || !m_message.trimmed().isEmpty() || (m_image.has_value() && m_image != m_initialImage));
    Q_EMIT changed();
    if (dirty != m_dirty) {
        m_dirty = dirty;
        Q_EMIT dirtyChanged();
    }
}

void FeedbackFlowState::setSubmitting(bool submitting)
{
    if (m_submitting == submitting)
        return;
    m_submitting = submitting;
    Q_EMIT submittingChanged();
}

void FeedbackFlowState::attach(std::optional<FeedbackImage> image)
{
    m_image = std::move(image);
    m_feedbackId.clear();
    onChanged();
}

void FeedbackFlowState::removeImage()
{
    if (m_submitting)
        return;
    attach(std::nullopt);
}

QCoro::QmlTask FeedbackFlowState::pickImage()
{
    return pickTask();
}

QCoro::Task<> FeedbackFlowState::pickTask()
{
    if (m_picking || m_submitting || !m_services)
        co_return;
    m_picking = true;
    m_error.clear();
    Q_EMIT changed();
    // The file dialog can outlast the form. The picker is held by its own shared pointer and the
    // outcome is gathered in locals, so nothing here reads a member until self has been checked.
    QPointer<FeedbackFlowState> self(this);
    const std::shared_ptr<DialogFilePicker> picker = m_services->parts().picker;
    std::optional<FeedbackImage> picked;
    QString failure;
    try {
        picked = co_await pickFeedbackImage(*picker);
    } catch (const FeedbackImageException &error) {
        failure = error.message();
    } catch (...) {
        failure = FeedbackImageException::unreadable().message();
    }
    if (!self)
        co_return;
    m_picking = false;
    m_error = failure;
    // A cancelled dialog gives neither picture nor failure: the earlier screenshot stays and the
    // error is cleared. attach() signals by itself, so the other branch has to do it here.
    if (picked)
        attach(std::move(picked));
    else
        Q_EMIT changed();
}

QString FeedbackFlowState::titleFor(int rating)
{
    switch (rating) {
    case 1:
    case 2: return QStringLiteral("Something is wrong");
    case 3: return QStringLiteral("Could be better");
    case 4: return QStringLiteral("Almost there");
    default: return QStringLiteral("Happy, wants more");
    }
}

UserFeedbackType FeedbackFlowState::typeFor(int rating)
{
    return rating >= 4 ? UserFeedbackType::featureRequest : UserFeedbackType::feedback;
}

QString FeedbackFlowState::hintFor(int rating)
{
    if (rating <= 2)
        return QStringLiteral("What went wrong? (optional)");
    if (rating == 3)
        return QStringLiteral("What could be better? (optional)");
    return QStringLiteral("Anything you would like to add? (optional)");
}

QString FeedbackFlowState::failureReason(const QString &text)
{
    // The list order decides when several words occur: a text with both "network" and "upload" is
    // reported as "network". The match is case-sensitive, and only these fixed words or "other"
    // leave the function, not the error text itself.
    for (const char *word :
        {"permission-denied", "unauthorized", "unavailable", "network", "canceled", "quota", "upload"}) {
        if (text.contains(QLatin1String(word)))
            return QString::fromLatin1(word);
    }
    return QStringLiteral("other");
}

QCoro::QmlTask FeedbackFlowState::submit()
{
    return submitTask();
}

QCoro::Task<> FeedbackFlowState::submitTask()
{
    if (m_submitting || m_rating < 1 || !m_services)
        co_return;
    setSubmitting(true);
    m_error.clear();
    Q_EMIT changed();

    // Held for the send, so that the gate hears of it even if the form has gone.
    const FeedbackServices::Parts parts = m_services->parts();
    QPointer<FeedbackFlowState> self(this);
    const bool inSheet = m_inSheet;
    // Message, image and rating are copied before the first suspension, so the signal and the
    // analytics describe what was sent, not what the form holds afterwards. A user who may not
    // attach sends without the picture, even if the sheet supplied one.
    const QString message = m_message.trimmed();
    const std::optional<FeedbackImage> image = canAttach() ? m_image : std::nullopt;
    if (m_feedbackId.isEmpty() && parts.repository)
        m_feedbackId = parts.repository->newFeedbackId();

    FeedbackSubmission submission;
    submission.feedbackId = m_feedbackId;
    submission.type = typeFor(m_rating);
    submission.title = titleFor(m_rating);
    submission.message = message;
    submission.rating = m_rating;
    submission.screen = m_inSheet ? m_screen : std::nullopt;
    submission.source = source();
    submission.image = image;
    submission.engagement = parts.tracker->snapshot().toSummaryMap(parts.clock->now());
    if (parts.profile)
        submission.user = parts.profile();
    const int rating = m_rating;

    QString failure;
    QString reasonText;
    try {
        // Thrown inside the try, so that a missing repository ends like any failed send:
        // submitting is reset and the form shows an error.
        if (!parts.repository)
            throw FeedbackException(QStringLiteral("Failed to submit feedback: no document database configured"));
        // A named task: GCC 12 may destroy an awaited call's arguments twice.
        QCoro::Task<> sending = parts.repository->submitFeedback(std::move(submission));
        co_await std::move(sending);
    } catch (const FeedbackSignedOutException &error) {
        failure = QString::fromUtf8(error.what());
        reasonText = failure;
    } catch (const FeedbackUploadException &error) {
        failure = QString::fromUtf8(error.what());
        reasonText = QStringLiteral("upload");
    } catch (...) {
        failure = SendFailed;
        reasonText = errorText(std::current_exception());
    }

    if (failure.isEmpty()) {
        // Recorded before the check on self: the send did succeed, so the gate must start its
        // quiet period and clear the decline streak even when the form is gone.
        startDetached(parts.gate->recordSubmitted());
        // The note has to be in place before submitted() is emitted, because a listener may close
        // the sheet, and showNow() then reads the note to tell a send from a decline.
        if (inSheet)
            parts.presenter->noteSubmission(image.has_value(), !message.isEmpty(), rating);
        if (!self)
            co_return;
        Q_EMIT submitted(image.has_value(), !message.isEmpty(), rating);
        setSubmitting(false);
        m_sent = true;
        onChanged();
        co_return;
    }
    // By now the exception is just text, so the signed-out case is recognised by its message. It
    // is shown to the user but not logged as a send failure.
    const bool signedOut = failure == QLatin1String(FeedbackSignedOutException().what());
    if (self) {
        setSubmitting(false);
        m_error = failure;
        Q_EMIT changed();
    }
    if (!signedOut && parts.analytics)
        startDetached(parts.analytics->logFeedbackSendFailed(image.has_value(), failureReason(reasonText)));
}

} // namespace tessaron

#include "moc_feedbackflow.cpp"
