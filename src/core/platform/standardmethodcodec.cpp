/*
 * Frames method calls and replies by writing several values one after another into a single buffer
 * and reading them back in the same order with a shared position. Encoders return empty when a
 * value has a type the format cannot carry; decoders return empty unless the last value ends
 * exactly at the end of the input. An empty byte array is a valid reply of its own and differs
 * from an empty optional.
 */
#include "core/platform/standardmethodcodec.h"

#include "core/platform/standardmessagecodec.h"

namespace tessaron {

namespace {

constexpr char SuccessByte = 0;
constexpr char ErrorByte = 1;

bool isString(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

} // namespace

std::optional<QByteArray> StandardMethodCodec::encodeMethodCall(const MethodCall &call)
{
    QByteArray out;
    if (!StandardMessageCodec::writeValue(out, call.method) || !StandardMessageCodec::writeValue(out, call.arguments))
        return std::nullopt;
    return out;
}

std::optional<MethodCall> StandardMethodCodec::decodeMethodCall(const QByteArray &message)
{
    qsizetype position = 0;
    auto method = StandardMessageCodec::readValue(message, position);
    if (!method || !isString(*method))
        return std::nullopt;
    auto arguments = StandardMessageCodec::readValue(message, position);
    if (!arguments || position != message.size())
        return std::nullopt;
    return MethodCall {method->toString(), std::move(*arguments)};
}

std::optional<QByteArray> StandardMethodCodec::encodeSuccessEnvelope(const QVariant &result)
{
    // The status byte goes into the buffer before the value because alignment counts from the
    // buffer's start: the type byte is at 1, and a float64 then starts at 8.
    QByteArray out(1, SuccessByte);
    if (!StandardMessageCodec::writeValue(out, result))
        return std::nullopt;
    return out;
}

std::optional<QByteArray> StandardMethodCodec::encodeErrorEnvelope(
    const QString &code, const QString &message, const QVariant &details)
{
    QByteArray out(1, ErrorByte);
    // Code and message are strings or null, which the format carries; only the details can hold an
    // unsupported type.
    StandardMessageCodec::writeValue(out, code);
    // A null QString becomes a null value, while an empty but non-null one stays a string.
    StandardMessageCodec::writeValue(out, message.isNull() ? QVariant() : QVariant(message));
    if (!StandardMessageCodec::writeValue(out, details))
        return std::nullopt;
    return out;
}

std::optional<QByteArray> StandardMethodCodec::encodeResult(const MethodResult &result)
{
    switch (result.kind) {
    case MethodResult::Kind::Success: return encodeSuccessEnvelope(result.value);
    case MethodResult::Kind::Error:
        return encodeErrorEnvelope(result.errorCode, result.errorMessage, result.errorDetails);
    case MethodResult::Kind::NotImplemented: break;
    }
    return QByteArray();
}

std::optional<MethodResult> StandardMethodCodec::decodeEnvelope(const QByteArray &envelope)
{
    if (envelope.isEmpty())
        return MethodResult::notImplemented();
    // Starts past the status byte but passes on the whole envelope, so that padding is counted as
    // it was written.
    qsizetype position = 1;
    if (envelope.at(0) == SuccessByte) {
        auto value = StandardMessageCodec::readValue(envelope, position);
        if (!value || position != envelope.size())
            return std::nullopt;
        return MethodResult::success(*value);
    }
    if (envelope.at(0) != ErrorByte)
        return std::nullopt;
    auto code = StandardMessageCodec::readValue(envelope, position);
    if (!code || !isString(*code))
        return std::nullopt;
    auto message = StandardMessageCodec::readValue(envelope, position);
    // A null value becomes a null QString below, the reverse of encodeErrorEnvelope().
    if (!message || !(message->isNull() || isString(*message)))
        return std::nullopt;
    auto details = StandardMessageCodec::readValue(envelope, position);
    if (!details || position != envelope.size())
        return std::nullopt;
    return MethodResult::error(code->toString(), message->toString(), *details);
}

} // namespace tessaron
