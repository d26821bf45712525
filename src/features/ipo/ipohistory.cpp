#include "features/ipo/ipohistory.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/storage/securestore.h"
#include "core/time/markettime.h"
#include "features/ipo/ipoapply.h"
#include "market/vault/credentialsrepository.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace tessaron {

namespace {

// Texts live outside the coroutines: a string literal inside one trips the compiler.
QString historyUnreadable()
{
    return QStringLiteral("Your apply history on this device cannot be read");
}

QString notAList()
{
    return QStringLiteral("not a list");
}

void logHistoryUnreadable(const QString &why)
{
    AppLogger::w(QStringLiteral("Apply history unreadable"), why);
}

} // namespace

QJsonObject ApplyHistoryBatch::toJson() const
{
    QJsonArray list;
    for (const Row &row : rows) {
        list.append(QJsonObject {{QStringLiteral("label"), row.label}, {QStringLiteral("ok"), row.ok},
            {QStringLiteral("error"), row.error}});
    }
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("company"), company},
        {QStringLiteral("at"), at.toUTC().toString(Qt::ISODateWithMs)}, {QStringLiteral("rows"), list}};
}

ApplyHistoryBatch ApplyHistoryBatch::fromJson(const QJsonObject &json)
{
    ApplyHistoryBatch batch;
    batch.symbol = json.value(QStringLiteral("symbol")).toString();
    batch.company = json.value(QStringLiteral("company")).toString();
    batch.at = QDateTime::fromString(json.value(QStringLiteral("at")).toString(), Qt::ISODateWithMs);
    for (const QJsonValue &value : json.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject row = value.toObject();
        batch.rows.append({row.value(QStringLiteral("label")).toString(), row.value(QStringLiteral("ok")).toBool(),
            row.value(QStringLiteral("error")).toString()});
    }
    return batch;
}

ApplyHistoryBatch ApplyHistoryBatch::of(const QString &symbol, const QString &company, const QDateTime &at,
    const QList<ApplyRequestItem> &items, const ApplyBatchResult &result)
{
    ApplyHistoryBatch batch {symbol, company, at, {}};
    QStringList secrets;
    for (const ApplyRequestItem &item : items)
        secrets << item.credential.password << item.credential.transactionPin << item.credential.crn;
    for (const ApplyResultItem &answer : result.results) {
        QString label = QStringLiteral("Unknown");
        for (const ApplyRequestItem &item : items) {
            if (item.credId == answer.credId)
                label = item.credential.label;
        }
        QString error = answer.error.value_or(QString());
        // What the server said is kept, never a secret it echoed.
        for (const QString &secret : std::as_const(secrets)) {
            if (!secret.isEmpty())
                error.replace(secret, QStringLiteral("•••"));
        }
        batch.rows.append({label, answer.ok, error});
    }
    return batch;
}

ApplyHistoryNotifier::ApplyHistoryNotifier(
    CredentialsRepository &vault, SecureStore &store, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_vault(vault), m_store(store), m_clock(clock)
{
    reload();
}

QVariantList ApplyHistoryNotifier::batchRows() const
{
    QVariantList out;
    for (const ApplyHistoryBatch &batch : m_batches) {
        QVariantList rows;
        for (const auto &row : batch.rows) {
            rows.append(QVariantMap {{QStringLiteral("label"), row.label}, {QStringLiteral("ok"), row.ok},
                {QStringLiteral("outcome"),
                    row.error.isEmpty() ? (row.ok ? QStringLiteral("Applied successfully") : QStringLiteral("Failed"))
                                        : row.error}});
        }
        out.append(QVariantMap {{QStringLiteral("symbol"), batch.symbol}, {QStringLiteral("company"), batch.company},
            {QStringLiteral("when"), MarketTime::label(batch.at)}, {QStringLiteral("rows"), rows}});
    }
    return out;
}

// A history the store cannot read, or that is not a list, fails: it is
// never "no applications", and never written over.
QCoro::Task<QList<ApplyHistoryBatch>> ApplyHistoryNotifier::read()
{
    const QString uid = m_vault.currentUid();
    QList<ApplyHistoryBatch> batches;
    if (uid.isEmpty())
        co_return batches;
    SecureStore &store = m_store;
    std::optional<QString> text;
    bool readable = true;
    try {
        text = co_await store.read(CredentialsRepository::applyHistoryKey(uid));
    } catch (const SecureStoreException &error) {
        logHistoryUnreadable(error.message());
        readable = false;
    }
    if (!readable)
        throw VaultException(historyUnreadable());
    if (!text)
        co_return batches;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isArray()) {
        logHistoryUnreadable(notAList());
        throw VaultException(historyUnreadable());
    }
    for (const QJsonValue &value : document.array())
        batches.append(ApplyHistoryBatch::fromJson(value.toObject()));
    co_return batches;
}

QCoro::Task<> ApplyHistoryNotifier::load()
{
    auto result = co_await m_call.run(this, read());
    if (!result)
        co_return;
    if (result->ok())
        m_batches = result->value();
    finishWith(result->errorAs<VaultException>());
}

QCoro::Task<> ApplyHistoryNotifier::record(ApplyHistoryBatch batch)
{
    const QString uid = m_vault.currentUid();
    if (uid.isEmpty())
        co_return;
    QPointer<ApplyHistoryNotifier> self(this);
    SecureStore &store = m_store;
    QList<ApplyHistoryBatch> batches;
    bool readable = true;
    try {
        batches = co_await read();
    } catch (...) {
        readable = false;
    }
    // What the store holds stays: a new history written now would replace it.
    if (!readable) {
        AppLogger::w(QStringLiteral("Apply history unreadable; this batch is not recorded"));
        co_return;
    }
    batches.prepend(batch);
    if (batches.size() > MaxBatches)
        batches.resize(MaxBatches);
    QJsonArray list;
    for (const ApplyHistoryBatch &b : std::as_const(batches))
        list.append(b.toJson());
    try {
        co_await store.write(CredentialsRepository::applyHistoryKey(uid),
            QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    } catch (...) {
        AppLogger::w(QStringLiteral("Apply history not recorded"));
        co_return;
    }
    if (!self)
        co_return;
    m_batches = batches;
    notify();
}

void ApplyHistoryNotifier::follow(ApplyNotifier *notifier, const QString &company)
{
    if (!notifier || m_followed.contains(notifier))
        return;
    m_followed.append(notifier);
    connect(notifier, &ApplyNotifier::answered, this,
        [this, notifier, company](const QList<ApplyRequestItem> &items, const ApplyBatchResult &result) {
            startDetached(record(ApplyHistoryBatch::of(notifier->symbol(), company, m_clock.now(), items, result)));
        });
}

} // namespace tessaron

#include "moc_ipohistory.cpp"
