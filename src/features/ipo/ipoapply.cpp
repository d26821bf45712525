#include "features/ipo/ipoapply.h"

#include "core/base/applogger.h"
#include "core/firebase/firebasefunctions.h"
#include "core/firebase/functionsexception.h"
#include "core/state/latestcall.h"
#include "market/vault/credentials.h"

#include <QPointer>
#include <QRegularExpression>

#include <stdexcept>

namespace tessaron {

QVariantMap ApplyRequestItem::toCallableJson() const
{
    QVariantMap login {
        {QStringLiteral("boid"), credential.boid},
        {QStringLiteral("dpId"), credential.dpId},
        {QStringLiteral("username"), credential.username},
        {QStringLiteral("password"), credential.password},
        {QStringLiteral("transactionPin"), credential.transactionPin},
        {QStringLiteral("crn"), credential.crn},
        {QStringLiteral("label"), credential.label},
    };
    if (credential.bankId)
        login.insert(QStringLiteral("bankId"), *credential.bankId);
    return {
        {QStringLiteral("credId"), credId}, {QStringLiteral("units"), units}, {QStringLiteral("credential"), login}};
}

ApplyResultItem ApplyResultItem::fromCallableJson(const QVariantMap &map)
{
    const QVariant credId = map.value(QStringLiteral("credId"));
    const QVariant ok = map.value(QStringLiteral("ok"));
    if (credId.metaType() != QMetaType::fromType<QString>())
        throw std::runtime_error("apply_ipo result without a credId");
    if (ok.metaType() != QMetaType::fromType<bool>())
        throw std::runtime_error("apply_ipo result without ok");
    ApplyResultItem item;
    item.credId = credId.toString();
    item.ok = ok.toBool();
    const QVariant error = map.value(QStringLiteral("error"));
    if (error.metaType() == QMetaType::fromType<QString>())
        item.error = error.toString();
    return item;
}

int ApplyBatchResult::successCount() const
{
    int count = 0;
    for (const ApplyResultItem &item : results)
        count += item.ok ? 1 : 0;
    return count;
}

namespace ipoapply {

namespace {

const QString SignIn = QStringLiteral("Please sign in again before applying.");
const QString TooLong = QStringLiteral("Took too long. Check MeroShare manually.");
const QString Unreachable = QStringLiteral("Couldn't reach our servers. Check your connection and retry.");

} // namespace

QString friendlyError(const std::exception_ptr &failure, const QStringList &secrets)
{
    QString text;
    try {
        std::rethrow_exception(failure);
    } catch (const FunctionsException &error) {
        if (error.code() == QLatin1String("unauthenticated"))
            return SignIn;
        if (error.code() == QLatin1String("deadline-exceeded"))
            return TooLong;
        if (error.code() == QLatin1String("unavailable"))
            return Unreachable;
        text = error.toString();
    } catch (const FirebaseException &error) {
        text = error.toString();
    } catch (const std::exception &error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
        text = QStringLiteral("unknown error");
    }
    if (text.contains(QLatin1String("UNAUTHENTICATED")))
        return SignIn;
    if (text.contains(QLatin1String("DEADLINE_EXCEEDED")))
        return TooLong;
    const QString lower = text.toLower();
    if (lower.contains(QLatin1String("timeout")))
        return TooLong;
    if (lower.contains(QLatin1String("network")) || lower.contains(QLatin1String("socket")))
        return Unreachable;
    // A server may echo what it was sent; no secret reaches the screen.
    for (const QString &secret : secrets) {
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("•••"));
    }
    if (text.size() > 200)
        text = text.first(200) + QStringLiteral("…");
    return QStringLiteral("Apply failed: ") + text;
}

bool isValidBoid(const QString &text)
{
    static const QRegularExpression rule(QStringLiteral("^130[0-9]{13}$"));
    return rule.match(BoidCredential::normalize(text)).hasMatch();
}

int unitsOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString validateUnits(const QString &text, int minUnits, int maxUnits)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value <= 0)
        return QStringLiteral("Invalid");
    if (minUnits > 0 && value < minUnits)
        return QStringLiteral("Min ") + QString::number(minUnits);
    if (maxUnits > 0 && value > maxUnits)
        return QStringLiteral("Max ") + QString::number(maxUnits);
    return {};
}

} // namespace ipoapply

ApplyRepository::ApplyRepository(std::shared_ptr<FirebaseFunctions> functions) : m_functions(std::move(functions)) { }

ApplyRepository::~ApplyRepository() = default;

ApplyBatchResult ApplyRepository::readReply(const QVariant &data)
{
    if (data.metaType() != QMetaType::fromType<QVariantMap>()) {
        const char *name = data.isValid() ? data.metaType().name() : "Null";
        throw std::logic_error(
            QStringLiteral("Unexpected apply_ipo response: %1").arg(QLatin1String(name)).toStdString());
    }
    const QVariant results = data.toMap().value(QStringLiteral("results"));
    ApplyBatchResult batch;
    if (!results.isValid() || results.isNull())
        return batch;
    if (results.metaType() != QMetaType::fromType<QVariantList>())
        throw std::runtime_error("apply_ipo results is not a list");
    for (const QVariant &entry : results.toList()) {
        if (entry.metaType() != QMetaType::fromType<QVariantMap>())
            throw std::runtime_error("apply_ipo result is not a map");
        batch.results.append(ApplyResultItem::fromCallableJson(entry.toMap()));
    }
    return batch;
}

QCoro::Task<ApplyBatchResult> ApplyRepository::apply(QList<ApplyRequestItem> items, QString symbol)
{
    HttpsCallableOptions options;
    options.timeout = Timeout;
    const QString name = QStringLiteral("apply_ipo");
    const HttpCallable callable = m_functions->httpsCallable(name, options);
    QVariantList applications;
    for (const ApplyRequestItem &item : items)
        applications.append(item.toCallableJson());
    // The logins themselves never reach the log.
    const QString calling = QStringLiteral("[apply] Calling apply_ipo for %1 with %2 credential(s)");
    AppLogger::i(calling.arg(symbol).arg(items.size()));
    QVariantMap payload;
    payload.insert(QStringLiteral("symbol"), symbol);
    payload.insert(QStringLiteral("applications"), applications);
    const QVariant data = co_await callable.call(payload);
    ApplyBatchResult batch = readReply(data);
    const QString returned = QStringLiteral("[apply] apply_ipo for %1 returned %2 result(s)");
    AppLogger::i(returned.arg(symbol).arg(batch.results.size()));
    co_return batch;
}

ApplyNotifier::ApplyNotifier(const QString &symbol, ApplyRepository &repository, QObject *parent)
    : QObject(parent), m_symbol(symbol), m_repository(repository)
{
}

QString ApplyNotifier::stateName() const
{
    switch (m_state) {
    case State::Idle: return QStringLiteral("idle");
    case State::Submitting: return QStringLiteral("submitting");
    case State::Results: return QStringLiteral("results");
    case State::Failed: return QStringLiteral("failed");
    }
    return QStringLiteral("idle");
}

QVariantList ApplyNotifier::resultRows() const
{
    QVariantList rows;
    for (const ApplyResultItem &item : m_batch.results) {
        rows.append(QVariantMap {{QStringLiteral("credId"), item.credId}, {QStringLiteral("ok"), item.ok},
            {QStringLiteral("error"), item.error.value_or(QString())}});
    }
    return rows;
}

QCoro::Task<> ApplyNotifier::submit(QList<ApplyRequestItem> items)
{
    if (m_state == State::Submitting)
        co_return;
    m_state = State::Submitting;
    m_batch = {};
    m_failure.clear();
    Q_EMIT stateChanged();
    QStringList secrets;
    for (const ApplyRequestItem &item : std::as_const(items))
        secrets << item.credential.password << item.credential.transactionPin << item.credential.crn;
    QPointer<ApplyNotifier> self(this);
    LatestCall call;
    auto result = co_await call.run(this, m_repository.apply(items, m_symbol));
    if (!self || !result)
        co_return;
    if (result->ok()) {
        m_batch = result->value();
        m_state = State::Results;
        Q_EMIT stateChanged();
        Q_EMIT answered(items, m_batch);
    } else {
        m_failure = ipoapply::friendlyError(result->failure(), secrets);
        m_state = State::Failed;
        Q_EMIT stateChanged();
    }
}

void ApplyNotifier::reset()
{
    m_state = State::Idle;
    m_batch = {};
    m_failure.clear();
    Q_EMIT stateChanged();
}

} // namespace tessaron

#include "moc_ipoapply.cpp"
