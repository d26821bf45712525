/*
 * Builds the preview of a broadcast and writes it to Firestore as one request document. The
 * preview and the document take the button's key from the same FeatureChoice rule and pass their
 * texts through the same steps, so a change to one must be made in the other too. A send checks
 * its input, marks itself busy, adds the document and answers with a map for QML; a failed write
 * becomes a message in that map, not an exception.
 */
#include "features/admin/broadcastcomposer.h"

#include "core/base/errortext.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firestore.h"
#include "core/firebase/query.h"
#include "features/admin/featurechoice.h"
#include "features/desk_notifications/notificationlinks.h"
#include "features/services/featurelinks.h"

#include <QJsonObject>
#include <QPointer>

namespace tessaron {

namespace {

const QString LinkGreen = QStringLiteral("#009E72");

// QML passes an empty string for no choice, while FeatureChoice expects an empty optional.
std::optional<QString> pickedKey(const QString &picked)
{
    return picked.isEmpty() ? std::nullopt : std::optional<QString>(picked);
}

} // namespace

BroadcastComposer::BroadcastComposer(Firestore &firestore, Lazy<FirebaseAuth> auth, QObject *parent)
    : QObject(parent), m_firestore(firestore), m_auth(std::move(auth))
{
}

QVariantMap BroadcastComposer::draft(const QString &title, const QString &message, const QString &picked) const
{
    // The key is looked for in the texts as typed, before humanize rewrites them below.
    const std::optional<QString> key = FeatureChoice::effectiveKey(pickedKey(picked), title, message);
    const std::optional<ServiceItem> tool = FeatureLinks::resolve(key);
    QString row = QStringLiteral("No button");
    // The suffix tells a tool found in the text from one that was picked. A key that resolves to
    // no tool keeps the "No button" row.
    if (tool)
        row = picked.isEmpty() ? tool->title + QStringLiteral(" (from text)") : tool->title;
    const QString shownTitle = FeatureLinks::humanize(title.trimmed());
    const QString shownBody = FeatureLinks::humanize(message.trimmed());
    QJsonObject data;
    if (key)
        data.insert(QStringLiteral("feature"), *key);
    return {{QStringLiteral("featureKey"), tool ? key.value_or(QString()) : QString()},
        {QStringLiteral("featureTitle"), tool ? tool->title : QString()}, {QStringLiteral("featureRow"), row},
        {QStringLiteral("picked"), !picked.isEmpty()},
        {QStringLiteral("showsPreview"), !shownTitle.isEmpty() || !shownBody.isEmpty()},
        {QStringLiteral("titleHtml"), linkedNotificationHtml(shownTitle, data, {}, LinkGreen)},
        {QStringLiteral("bodyHtml"), linkedNotificationHtml(shownBody, data, {}, LinkGreen)}};
}

QVariantMap BroadcastComposer::requestDocument(
    const QString &title, const QString &message, const QString &picked, bool saveToDatabase, const QString &sentBy)
{
    // The time is a marker that the server replaces with its own clock on writing, so the sender's
    // clock plays no part.
    QVariantMap document {{QStringLiteral("title"), FeatureLinks::humanize(title.trimmed())},
        {QStringLiteral("body"), FeatureLinks::humanize(message.trimmed())},
        {QStringLiteral("saveToDatabase"), saveToDatabase},
        {QStringLiteral("createdAt"), FieldValue::serverTimestamp()}, {QStringLiteral("sentBy"), sentBy}};
    // Without a key the field is left out altogether, not stored empty.
    if (const std::optional<QString> key = FeatureChoice::effectiveKey(pickedKey(picked), title, message))
        document.insert(QStringLiteral("feature"), *key);
    return document;
}

QCoro::QmlTask BroadcastComposer::send(const QString &title, const QString &message, const QString &picked, bool save)
{
    return QCoro::QmlTask(sendTask(title, message, picked, save));
}

// The texts are taken by value because the coroutine outlives the call that passed them.
QCoro::Task<QVariantMap> BroadcastComposer::sendTask(QString title, QString message, QString picked, bool save)
{
    // The field errors are filled in first, so a refused send already carries them. A call made
    // while another is sending gets ok false and, if both texts are filled, no error text.
    QVariantMap result {{QStringLiteral("ok"), false}, {QStringLiteral("message"), QString()},
        {QStringLiteral("titleError"), title.trimmed().isEmpty() ? QStringLiteral("Title is required") : QString()},
        {QStringLiteral("messageError"),
            message.trimmed().isEmpty() ? QStringLiteral("Message is required") : QString()}};
    if (m_sending || title.trimmed().isEmpty() || message.trimmed().isEmpty())
        co_return result;
    QString uid;
    try {
        if (FirebaseAuth *auth = m_auth.get()) {
            if (const std::optional<FirebaseUser> user = auth->currentUser())
                uid = user->uid;
        }
    } catch (...) {
        // No authentication client: sent by nobody, which the rules refuse.
    }
    // Nothing is awaited between the test of this flag and here, so a second press cannot slip in
    // between.
    m_sending = true;
    Q_EMIT changed();
    // The composer may be destroyed while the write is pending. The pointer then turns null, and
    // the check after the write ends the task before it touches a member.
    QPointer<BroadcastComposer> self(this);
    const QVariantMap document = requestDocument(title, message, picked, save, uid);
    try {
        const CollectionReference requests(&m_firestore, QStringLiteral("broadcast_notifications"));
        co_await requests.add(document);
        result.insert(QStringLiteral("ok"), true);
        result.insert(QStringLiteral("message"), QStringLiteral("Notification sent successfully!"));
    } catch (...) {
        result.insert(
            QStringLiteral("message"), QStringLiteral("Failed to send: ") + errorText(std::current_exception()));
    }
    if (!self)
        co_return QVariantMap();
    m_sending = false;
    Q_EMIT changed();
    co_return result;
}

} // namespace tessaron

#include "moc_broadcastcomposer.cpp"
