#pragma once

#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

class Firestore;
class FirebaseAuth;

// The broadcast page's work: what the feature row and the preview show for
// the text typed so far, and the one request document a send adds to
// "broadcast_notifications" (feature keys in the texts replaced by the
// tools' names, the button's tool, whether to keep it in every inbox, the
// sender's uid, the server's time).
class BroadcastComposer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from BroadcastComposerWatch")
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
public:
    BroadcastComposer(Firestore &firestore, Lazy<FirebaseAuth> auth, QObject *parent = nullptr);

    bool sending() const { return m_sending; }

    // {"featureKey", "featureTitle", "featureRow" ("No button", the title, or
    // the title and " (from text)"), "picked", "showsPreview", "titleHtml", "bodyHtml"}.
    Q_INVOKABLE QVariantMap draft(const QString &title, const QString &message, const QString &picked) const;
    // The document a send adds; sentBy "" when nobody is signed in.
    static QVariantMap requestDocument(const QString &title, const QString &message, const QString &picked,
        bool saveToDatabase, const QString &sentBy);

    // Resolves to {"ok", "message" (the snack bar's text, "" when nothing was
    // sent), "titleError", "messageError"}.
    Q_INVOKABLE QCoro::QmlTask send(const QString &title, const QString &message, const QString &picked, bool save);
    QCoro::Task<QVariantMap> sendTask(QString title, QString message, QString picked, bool save);

Q_SIGNALS:
    void changed();

private:
    Firestore &m_firestore;
    Lazy<FirebaseAuth> m_auth;
    bool m_sending = false;
};

inline const auto broadcastComposerProvider = construct<BroadcastComposer>(
    "broadcastComposerProvider", ProviderLifetime::AutoDispose, firestoreProvider, lazy(firebaseAuthProvider));

// QML: BroadcastComposerWatch { id: composer } gives composer.value.
class BroadcastComposerWatch : public ProviderWatchOf<BroadcastComposer> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BroadcastComposer *value READ value NOTIFY valueChanged)
public:
    explicit BroadcastComposerWatch(QObject *parent = nullptr) : ProviderWatchOf(broadcastComposerProvider, parent) { }
};

} // namespace tessaron
