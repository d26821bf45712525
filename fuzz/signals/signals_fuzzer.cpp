// Feeds arbitrary bytes to the tolerant readers (as text) and to the signal
// document (as JSON) and reads every view: nothing may crash, and the readers
// keep their promises (finite reals, valid dates, trimmed texts).
#include "market/models/replyrows.h"
#include "market/models/stocksignals.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The text is wrapped as a JSON string, so the number and date readers work from characters, such
// as "12.5", and not from a JSON number.
void readText(const QString &text)
{
    const QJsonValue value(text);
    const QString read = asString(value);
    check(read == read.trimmed());
    if (const auto number = asDouble(value))
        check(std::isfinite(*number));
    if (const auto date = asDate(value)) {
        check(date->isValid());
        // A lower bound only: ten characters, as in 2025-01-05, or more pass, nine abort.
        check(asApiDate(*date).size() >= 10);
    }
    asInt(value);
    if (const auto number = asDouble(value))
        formatNumber(*number);
}

// Results are dropped; the calls exercise each view on whatever the JSON yielded. Parts that may
// be absent are tested first, so an input reaches only the views of the parts it holds.
void readDocument(const QJsonObject &json)
{
    const StockSignals s = StockSignals::fromJson(json);
    s.hasAnything();
    s.isLiveNow();
    s.dowSignalCount();
    // The name bound in the condition lives through the body, whether the accessor hands out a
    // reference into s or a temporary.
    if (const auto &summary = s.technicalSummary()) {
        summary->components();
        summary->bullWeight();
        summary->bearCount();
        summary->score();
        if (const auto week = summary->weekPosition())
            week->percentOfRange();
    }
    if (const auto &live = s.live()) {
        live->fetchedAtLabel();
        if (const auto rsi = live->rsi())
            rsi->hasDivergence();
    }
    if (const auto &series = s.series())
        series->hasBollinger();
    if (const auto &volume = s.volume())
        volume->isSpike();
    if (const auto &sr = s.sr()) {
        for (const SrLevel &level : sr->levels())
            level.isAnchor();
    }
    if (const auto &pivot = s.pivot())
        pivot->level(QStringLiteral("pp"));
    if (const auto &fib = s.fibonacci()) {
        for (const FibLevel &level : fib->levels())
            level.price();
    }
    if (const auto &strong = s.strongTrend())
        strong->highRun();
    if (const auto &channel = s.channel())
        channel->isRising();
    for (const CandlestickHit &hit : s.candlestick()) {
        hit.shortDate();
        hit.patternLabel();
    }
    if (const auto &candle = s.lastCandle())
        candle->patterns();
    if (const auto &odds = s.candlePredict()) {
        odds->ciCrossesCoinFlip();
        if (const auto setup = odds->setup())
            setup->phrase();
    }
    if (const auto &brief = s.seasonality())
        brief->today();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Runs for every input, JSON or not; fromUtf8 replaces malformed sequences, so broken bytes
    // reach the text readers too.
    readText(QString::fromUtf8(bytes));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        try {
            readDocument(document.object());
        } catch (const TooManyRowsError &) {
            // A list past the limit is refused whole.
        }
    }
    // Malformed or empty input gives a null document, which is neither object nor array and skips
    // both branches.
    if (document.isArray()) {
        asStringList(QJsonValue(document.array()));
        asDoubleList(QJsonValue(document.array()));
    }
    return 0;
}
