#include "core/base/redact.h"

#include <QRegularExpression>

namespace tessaron {

QString redactSecrets(const QString &text)
{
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
