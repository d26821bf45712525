#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <qcorotask.h>

namespace tessaron {

class Firestore;

// One published article of "education".
struct EducationArticle {
    QString id;
    QString title;
    QString content;
    QString category;
    QString imageUrl;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    int order = 0;
    bool isPublished = true;

    // Strict: a required key that is missing, or any key of the wrong kind,
    // throws std::invalid_argument.
    static EducationArticle fromJson(const QVariantMap &json);
    // The document id replaces any "id"; timestamps are read as times.
    static EducationArticle fromFirestore(const QString &id, const QVariantMap &data);
    QVariantMap toJson() const;
    QString toString() const;
    bool operator==(const EducationArticle &) const = default;
};

size_t qHash(const EducationArticle &article, size_t seed = 0);

// One card of the education list: its article's texts as a reader sees them
// (markup out) and, on the first card of a category, the category's heading.
struct EducationCard {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString heading MEMBER heading)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString dateLabel MEMBER dateLabel)
public:
    QString id;
    QString heading;
    QString title;
    QString content;
    QString category;
    QString imageUrl;
    QString dateLabel;
    bool operator==(const EducationCard &) const = default;
};

namespace education {
// Groups in the order of their first article, articles in list order
// within a group; categories are exact texts ("Trading" is not "trading").
QList<EducationCard> cards(const QList<EducationArticle> &articles);
// "Mar 02, 2025" of the Nepal date.
QString dateLabel(const QDateTime &instant);
} // namespace education

// Published articles, read once per load. A failed load (the query refused,
// an unreadable document) is an empty list, never an error.
class EducationRepository {
public:
    explicit EducationRepository(std::shared_ptr<Firestore> firestore);
    virtual ~EducationRepository();
    virtual QCoro::Task<QList<EducationArticle>> fetchArticles();

protected:
    EducationRepository() = default; // a test's fake

private:
    std::shared_ptr<Firestore> m_firestore;
};

class EducationNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from EducationWatch")
    Q_PROPERTY(tessaron::GadgetListModel *cards READ cardRows CONSTANT)
public:
    explicit EducationNotifier(EducationRepository &repository, QObject *parent = nullptr);

    const QList<EducationArticle> &articles() const { return m_articles; }
    GadgetList<EducationCard> *cardRows() { return &m_cards; }
    bool isEmpty() const override { return m_articles.isEmpty(); }

protected:
    QCoro::Task<> load() override;

private:
    EducationRepository &m_repository;
    QList<EducationArticle> m_articles;
    GadgetList<EducationCard> m_cards {&EducationCard::id};
    LatestCall m_call;
};

inline const auto educationRepositoryProvider
    = construct<EducationRepository>("educationRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider);
inline const auto educationProvider
    = construct<EducationNotifier>("educationProvider", ProviderLifetime::AutoDispose, educationRepositoryProvider);

class EducationWatch : public ProviderWatchOf<EducationNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::EducationNotifier *value READ value NOTIFY valueChanged)
public:
    explicit EducationWatch(QObject *parent = nullptr) : ProviderWatchOf(educationProvider, parent) { }
};

} // namespace tessaron
