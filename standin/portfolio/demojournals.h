#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

namespace tessaron::standin {

class DocumentStore;

// One seeded trade plan: its document under users/{uid}/trading_journals
// (the app's JSON form, dates as ISO text) and, for an active plan with
// alerts, the body the app would PUT to register its levels (else empty).
struct DemoJournal {
    QString id;
    QJsonObject json;
    QJsonObject alertBody;
};

// The demo user's plans, priced from the closes of the market of `seed` on
// the trading day before `now` (Nepal time), so the levels lie around the
// prices the stand-in serves: an active plan with entry, target, stop-loss
// and trailing alerts and a draft with an entry alert switched on (a draft
// registers nothing), newest first.
QList<DemoJournal> demoJournals(std::uint64_t seed, const QDateTime &now);

// Writes each plan's document unless it exists; false when a write fails.
bool seedDemoJournals(
    DocumentStore &store, const QString &databaseRoot, const QString &uid, const QList<DemoJournal> &journals);

} // namespace tessaron::standin
