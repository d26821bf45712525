#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace tessaron::standin {

class DocumentStore;
class MarketData;

// One document the reference seed writes: its path below the database root,
// its plain fields, the keys whose texts are timestamps, and, for a merge
// into a document that may hold other fields, the only keys it sets.
struct ReferenceDocument {
    QString path;
    QJsonObject plain;
    QStringList times;
    QStringList mask;
};

// The reference collections staff curate, dated from `now` (Nepal days):
// "promoter_unlocks" (locks that ended, end today, in 3, 20 and 200 days,
// held by promoters and by mutual funds), "education" (three categories,
// one article with a picture, one unpublished), "tradeable_stocks" (one
// removed), the six holding fields of a few "stocks" documents and the
// console's broker directory "my_brokers" (eight firms by "order").
QList<ReferenceDocument> referenceDocuments(const MarketData &market, const QDateTime &now);
// Writes them under fixed ids at each start; other ids and the other fields
// of "stocks" documents stay.
bool seedReferenceData(
    DocumentStore &store, const QString &databaseRoot, const MarketData &market, const QDateTime &now);

} // namespace tessaron::standin
