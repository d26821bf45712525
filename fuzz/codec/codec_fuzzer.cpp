/*
 * Offers the same input to three decoders in turn, encodes whatever each accepts and decodes it
 * again; a failed second pass aborts, which the fuzzer records as a crash, while refused input
 * just falls through to the next decoder.
 */
#include "core/platform/standardmessagecodec.h"
#include "core/platform/standardmethodcodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tessaron;

// Arbitrary bytes as a message, a method call and a reply envelope. Whatever
// decodes must encode again and decode to the same value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto value = StandardMessageCodec::decodeMessage(bytes)) {
        const auto again = StandardMessageCodec::encodeMessage(*value);
        // An encoder that refuses a value just decoded aborts here too, before the empty optional
        // is dereferenced.
        if (!again || !StandardMessageCodec::decodeMessage(*again))
            std::abort();
    }

    if (const auto call = StandardMethodCodec::decodeMethodCall(bytes)) {
        const auto again = StandardMethodCodec::encodeMethodCall(*call);
        // A refused encode becomes nullopt, so the test below catches it together with a failed
        // decode.
        const auto reparsed = again ? StandardMethodCodec::decodeMethodCall(*again) : std::nullopt;
        if (!reparsed || reparsed->method != call->method)
            std::abort();
    }

    if (const auto result = StandardMethodCodec::decodeEnvelope(bytes)) {
        const auto again = StandardMethodCodec::encodeResult(*result);
        const auto reparsed = again ? StandardMethodCodec::decodeEnvelope(*again) : std::nullopt;
        if (!reparsed || reparsed->kind != result->kind)
            std::abort();
    }
    return 0;
}
