#include "features/trade_notes/noterecord.h"

#include "core/firebase/timestamp.h"
#include "market/models/jsonreaderror.h"

#include <QUuid>

namespace tessaron {

namespace {

QString requiredText(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (value.metaType().id() != QMetaType::QString)
        throw JsonReadError(key, QStringLiteral("NoteModel: not a text"));
    return value.toString();
}

} // namespace

QDateTime readNoteDate(const QVariant &value, const QDateTime &now)
{
    if (value.metaType() == QMetaType::fromType<Timestamp>())
        return value.value<Timestamp>().toDateTime();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QString) {
        const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!parsed.isValid())
            throw JsonReadError(
                QString(), QStringLiteral("NoteModel: not an ISO-8601 date \"%1\"").arg(value.toString()));
        return parsed;
    }
    return now;
}

QString noteDateText(const QDateTime &time)
{
    return time.toString(Qt::ISODateWithMs);
}

NoteModel NoteModel::create(
    QString stockSymbol, QString stockName, QString title, QString description, bool isCompleted, const QDateTime &now)
{
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(stockSymbol), std::move(stockName),
        std::move(title), std::move(description), isCompleted, now, now};
}

NoteModel NoteModel::fromJson(const QVariantMap &json, const QDateTime &now)
{
    NoteModel note;
    note.id = requiredText(json, QStringLiteral("id"));
    note.stockSymbol = requiredText(json, QStringLiteral("stockSymbol"));
    note.stockName = requiredText(json, QStringLiteral("stockName"));
    note.title = requiredText(json, QStringLiteral("title"));
    note.description = requiredText(json, QStringLiteral("description"));
    const QVariant completed = json.value(QStringLiteral("isCompleted"));
    if (completed.isValid() && !completed.isNull()) {
        if (completed.metaType().id() != QMetaType::Bool)
            throw JsonReadError(QStringLiteral("isCompleted"), QStringLiteral("NoteModel: not a boolean"));
        note.isCompleted = completed.toBool();
    }
    for (const auto &[key, field] :
        {std::pair {"createdAt", &NoteModel::createdAt}, {"updatedAt", &NoteModel::updatedAt}}) {
        try {
            note.*field = readNoteDate(json.value(QLatin1String(key)), now);
        } catch (const JsonReadError &error) {
            throw JsonReadError(QLatin1String(key), error.reason());
        }
    }
    return note;
}

QVariantMap NoteModel::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("stockSymbol"), stockSymbol},
        {QStringLiteral("stockName"), stockName}, {QStringLiteral("title"), title},
        {QStringLiteral("description"), description}, {QStringLiteral("isCompleted"), isCompleted},
        {QStringLiteral("createdAt"), noteDateText(createdAt)}, {QStringLiteral("updatedAt"), noteDateText(updatedAt)}};
}

QString NoteModel::toString() const
{
    return QStringLiteral("NoteModel(id: ") + id + QStringLiteral(", stockSymbol: ") + stockSymbol
        + QStringLiteral(", stockName: ") + stockName + QStringLiteral(", title: ") + title
        + QStringLiteral(", description: ") + description + QStringLiteral(", isCompleted: ")
        + (isCompleted ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", createdAt: ")
        + noteDateText(createdAt) + QStringLiteral(", updatedAt: ") + noteDateText(updatedAt) + QLatin1Char(')');
}

NoteStock NoteStock::fromJson(const QVariantMap &json)
{
    return {json.value(QStringLiteral("symbol")).toString(), json.value(QStringLiteral("name")).toString()};
}

QVariantMap NoteStock::toJson() const
{
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("name"), name}};
}

QString noteAvatarText(const QString &symbol)
{
    return symbol.left(2);
}

} // namespace tessaron
