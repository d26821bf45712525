#include "market/depository/meroshareclient.h"

#include "core/base/clock.h"
#include "market/depository/depositorytransport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace tessaron {

namespace {

using Kind = MeroShareErrorKind;

// The run's participant list, shared by every client.
QList<MeroShareDp> &participantCache()
{
    static QList<MeroShareDp> cache;
    return cache;
}

// Sentences live outside the coroutines: a string literal inside one trips
// the compiler.
MeroShareException networkError(const QString &detail)
{
    return {Kind::network, QStringLiteral("Could not reach MeroShare. Please check your connection."), detail};
}

MeroShareException wafBlocked()
{
    return {Kind::wafBlocked,
        QStringLiteral("MeroShare is temporarily blocking automated requests. Please try again in a moment.")};
}

MeroShareException sessionExpired()
{
    return {Kind::badCredentials, QStringLiteral("Your MeroShare session expired. Please try syncing again.")};
}

MeroShareException unexpectedStatus(int status, const QString &path)
{
    return {Kind::unknown, QStringLiteral("MeroShare returned an unexpected response."),
        QStringLiteral("HTTP %1 on %2").arg(status).arg(path)};
}

MeroShareException serverTrouble(int status)
{
    return {Kind::unknown, QStringLiteral("MeroShare is having trouble right now. Please try again shortly."),
        QStringLiteral("HTTP %1").arg(status)};
}

MeroShareException unreadable(const QString &parserText)
{
    return {Kind::unknown, QStringLiteral("MeroShare sent a response we could not read."), parserText};
}

MeroShareException unknownDp(const QString &dpId, qsizetype count)
{
    return {Kind::unknownDp, QStringLiteral("We could not find DP \"%1\". Please double-check your DP ID.").arg(dpId),
        QStringLiteral("not in capital list of %1").arg(count)};
}

MeroShareException wrongPassword()
{
    return {Kind::badCredentials,
        QStringLiteral("That username or password did not work. Note this is your MeroShare password, not your "
                       "Tessaron password.")};
}

MeroShareException noSession()
{
    return {Kind::unknown, QStringLiteral("MeroShare did not return a session. Please try again."),
        QStringLiteral("missing Authorization response header")};
}

MeroShareException loginUnexpected(int status)
{
    return {Kind::unknown, QStringLiteral("MeroShare returned an unexpected response. Please try again."),
        QStringLiteral("HTTP %1").arg(status)};
}

MeroShareException brokerListUnreadable()
{
    return {Kind::unknown, QStringLiteral("Could not load the broker list. Please try again.")};
}

MeroShareException profileUnreadable()
{
    return {Kind::unknown, QStringLiteral("Could not read your MeroShare profile.")};
}

// The first expiry flag of a sign-in reply that is true, in the order the
// depository's front end tests them.
std::optional<MeroShareException> expiryOf(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject reply = value.toObject();
    const struct {
        const char *flag;
        const char *message;
    } flags[] = {{"passwordExpired",
                     "Your MeroShare password has expired. Please reset it on the MeroShare website, then link your "
                     "account again."},
        {"accountExpired",
            "Your MeroShare account has expired. Please renew it with your broker, then link your account again."},
        {"dematExpired",
            "Your demat account has expired. Please renew it with your broker, then link your account again."}};
    for (const auto &entry : flags) {
        const QJsonValue flag = reply.value(QLatin1String(entry.flag));
        if (flag.isBool() && flag.toBool())
            return MeroShareException(
                Kind::accountBlocked, QString::fromUtf8(entry.message), QString::fromLatin1(entry.flag));
    }
    return std::nullopt;
}

// Empty text is no value; a block page or text that is not JSON throws.
std::optional<QJsonValue> decode(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (MeroShareWire::looksLikeWafBlock(text))
        throw wafBlocked();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw unreadable(error.errorString());
    if (document.isArray())
        return QJsonValue(document.array());
    if (document.isObject())
        return QJsonValue(document.object());
    return QJsonValue();
}

QList<MeroShareDp> participantsOf(const QJsonArray &array)
{
    QList<MeroShareDp> participants;
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject json = value.toObject();
        MeroShareDp dp {json.value(u"code").toVariant().toString(), int(json.value(u"id").toDouble()),
            json.value(u"name").toVariant().toString()};
        if (dp.code.isEmpty() || dp.id <= 0 || dp.name.isEmpty())
            continue;
        participants.append(dp);
    }
    std::stable_sort(participants.begin(), participants.end(),
        [](const MeroShareDp &a, const MeroShareDp &b) { return a.name < b.name; });
    return participants;
}

QJsonObject loginBody(int clientId, const QString &username, const QString &password)
{
    return {{QStringLiteral("clientId"), clientId}, {QStringLiteral("username"), username},
        {QStringLiteral("password"), password}};
}

QJsonObject portfolioBody(const QString &clientCode, const QString &demat)
{
    return {{QStringLiteral("clientCode"), clientCode}, {QStringLiteral("demat"), QJsonArray {demat}},
        {QStringLiteral("page"), 1}, {QStringLiteral("size"), MeroShareClient::HoldingsPageSize},
        {QStringLiteral("sortBy"), QStringLiteral("script")}, {QStringLiteral("sortAsc"), true}};
}

QJsonObject historyBody(
    const QString &clientCode, const QString &demat, const QString &from, const QString &to, int page)
{
    return {{QStringLiteral("boid"), demat}, {QStringLiteral("clientCode"), clientCode},
        {QStringLiteral("script"), QJsonValue::Null}, {QStringLiteral("fromDate"), from},
        {QStringLiteral("toDate"), to}, {QStringLiteral("requestTypeScript"), false}, {QStringLiteral("page"), page},
        {QStringLiteral("size"), MeroShareClient::PageSize}};
}

// Keys in the order listed: Qt's JSON sorts them, the front end does not.
QByteArray encodeInOrder(const QJsonObject &body, const QStringList &order)
{
    QByteArray out = "{";
    for (const QString &key : order) {
        if (out.size() > 1)
            out += ',';
        out += QJsonDocument(QJsonArray {key}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        out += ':';
        const QJsonValue value = body.value(key);
        out += QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }
    return out + '}';
}

QStringList keyOrderOf(const QString &path)
{
    if (path == u"/meroShare/auth/")
        return {QStringLiteral("clientId"), QStringLiteral("username"), QStringLiteral("password")};
    if (path == u"/meroShareView/myPortfolio/")
        return {QStringLiteral("clientCode"), QStringLiteral("demat"), QStringLiteral("page"), QStringLiteral("size"),
            QStringLiteral("sortBy"), QStringLiteral("sortAsc")};
    return {QStringLiteral("boid"), QStringLiteral("clientCode"), QStringLiteral("script"), QStringLiteral("fromDate"),
        QStringLiteral("toDate"), QStringLiteral("requestTypeScript"), QStringLiteral("page"), QStringLiteral("size")};
}

QString capitalPath()
{
    return QStringLiteral("/meroShare/capital/");
}
QString authPath()
{
    return QStringLiteral("/meroShare/auth/");
}
QString ownDetailPath()
{
    return QStringLiteral("/meroShare/ownDetail/");
}
QString portfolioPath()
{
    return QStringLiteral("/meroShareView/myPortfolio/");
}
QString historyPath()
{
    return QStringLiteral("/meroShareView/myTransaction/");
}

QString historyStart()
{
    return MeroShareWire::isoDate(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
}

QString trimmedToken(const QByteArray &value)
{
    return QString::fromUtf8(value).trimmed();
}

} // namespace

MeroShareClient::MeroShareClient(DepositoryTransport &transport, Clock &clock, QString origin)
    : m_transport(&transport), m_clock(&clock), m_origin(std::move(origin))
{
}

void MeroShareClient::clearParticipantCache()
{
    participantCache().clear();
}

DepositoryRequest MeroShareClient::requestOf(const QByteArray &method, const QString &path,
    const std::optional<QJsonObject> &body, const std::optional<QString> &token) const
{
    DepositoryRequest request;
    request.method = method;
    request.path = path;
    const QByteArray origin = m_origin.toUtf8();
    request.headers = {{"Accept", "application/json, text/plain, */*"}, {"Accept-Language", "en-US,en;q=0.9"},
        {"Origin", origin}, {"Referer", origin + '/'}, {"Sec-Fetch-Dest", "empty"}, {"Sec-Fetch-Mode", "cors"},
        {"Sec-Fetch-Site", "same-site"},
        {"User-Agent",
            "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
            "Chrome/120.0.0.0 Safari/537.36"}};
    if (token)
        request.headers.append(qMakePair(QByteArray("Authorization"), token->toUtf8()));
    if (body) {
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        request.body = encodeInOrder(*body, keyOrderOf(path));
    }
    return request;
}

QCoro::Task<DepositoryReply> MeroShareClient::rawRequest(DepositoryRequest request)
{
    try {
        co_return co_await m_transport->exchange(std::move(request));
    } catch (const DepositoryTransportError &error) {
        throw networkError(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<std::optional<QString>> MeroShareClient::request(QByteArray method, QString path,
    std::optional<QJsonObject> body, std::optional<QString> token, bool treat404AsEmpty)
{
    std::optional<MeroShareException> remembered;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        const DepositoryReply reply = co_await rawRequest(requestOf(method, path, body, token));
        const QString text = QString::fromUtf8(reply.body);
        const auto pause = RetryStep * attempt;
        if (MeroShareWire::looksLikeWafBlock(text)) {
            remembered = wafBlocked();
            co_await m_clock->sleep(pause);
            continue;
        }
        if (reply.status == 404 && treat404AsEmpty)
            co_return std::nullopt;
        if (reply.status == 401)
            throw sessionExpired();
        if (reply.status == 200)
            co_return text;
        if (reply.status < 500)
            throw unexpectedStatus(reply.status, path);
        remembered = serverTrouble(reply.status);
        co_await m_clock->sleep(pause);
    }
    throw *remembered;
}

QCoro::Task<QList<MeroShareDp>> MeroShareClient::fetchDps()
{
    // Copies: the task's promise moves from what it is given.
    if (QList<MeroShareDp> cached = participantCache(); !cached.isEmpty())
        co_return cached;
    const std::optional<QString> text = co_await request("GET", capitalPath(), std::nullopt, std::nullopt);
    const std::optional<QJsonValue> value = decode(text.value_or(QString()));
    if (!value || !value->isArray())
        throw brokerListUnreadable();
    QList<MeroShareDp> participants = participantsOf(value->toArray());
    participantCache() = participants;
    co_return participants;
}

QCoro::Task<int> MeroShareClient::resolveCapitalId(QString dpId)
{
    const QList<MeroShareDp> participants = co_await fetchDps();
    for (const MeroShareDp &dp : participants) {
        if (dp.code == dpId)
            co_return dp.id;
    }
    throw unknownDp(dpId, participants.size());
}

QCoro::Task<MeroShareSession> MeroShareClient::login(QString dpId, QString username, QString password)
{
    const int clientId = co_await resolveCapitalId(dpId);
    const DepositoryReply reply
        = co_await rawRequest(requestOf("POST", authPath(), loginBody(clientId, username, password), std::nullopt));
    const QString text = QString::fromUtf8(reply.body);
    if (MeroShareWire::looksLikeWafBlock(text))
        throw wafBlocked();
    if (reply.status == 401)
        throw wrongPassword();
    if (reply.status != 200)
        throw loginUnexpected(reply.status);
    if (const auto expiry = expiryOf(decode(text).value_or(QJsonValue())))
        throw *expiry;
    const QString token = trimmedToken(reply.header("authorization").value_or(QByteArray()));
    if (token.isEmpty())
        throw noSession();
    co_return MeroShareSession {token};
}

QCoro::Task<MeroShareOwnDetail> MeroShareClient::fetchOwnDetail(MeroShareSession session)
{
    const std::optional<QString> text = co_await request("GET", ownDetailPath(), std::nullopt, session.token);
    const std::optional<QJsonValue> value = decode(text.value_or(QString()));
    if (!value || !value->isObject())
        throw profileUnreadable();
    const QJsonObject json = value->toObject();
    co_return MeroShareOwnDetail {json.value(u"name").toVariant().toString(),
        json.value(u"demat").toVariant().toString(), json.value(u"clientCode").toVariant().toString()};
}

QCoro::Task<QList<MeroSharePortfolioRow>> MeroShareClient::fetchPortfolio(
    MeroShareSession session, QString clientCode, QString demat)
{
    const std::optional<QString> text
        = co_await request("POST", portfolioPath(), portfolioBody(clientCode, demat), session.token);
    const std::optional<QJsonValue> value = decode(text.value_or(QString()));
    QList<MeroSharePortfolioRow> rows;
    if (!value || !value->isObject())
        co_return rows;
    for (const QJsonValue &item : value->toObject().value(u"meroShareMyPortfolio").toArray()) {
        if (item.isObject())
            rows.append(MeroShareWire::portfolioRowOf(item.toObject()));
    }
    co_return rows;
}

QCoro::Task<QList<MeroShareTransactionRow>> MeroShareClient::fetchTransactions(
    MeroShareSession session, QString clientCode, QString demat, Progress progress)
{
    const QString from = historyStart();
    const QString to = MeroShareWire::isoDate(m_clock->now().addSecs(24 * 3600));
    QList<MeroShareTransactionRow> rows;
    int total = 0;
    for (int page = 1;; ++page) {
        const std::optional<QString> text = co_await request(
            "POST", historyPath(), historyBody(clientCode, demat, from, to, page), session.token, true);
        if (!text)
            break;
        const std::optional<QJsonValue> value = decode(*text);
        if (!value || !value->isObject())
            break;
        const QJsonObject reply = value->toObject();
        const QJsonValue items = reply.value(u"transactionView");
        if (!items.isArray() || items.toArray().isEmpty())
            break;
        if (reply.contains(u"totalItems"))
            total = int(MeroShareWire::toDecimal(reply.value(u"totalItems")).toDouble());
        const QJsonArray array = items.toArray();
        const QDateTime now = m_clock->now();
        for (const QJsonValue &item : array) {
            if (item.isObject())
                rows.append(MeroShareWire::transactionRowOf(item.toObject(), now));
        }
        const int collected = int(rows.size());
        if (progress)
            progress(collected, total != 0 ? total : collected);
        const bool more = array.size() >= PageSize && (total <= 0 || total > collected) && page < MaxPages;
        if (!more)
            break;
        co_await m_clock->sleep(PagePause);
    }
    co_return rows;
}

} // namespace tessaron
