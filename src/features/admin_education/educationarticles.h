#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/listenerregistration.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class DocumentSnapshot;
class FirebaseAuth;
class Firestore;

// The categories of the article sheet, in the order it offers them.
const QStringList &educationCategories();
// An article as the console shows it: the document's data with "id" added; a
// missing "isPublished" counts as published, a missing "category" shows as
// "General", a missing "title" as "Untitled".
QVariantMap educationArticleFromDocument(const DocumentSnapshot &document);
// "Display Order" as typed: empty is 0; digits, with or without grouping
// commas, are the number; anything else reads as none.
std::optional<qint64> displayOrderFromText(const QString &text);
// The ids after the one at `from` is taken out and put back at `to` (counted
// without it); the others keep their relative order.
QStringList movedArticle(QStringList ids, int from, int to);
// The ids in batches of at most `size`, in order.
QList<QStringList> inBatches(const QStringList &ids, int size);

// The articles of "education" by "order", then newest "createdAt" first,
// drafts included, following every change while watched; and the console's
// writes on them. Every action resolves to {"ok", "message"}; the list
// follows the database, so a success changes nothing here.
class EducationArticles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from EducationArticlesWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // One map per article: id, title, content, category, imageUrl, order, isPublished.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // While an article is being stored.
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
public:
    EducationArticles(Firestore &firestore, Lazy<FirebaseAuth> auth, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    const QString &error() const { return m_error; }
    const QVariantList &rows() const { return m_rows; }
    bool saving() const { return m_saving; }
    QStringList categories() const { return educationCategories(); }

    // `fields`: title, content, category, imageUrl and order as typed, and
    // isPublished; `id` "" to add. Nothing is written on bad input.
    Q_INVOKABLE QCoro::QmlTask save(const QVariantMap &fields, const QString &id);
    Q_INVOKABLE QCoro::QmlTask setPublished(const QString &id, bool published);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);
    // Renumbers every listed article after the one at `from` moved to `to`.
    Q_INVOKABLE QCoro::QmlTask move(int from, int to);
    // Starts the live query again after it failed.
    Q_INVOKABLE void retry();

    QCoro::Task<QVariantMap> saveTask(QVariantMap fields, QString id);
    QCoro::Task<QVariantMap> setPublishedTask(QString id, bool published);
    QCoro::Task<QVariantMap> removeTask(QString id);
    QCoro::Task<QVariantMap> moveTask(int from, int to);

    // One batched write of the store holds at most this many.
    static constexpr int BatchSize = 500;

Q_SIGNALS:
    void changed();

private:
    void listen();
    QString signedInUid() const;

    Firestore &m_firestore;
    Lazy<FirebaseAuth> m_auth;
    bool m_loading = true;
    bool m_saving = false;
    QString m_error;
    QVariantList m_rows;
    ListenerRegistration m_listening;
};

inline const auto educationArticlesProvider = construct<EducationArticles>(
    "educationArticlesProvider", ProviderLifetime::AutoDispose, firestoreProvider, lazy(firebaseAuthProvider));

// QML: EducationArticlesWatch { id: articles } gives articles.value.
class EducationArticlesWatch : public ProviderWatchOf<EducationArticles> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::EducationArticles *value READ value NOTIFY valueChanged)
public:
    explicit EducationArticlesWatch(QObject *parent = nullptr) : ProviderWatchOf(educationArticlesProvider, parent) { }
};

} // namespace tessaron
