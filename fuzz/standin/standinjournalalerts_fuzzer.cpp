// Feeds arbitrary JSON to the stand-in's check of a journal's alert set: an
// object is a PUT body for an id without a set, an array is a body and the
// set the id held. The check refuses with 400 "invalid_alert" or stores a
// set of at most 20 levels, each with its own key, a positive price and a
// direction; the same body again over the stored set stores it unchanged.
#include "standin/alerts/journalalertroutes.h"
#include "standin/core/apiroutes.h"

#include <QJsonDocument>
#include <QSet>
#include <QTimeZone>

#include <cstdlib>

namespace {

using namespace tessaron::standin;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkStored(const QJsonObject &set, const QString &journalId)
{
    check(set.value(QLatin1String("journalId")).toString() == journalId);
    const QString symbol = set.value(QLatin1String("symbol")).toString();
    check(!symbol.isEmpty() && symbol == symbol.trimmed().toUpper());
    const QJsonArray levels = set.value(QLatin1String("levels")).toArray();
    check(levels.size() <= 20);
    QSet<QString> keys;
    for (const QJsonValue &level : levels) {
        const QString key = level[u"key"].toString();
        check(!key.isEmpty() && !keys.contains(key));
        keys.insert(key);
        check(level[u"price"].toDouble() > 0);
        const QString direction = level[u"direction"].toString();
        check(direction == QLatin1String("above") || direction == QLatin1String("below"));
    }
    const QJsonValue gap = set.value(QLatin1String("trailingGap"));
    check(gap.isNull() || gap.toDouble() > 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QDateTime now(QDate(2025, 1, 5), QTime(6, 0), QTimeZone::utc());
    static const QString journalId = QStringLiteral("j1");
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QJsonObject body;
    QJsonObject kept;
    if (document.isObject()) {
        body = document.object();
    } else if (document.isArray()) {
        body = document.array().at(0).toObject();
        kept = document.array().at(1).toObject();
    } else {
        return 0;
    }
    QJsonObject stored;
    try {
        stored = storedJournalAlertSet(journalId, body, kept, now);
    } catch (const ApiError &error) {
        check(error.status() == 400 && error.message() == QLatin1String("invalid_alert"));
        return 0;
    }
    checkStored(stored, journalId);
    const QJsonObject again = storedJournalAlertSet(journalId, body, stored, now);
    check(again == stored);
    return 0;
}
