#include "core/firebase/testing/fakefirestore.h"

#include "core/base/clock.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/timestamp.h"

#include <QPointer>

#include <qcorosignal.h>

namespace tessaron {

namespace {

FirebaseException firestoreError(const QString &code, const QString &message)
{
    return FirebaseException(QStringLiteral("cloud_firestore"), code, message);
}

// A value as the database stores and returns it.
QVariant normalise(const QVariant &value, const Timestamp &serverTime)
{
    if (!value.isValid() || value.isNull())
        return QVariant::fromValue(nullptr);
    if (FieldValue::isServerTimestamp(value))
        return QVariant::fromValue(serverTime);
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return value.toLongLong();
        break;
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QString: return value.toString();
    case QMetaType::QByteArray: return value.toByteArray();
    case QMetaType::QDateTime:
        if (value.toDateTime().isValid())
            return QVariant::fromValue(Timestamp::fromDateTime(value.toDateTime()));
        break;
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &element : value.toList())
            list.append(normalise(element, serverTime));
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.begin(); it != source.end(); ++it)
            map.insert(it.key(), normalise(it.value(), serverTime));
        return map;
    }
    default:
        if (value.metaType() == QMetaType::fromType<Timestamp>())
            return value;
        break;
    }
    throw firestoreError(QStringLiteral("invalid-argument"),
        QStringLiteral("Unsupported field value of type %1").arg(QString::fromLatin1(value.typeName())));
}

// Merges maps field by field, nested maps too; other values are replaced.
void mergeInto(QVariantMap &target, const QVariantMap &source)
{
    for (auto it = source.begin(); it != source.end(); ++it) {
        auto existing = target.find(it.key());
        if (existing != target.end() && existing->metaType().id() == QMetaType::QVariantMap
            && it.value().metaType().id() == QMetaType::QVariantMap) {
            QVariantMap nested = existing->toMap();
            mergeInto(nested, it.value().toMap());
            *existing = nested;
        } else {
            target.insert(it.key(), it.value());
        }
    }
}

// Sets a value at a dotted field path, making maps on the way.
void setAtPath(QVariantMap &target, const QStringList &segments, const QVariant &value)
{
    if (segments.size() == 1) {
        target.insert(segments.first(), value);
        return;
    }
    QVariantMap nested = target.value(segments.first()).toMap();
    setAtPath(nested, segments.mid(1), value);
    target.insert(segments.first(), nested);
}

} // namespace

FakeFirestore::FakeFirestore(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) { }

QVariantMap FakeFirestore::normalised(const QVariantMap &data) const
{
    return normalise(QVariant(data), Timestamp::fromDateTime(m_clock.now())).toMap();
}

void FakeFirestore::putDocument(const QString &path, const QVariantMap &data)
{
    checkDocumentPath(path);
    m_documents.insert(path, normalised(data));
}

std::optional<QVariantMap> FakeFirestore::document(const QString &path) const
{
    auto found = m_documents.constFind(path);
    return found == m_documents.constEnd() ? std::nullopt : std::optional(found.value());
}

void FakeFirestore::failNext(Operation operation, const QString &code, const QString &message)
{
    m_failures[operation].emplace_back(code, message.isEmpty() ? QStringLiteral("Injected failure") : message);
}

void FakeFirestore::setFailAll(const QString &code)
{
    m_failAll = code;
}

void FakeFirestore::release()
{
    m_held = false;
    Q_EMIT released();
}

QCoro::Task<> FakeFirestore::begin(Operation operation, const QString &path)
{
    checkDocumentPath(path);
    m_counts[operation] += 1;
    if (m_held) {
        ++m_pending;
        QPointer<FakeFirestore> self(this);
        co_await qCoro(this, &FakeFirestore::released);
        if (!self)
            throw firestoreError(QStringLiteral("cancelled"), QStringLiteral("The database was closed"));
        --m_pending;
    }
    if (!m_failAll.isEmpty())
        throw firestoreError(m_failAll, QStringLiteral("Injected failure"));
    auto &queue = m_failures[operation];
    if (!queue.empty()) {
        const auto failure = queue.front();
        queue.pop_front();
        throw firestoreError(failure.first, failure.second);
    }
}

QCoro::Task<DocumentSnapshot> FakeFirestore::getDocument(QString path)
{
    co_await begin(Operation::Get, path);
    auto found = m_documents.constFind(path);
    if (found == m_documents.constEnd())
        co_return DocumentSnapshot(path, false, {});
    co_return DocumentSnapshot(path, true, found.value());
}

QCoro::Task<> FakeFirestore::setDocument(QString path, QVariantMap data, SetOptions options)
{
    co_await begin(Operation::Set, path);
    const QVariantMap values = normalised(data);
    m_writes.append(Write {Operation::Set, path, data, options.merge});
    if (options.merge && m_documents.contains(path))
        mergeInto(m_documents[path], values);
    else
        m_documents.insert(path, values);
}

QCoro::Task<> FakeFirestore::updateDocument(QString path, QVariantMap fields)
{
    co_await begin(Operation::Update, path);
    if (!m_documents.contains(path))
        throw firestoreError(QStringLiteral("not-found"), QStringLiteral("No document to update: %1").arg(path));
    const QVariantMap values = normalised(fields);
    m_writes.append(Write {Operation::Update, path, fields, false});
    QVariantMap &document = m_documents[path];
    for (auto it = values.begin(); it != values.end(); ++it)
        setAtPath(document, it.key().split(QLatin1Char('.')), it.value());
}

QCoro::Task<> FakeFirestore::deleteDocument(QString path)
{
    co_await begin(Operation::Delete, path);
    m_writes.append(Write {Operation::Delete, path, {}, false});
    m_documents.remove(path);
}

} // namespace tessaron
