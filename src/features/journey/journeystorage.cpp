/*
 * Turns the tick map into one compact JSON text and back, and moves it through the store under a
 * single key. Saving replaces the whole text, so a caller has to pass the entries it did not
 * change as well.
 */
#include "features/journey/journeystorage.h"

#include "core/storage/securestore.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron {

JourneyProgress JourneyStorage::decode(const QString &text)
{
    JourneyProgress progress;
    if (text.isEmpty())
        return progress;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return progress;
    const QJsonObject object = document.object();
    // A value of another type keeps its key but becomes false: {"step_1":1} gives step_1 = false,
    // not a missing entry.
    for (auto it = object.begin(); it != object.end(); ++it)
        progress.insert(it.key(), it.value().isBool() && it.value().toBool());
    return progress;
}

QString JourneyStorage::encode(const JourneyProgress &progress)
{
    QJsonObject object;
    for (auto it = progress.begin(); it != progress.end(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QCoro::Task<JourneyProgress> JourneyStorage::load() const
{
    const std::optional<QString> text = co_await m_store->read(Key);
    co_return decode(text.value_or(QString()));
}

QCoro::Task<> JourneyStorage::save(JourneyProgress progress) const
{
    co_await m_store->write(Key, encode(progress));
}

} // namespace tessaron
