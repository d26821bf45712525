#include "core/base/redact.h"

#include <QRegularExpression>

#include <string>
#include <string_view>

namespace tessaron {

namespace {

// Whether `text` may hold what the patterns below look for: each needs one of
// these words, in any case, or a signed token's start. Most log lines hold
// none, and the patterns cost far more than this look. Text beyond ASCII goes
// to the patterns as it is: their case rules there are Unicode's.
bool mayHoldSecret(const QString &text)
{
    if (text.contains(QLatin1StringView("eyJ")))
        return true;
    std::string lowered;
    lowered.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return true;
        const auto byte = char(c.unicode());
        lowered += byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
    }
    constexpr std::string_view Words[]
        = {"bearer", "token", "passw", "secret", "apikey", "api_key", "pin", "oob", "code_verifier", "authorization"};
    for (const std::string_view word : Words) {
        if (lowered.find(word) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

QString redactSecrets(const QString &text)
{
    if (!mayHoldSecret(text))
        return text;
    static const QRegularExpression bearer(
        QStringLiteral(R"((Bearer\s+)[A-Za-z0-9\-._~+/=]+)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression field(
        QStringLiteral(
            R"((["']?(?:[A-Za-z_]*(?:token|password|passwd|secret|apikey|api_key|pin|oobcode|oob-code|code_verifier|refresh_token|id_token|authorization))["']?\s*[:=]\s*["']?)([^"'&\s,}]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jwt(
        QStringLiteral(R"(\beyJ[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}\b)"));

    QString out = text;
    out.replace(bearer, QStringLiteral("\\1[redacted]"));
    out.replace(field, QStringLiteral("\\1[redacted]"));
    out.replace(jwt, QStringLiteral("[redacted]"));
    return out;
}

} // namespace tessaron
