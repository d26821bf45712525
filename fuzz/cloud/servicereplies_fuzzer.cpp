// Feeds arbitrary bytes to the cloud services' reply readers; the first byte
// picks the reader, the rest is the reply. A reader refuses only with its own
// error and code, and what it reads back from its own form is the same.
#include "core/config/appconfigmodel.h"
#include "core/config/conversionerror.h"
#include "core/firebase/auth/autherrors.h"
#include "core/firebase/auth/authsession.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/firebase/idtokenresult.h"
#include "core/firebase/remoteconfig/remoteconfigfetchreply.h"
#include "core/firebase/remoteconfigvalue.h"
#include "core/firebase/storage/storagemetadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void idToken(const QByteArray &bytes)
{
    try {
        const IdTokenResult read = IdTokenResult::fromToken(QString::fromUtf8(bytes));
        check(read.token == QString::fromUtf8(bytes));
    } catch (const FirebaseAuthException &error) {
        check(error.code() == QLatin1String("invalid-id-token"));
    }
}

void session(const QByteArray &bytes)
{
    if (const std::optional<AuthSession> read = AuthSession::fromJson(bytes))
        check(AuthSession::fromJson(read->toJson()) == read);
}

void authError(unsigned char status, const QByteArray &bytes)
{
    const FirebaseAuthException error = authReplyError(400 + status % 200, bytes);
    check(!error.code().isEmpty());
    authErrorCode(QString::fromUtf8(bytes));
}

void callable(const QByteArray &bytes)
{
    const auto values = HttpFirebaseFunctions::readReply(bytes, HttpFirebaseFunctions::ResultForm::Values);
    const auto text = HttpFirebaseFunctions::readReply(bytes, HttpFirebaseFunctions::ResultForm::Text);
    check(values.isObject == text.isObject && values.hasError == text.hasError);
    if (text.isObject && !text.hasError) {
        QJsonParseError error;
        QJsonDocument::fromJson("[" + text.text + "]", &error);
        // The kept text is JSON, unless the reply's own text was not UTF-8
        // the general reader takes.
        if (error.error != QJsonParseError::NoError && error.error != QJsonParseError::IllegalUTF8String)
            std::abort();
    }
}

void remoteConfig(const QByteArray &bytes)
{
    RemoteConfigFetchReply reply;
    try {
        reply = RemoteConfigFetchReply::parse(bytes);
    } catch (const FirebaseException &error) {
        check(error.code() == QLatin1String("internal"));
        return;
    }
    // The entries written back as the service writes them read the same.
    if (reply.state == RemoteConfigFetchReply::State::Update) {
        QJsonObject entries;
        for (auto it = reply.entries.cbegin(); it != reply.entries.cend(); ++it)
            entries.insert(it.key(), it.value());
        const QJsonObject body {{QStringLiteral("entries"), entries}};
        check(RemoteConfigFetchReply::parse(QJsonDocument(body).toJson()).entries == reply.entries);
    }
    for (const QString &text : reply.entries) {
        const RemoteConfigValue value(text, RemoteConfigSource::Remote);
        for (int kind = 0; kind < 3; ++kind) {
            try {
                if (kind == 0)
                    value.asBool();
                else if (kind == 1)
                    check(RemoteConfigValue(QString::number(value.asInt()), RemoteConfigSource::Remote).asInt()
                        == value.asInt());
                else
                    value.asDouble();
            } catch (const FirebaseException &error) {
                check(error.code() == QLatin1String("invalid-value"));
            }
        }
    }
}

void document(unsigned char which, const QJsonObject &json)
{
    if (which % 2 == 0) {
        StorageMetadata::fromJson(json);
        return;
    }
    // The settings document as kept: its own form reads back to itself. A
    // field of the wrong type is refused with its conversion error.
    try {
        const QJsonObject kept = AppConfigModel::fromJson(json).toJson();
        check(AppConfigModel::fromJson(kept).toJson() == kept);
    } catch (const ConversionError &) {
    }
    try {
        AppConfigModel::fromMap(json.toVariantMap());
    } catch (const ConversionError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    switch (data[0] % 6) {
    case 0: idToken(bytes); break;
    case 1: session(bytes); break;
    case 2: authError(data[1], bytes); break;
    case 3: callable(bytes); break;
    case 4: remoteConfig(bytes); break;
    case 5:
        if (const QJsonDocument json = QJsonDocument::fromJson(bytes); json.isObject())
            document(data[1], json.object());
        break;
    }
    return 0;
}
