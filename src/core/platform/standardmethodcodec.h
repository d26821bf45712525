#pragma once

#include "core/platform/methodcall.h"
#include "core/platform/methodresult.h"

#include <QByteArray>

#include <optional>

namespace tessaron {

// Method calls and their reply envelopes over the standard message format:
//   call     = method name (string value) + arguments value
//   success  = byte 0 + result value
//   error    = byte 1 + code (string) + message (string or null) + details
//   not implemented = the empty reply
// Every decoder rejects truncated input, wrong types and trailing bytes.
class StandardMethodCodec {
public:
    static std::optional<QByteArray> encodeMethodCall(const MethodCall &call);
    static std::optional<MethodCall> decodeMethodCall(const QByteArray &message);

    static std::optional<QByteArray> encodeSuccessEnvelope(const QVariant &result);
    static std::optional<QByteArray> encodeErrorEnvelope(
        const QString &code, const QString &message = {}, const QVariant &details = {});
    // Any result, the not-implemented one as the empty reply.
    static std::optional<QByteArray> encodeResult(const MethodResult &result);

    // The empty reply decodes to not-implemented.
    static std::optional<MethodResult> decodeEnvelope(const QByteArray &envelope);
};

} // namespace tessaron
