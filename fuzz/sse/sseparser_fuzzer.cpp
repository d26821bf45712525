// Feeds arbitrary bytes to the event-stream parser in arbitrary chunks and
// checks that the chunking never changes what is parsed, nor where a size
// limit stops the parser.
#include "core/network/sse/sseparser.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

namespace {

using tessaron::SseEvent;
using tessaron::SseParser;

struct Parsed {
    std::vector<SseEvent> events;
    std::vector<qint64> retries;
    int exceeded = 0;
    bool operator==(const Parsed &) const = default;
};

Parsed parse(const QByteArray &bytes, const std::vector<size_t> &cuts, qsizetype maxEventSize)
{
    Parsed parsed;
    SseParser parser(maxEventSize);
    QObject::connect(&parser, &SseParser::sizeExceeded, [&] { ++parsed.exceeded; });
    QObject::connect(&parser, &SseParser::eventParsed, [&](const SseEvent &e) { parsed.events.push_back(e); });
    QObject::connect(
        &parser, &SseParser::retryReceived, [&](std::chrono::milliseconds d) { parsed.retries.push_back(d.count()); });
    size_t from = 0;
    for (const size_t cut : cuts) {
        parser.addBytes(QByteArrayView(bytes).sliced(qsizetype(from), qsizetype(cut - from)));
        from = cut;
    }
    parser.addBytes(QByteArrayView(bytes).sliced(qsizetype(from)));
    parser.close();
    return parsed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    // Half the inputs meet a limit small enough to reach.
    const qsizetype maxEventSize
        = provider.ConsumeBool() ? provider.ConsumeIntegralInRange<qsizetype>(0, 300) : SseParser::DefaultMaxEventSize;
    // Chunk boundaries come from the end of the input, the stream from the rest.
    const size_t cutCount = provider.ConsumeIntegralInRange<size_t>(0, 16);
    std::vector<size_t> cuts;
    for (size_t i = 0; i < cutCount; ++i)
        cuts.push_back(provider.ConsumeIntegral<uint16_t>());
    const std::string rest = provider.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));
    for (size_t &cut : cuts)
        cut = bytes.isEmpty() ? 0 : cut % size_t(bytes.size() + 1);
    std::sort(cuts.begin(), cuts.end());

    const Parsed whole = parse(bytes, {}, maxEventSize);
    const Parsed chunked = parse(bytes, cuts, maxEventSize);
    if (!(whole == chunked) || whole.exceeded > 1)
        __builtin_trap();
    for (const SseEvent &event : whole.events) {
        if (event.event.isEmpty() || event.data.size() > maxEventSize)
            __builtin_trap();
    }
    return 0;
}
