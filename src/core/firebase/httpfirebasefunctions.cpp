/*
 * Runs one callable request from start to end: call() and callForText() both go through post(),
 * which asks for the token, sends the body, waits for the reply under time and size limits and
 * hands the bytes to readReply(). readReply() only reads the text and sets flags; post() weighs
 * those flags against the HTTP status and throws for a failed call. Decoded values are copied out
 * of simdjson's buffers, since the parser may be used again for the next reply. The calls of one
 * instance share a network manager, made when the first of them needs it.
 */
#include "core/firebase/httpfirebasefunctions.h"

#include "core/base/clock.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaselogging.h"
#include "core/firebase/functionsexception.h"
#include "core/platform/idtokensource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcoronetworkreply.h>
#include <simdjson.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaron {

namespace {

// Connection and proxy failures, and replies broken off: no usable reply
// came. (Other errors stand for an HTTP status, which is a reply.)
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Qt numbers connection errors from 1 and proxy errors from 101, and errors about the content
    // from 201. ContentNotFoundError (203) is thus no transport error and its HTTP status decides,
    // while ProtocolFailure lies outside the range and is named by itself.
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

// Turns the reply's "error" object into the exception to throw. The server's own status text wins:
// "PERMISSION_DENIED" becomes "permission-denied". Without one the HTTP status picks the code, so
// 404 gives "not-found". Missing details become an invalid QVariant.
FunctionsException errorFromObject(const QJsonObject &error, int status)
{
    const QJsonValue statusText = error.value(QLatin1String("status"));
    QString code = statusText.isString() ? statusText.toString() : QString();
    code = code.isEmpty() ? HttpFirebaseFunctions::codeForStatus(status)
                          : code.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QJsonValue message = error.value(QLatin1String("message"));
    return FunctionsException(code, message.isString() ? message.toString() : QStringLiteral("Request failed"),
        error.value(QLatin1String("details")).toVariant());
}

// Makes a deep copy, so the text stays valid after the parser's buffers are reused.
QString utf8Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Map keys repeat in every element of a list: each distinct key is made once
// and shared.
class KeyTexts {
public:
    // Searches the kept keys one after the other. A hit returns a QString that shares its data
    // with the first one, so a list of 1000 maps with the same three keys allocates three key
    // texts, not 3000.
    QString text(std::string_view key)
    {
        for (const auto &[seen, text] : m_keys) {
            if (seen == key)
                return text;
        }
        QString text = utf8Text(key);
        if (m_keys.size() < MaxKept)
            m_keys.emplace_back(key, text);
        return text;
    }

private:
    // Bounds the linear search. Once 32 keys are kept, a further distinct key still gets its text,
    // but a new one each time it occurs.
    static constexpr size_t MaxKept = 32;
    // The views point into the parsed document, so an instance must not be used after its parser
    // has read another text.
    std::vector<std::pair<std::string_view, QString>> m_keys;
};

// Lists and maps rebuilt; integers stay whole (beyond 64 bits they become
// doubles); a 64-bit integer object ({"@type": "...Int64Value", "value":
// "..."}) is read as its whole number.
QVariant decodeElement(simdjson::dom::element element, KeyTexts &keys)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY: {
        // The switch has already settled the type, so the unchecked value_unsafe() calls in these
        // cases cannot meet an error.
        const simdjson::dom::array array = element.get_array().value_unsafe();
        QVariantList list;
        list.reserve(qsizetype(array.size()));
        for (simdjson::dom::element item : array)
            list.append(decodeElement(item, keys));
        return list;
    }
    case Type::OBJECT: {
        const simdjson::dom::object object = element.get_object().value_unsafe();
        std::string_view type;
        // An object without "@type", or with another type name, falls through to the plain map
        // below.
        if (object["@type"].get(type) == simdjson::SUCCESS && type.ends_with("Int64Value")) {
            simdjson::dom::element raw;
            if (object["value"].get(raw) != simdjson::SUCCESS)
                return QVariant();
            std::string_view digits;
            // The value may come as a string or as a bare number: "42" and 42 both give the text
            // 42 and so the same whole number.
            const QString text = raw.get(digits) == simdjson::SUCCESS
                ? utf8Text(digits)
                : QString::fromStdString(simdjson::to_string(raw));
            bool ok = false;
            if (const qlonglong number = text.toLongLong(&ok); ok)
                return number;
            // Reached for numbers above the signed range, such as 9223372036854775808, which still
            // fit in an unsigned 64-bit integer.
            if (const qulonglong number = text.toULongLong(&ok); ok)
                return number;
            // Text that is no whole number is kept as what it is: "abc" comes back as a string.
            return decodeElement(raw, keys);
        }
        QVariantMap map;
        // When a key occurs twice, insert() replaces the earlier value, so the last one wins.
        for (const simdjson::dom::key_value_pair field : object)
            map.insert(keys.text(field.key), decodeElement(field.value, keys));
        return map;
    }
    case Type::STRING: return utf8Text(element.get_string().value_unsafe());
    case Type::INT64: return qlonglong(element.get_int64().value_unsafe());
    // simdjson reports this type only for integers above the signed 64-bit range; as doubles they
    // may lose their last digits.
    case Type::UINT64: return double(element.get_uint64().value_unsafe());
    case Type::DOUBLE: return element.get_double().value_unsafe();
    case Type::BOOL: return element.get_bool().value_unsafe();
    // A JSON null becomes a valid variant holding nullptr, distinct from the invalid QVariant that
    // stands for no value at all.
    case Type::NULL_VALUE: return QVariant::fromValue(nullptr);
    }
    return QVariant();
}

} // namespace

HttpFirebaseFunctions::HttpFirebaseFunctions(
    QString projectId, std::shared_ptr<IdTokenSource> tokens, Clock &clock, QUrl baseUrl)
    : m_projectId(std::move(projectId)), m_tokens(std::move(tokens)), m_clock(clock), m_baseUrl(std::move(baseUrl))
{
}

// The project id and the address are copied, so the app itself need not outlive this instance.
HttpFirebaseFunctions::HttpFirebaseFunctions(
    const FirebaseApp &app, std::shared_ptr<IdTokenSource> tokens, Clock &clock)
    : HttpFirebaseFunctions(app.options().projectId, std::move(tokens), clock, app.endpoints().functions)
{
}

// Defined here because the header only forward-declares QNetworkAccessManager, and the unique_ptr
// needs the full type to delete it.
HttpFirebaseFunctions::~HttpFirebaseFunctions() = default;

QString HttpFirebaseFunctions::region() const
{
    return QString::fromLatin1(FirebaseEndpoints::FunctionsRegion);
}

// Appends the function's name to the base address. Trailing slashes go first, so a base path of
// "/a//" and the name "fn" give "/a/fn" without an empty segment.
QUrl HttpFirebaseFunctions::endpoint(const QString &name) const
{
    QUrl url = m_baseUrl.isEmpty() ? QUrl(QStringLiteral("https://%1-%2.cloudfunctions.net").arg(region(), m_projectId))
                                   : m_baseUrl;
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The name is one path segment, whatever characters it holds.
    url.setPath(path + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(name)), QUrl::TolerantMode);
    return url;
}

// Made on first use, so an instance that never calls a function costs no manager. The manager
// belongs to the thread that makes it, so calls must come from that same thread.
QNetworkAccessManager &HttpFirebaseFunctions::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

// Statuses not listed give "internal". That includes 500, and also 200 when post() gets a body it
// cannot use.
QString HttpFirebaseFunctions::codeForStatus(int status)
{
    switch (status) {
    case 400: return QStringLiteral("invalid-argument");
    case 401: return QStringLiteral("unauthenticated");
    case 403: return QStringLiteral("permission-denied");
    case 404: return QStringLiteral("not-found");
    case 409: return QStringLiteral("aborted");
    case 429: return QStringLiteral("resource-exhausted");
    case 499: return QStringLiteral("cancelled");
    case 501: return QStringLiteral("unimplemented");
    case 503: return QStringLiteral("unavailable");
    case 504: return QStringLiteral("deadline-exceeded");
    default: return QStringLiteral("internal");
    }
}

// Parses a body without throwing: text that is not JSON, or whose root is not an object, leaves
// both flags false. An "error" object ends the reading at once, even beside a "result"; an "error"
// that is null or a string is passed over.
HttpFirebaseFunctions::CallableReply HttpFirebaseFunctions::readReply(QByteArrayView body, ResultForm form)
{
    // Replies up to this size reuse the thread's parser; a larger one gets its
    // own, so that its buffers (some twenty times the text a parser last
    // read) are not kept for the run.
    constexpr qsizetype KeptParserBytes = 256 << 10;
    // The elements read below point into the parser, so nothing here may parse again or suspend
    // before the reply is filled in.
    thread_local simdjson::dom::parser kept;
    std::optional<simdjson::dom::parser> own;
    simdjson::dom::parser &parser = body.size() <= KeptParserBytes ? kept : own.emplace();
    CallableReply reply;
    simdjson::dom::element root;
    if (parser.parse(body.data(), size_t(body.size())).get(root) != simdjson::SUCCESS
        || root.type() != simdjson::dom::element_type::OBJECT)
        return reply;
    reply.isObject = true;
    const simdjson::dom::object object = root.get_object().value_unsafe();
    simdjson::dom::element member;
    if (object["error"].get(member) == simdjson::SUCCESS && member.is_object()) {
        reply.hasError = true;
        return reply;
    }
    // "data" is looked up only when "result" is absent. A "result" of null counts as present and
    // hides "data".
    const bool hasResult
        = object["result"].get(member) == simdjson::SUCCESS || object["data"].get(member) == simdjson::SUCCESS;
    // An object with neither member still counts as a reply: the Text form gives "null", the
    // Values form leaves an invalid QVariant.
    if (form == ResultForm::Text) {
        const std::string text = hasResult ? simdjson::minify(member) : std::string("null");
        reply.text = QByteArray(text.data(), qsizetype(text.size()));
    } else if (hasResult) {
        KeyTexts keys;
        reply.result = decodeElement(member, keys);
    }
    return reply;
}

QCoro::Task<QVariant> HttpFirebaseFunctions::call(QString name, QVariant args, HttpsCallableOptions options)
{
    CallableReply reply = co_await post(std::move(name), std::move(args), options, ResultForm::Values);
    co_return std::move(reply.result);
}

QCoro::Task<QByteArray> HttpFirebaseFunctions::callForText(QString name, QVariant args, HttpsCallableOptions options)
{
    CallableReply reply = co_await post(std::move(name), std::move(args), options, ResultForm::Text);
    co_return std::move(reply.text);
}

// The one path for all calls. The parameters are taken by value because the coroutine uses them
// after it has waited for the token, when the caller's own objects may be gone. Each failure found
// here leaves as a FunctionsException.
QCoro::Task<HttpFirebaseFunctions::CallableReply> HttpFirebaseFunctions::post(
    QString name, QVariant args, HttpsCallableOptions options, ResultForm form)
{
    QNetworkRequest request(endpoint(name));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // A missing token never stops the call.
    QCoro::Task<std::optional<QString>> signing = optionalIdToken(m_tokens);
    // Three outcomes: no token is logged and the call goes out unsigned, an empty token goes out
    // unsigned without a log line, and any other text becomes the bearer header.
    const std::optional<QString> token = co_await std::move(signing);
    if (!token)
        qCDebug(lcFirebase) << "No ID token for function" << name;
    else if (!token->isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token->toUtf8());
    const QByteArray body = QJsonDocument(QJsonObject {{QStringLiteral("data"), QJsonValue::fromVariant(args)}})
                                .toJson(QJsonDocument::Compact);

    QNetworkReply *reply = network().post(request, body);
    int status = 0;
    QByteArray payload;
    {
        // The idle limit bounds each pause and the overall limit the whole reply: with a time-out
        // of 10 s, a reply that keeps sending is still given up after 20 s.
        BoundedReply bounded(reply, m_clock,
            ReplyLimits {
                .idleTimeout = options.timeout, .overallTimeout = 2 * options.timeout, .maxBodySize = m_maxReplySize});
        co_await qCoro(reply).waitForFinished();
        // All that is needed is copied out of the reply before deleteLater(), so the tests below
        // do not touch it.
        payload = bounded.takeBody();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        const QString errorText = reply->errorString();
        reply->deleteLater();

        // The time-out and the size are tested before the network error, so that a reply cut off
        // by either keeps its own code and message even if it reports a network error as well.
        if (const auto timeout = bounded.timedOut()) {
            throw FunctionsException(QStringLiteral("deadline-exceeded"),
                *timeout == ReplyWatchdog::Timeout::overall
                    ? QStringLiteral("The reply took longer than %1 ms").arg(bounded.limits().overallTimeout.count())
                    : QStringLiteral("No reply within %1 ms").arg(options.timeout.count()));
        }
        if (bounded.tooLarge()) {
            throw FunctionsException(
                QStringLiteral("internal"), QStringLiteral("The reply is larger than %1 bytes").arg(m_maxReplySize));
        }
        // Without a status attribute no HTTP answer came, so there is no status to derive a code
        // from, whatever the error says.
        if (isTransportError(error) || !statusAttribute.isValid()) {
            throw FunctionsException(error == QNetworkReply::TimeoutError ? QStringLiteral("deadline-exceeded")
                                                                          : QStringLiteral("unavailable"),
                errorText.isEmpty() ? QStringLiteral("Network error") : errorText);
        }
        status = statusAttribute.toInt();
    }

    CallableReply decoded = readReply(payload, form);
    // An error object fails the call whatever the status, 200 included.
    if (decoded.hasError) {
        // Error replies are small: read them with the document reader.
        const QJsonObject error = QJsonDocument::fromJson(payload).object().value(QLatin1String("error")).toObject();
        throw errorFromObject(error, status);
    }
    // Only status 200 with a JSON object is a success. A 204 or a 200 with an HTML page ends below
    // as "internal", a 503 with such a page as "unavailable".
    if (decoded.isObject && status == 200)
        co_return decoded;
    throw FunctionsException(codeForStatus(status), QStringLiteral("Request failed (%1)").arg(status));
}

} // namespace tessaron
