#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace tessaron::standin {

class DocumentStore;

// One seeded strategy: its id and its document under users/{uid}/strategies
// as the app stores it (rules by their stored keys, "createdAt" as Nepal wall
// time without a zone).
struct DemoStrategy {
    QString id;
    QJsonObject fields;
};

// The demo user's two strategies, newest first: "Momentum with trend"
// (RSI in the bullish zone, MACD above its signal line) and "Value on the
// rise" (P/E below 25, EMA 9 above EMA 20), both with matches in the
// simulated market.
QList<DemoStrategy> demoStrategies(const QDateTime &now);

// Writes each strategy's document unless it exists; false when a write fails.
bool seedDemoStrategies(
    DocumentStore &store, const QString &databaseRoot, const QString &uid, const QList<DemoStrategy> &strategies);

} // namespace tessaron::standin
