#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

namespace tessaron::standin {

class DocumentStore;

// One seeded note: its id and its JSON form (dates as ISO-8601 text in UTC).
struct DemoNote {
    QString id;
    QJsonObject json;
};

// The demo user's four trade notes about stocks of the simulated market,
// newest change first; the third is completed.
QList<DemoNote> demoNotes(std::uint64_t seed, const QDateTime &now);

// Writes each note's document unless it exists, its dates as timestamps;
// false when a write fails.
bool seedDemoNotes(DocumentStore &store, const QString &databaseRoot, const QString &uid, const QList<DemoNote> &notes);

} // namespace tessaron::standin
