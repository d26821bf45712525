// Feeds arbitrary bytes to the scanners' reply readers. The first byte picks
// the reader, the rest is the reply. The market scanner's and the broker
// holdings' own text readers must agree with the general JSON reader on
// whatever they accept; the others read the document and must not crash.
#include "features/broker_holdings/brokerholdingmodels.h"
#include "features/comparable_stock/comparablemodels.h"
#include "features/fundamental_scanner/fundamentalmodels.h"
#include "features/market_scanner/marketscannermodels.h"
#include "features/price_volume/pvamodels.h"
#include "features/scanner_kit/serverscan.h"
#include "features/seasonality/seasonalitymodels.h"
#include "features/smc/smcmodels.h"
#include "features/volume_scanner/volumemodels.h"
#include "market/models/replyrows.h"

#include <QJsonDocument>
#include <QStringDecoder>

#include <cstdlib>

namespace {

using namespace tessaron;

// Unlike assert, this still stops the run in a build with NDEBUG.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Gives nothing both for malformed JSON and for valid JSON whose root is not an object, so "{" and
// "[1]" look the same to the callers.
std::optional<QJsonObject> generalObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The error state is set by decoding, so the text is decoded and dropped. Stateless makes a
// sequence cut off at the end of the bytes an error instead of a wait for more.
bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    return !utf8.hasError();
}

// Agreement is checked both ways: neither reader may accept what the other refuses, and a reply
// both accept must give equal responses. TooManyRowsError is left to the entry point, which ends
// the input without a comparison.
void marketScan(const QByteArray &bytes)
{
    const std::optional<MarketScannerResponse> read = MarketScannerResponse::read(bytes);
    const std::optional<QJsonObject> object = generalObject(bytes);
    if (!read) {
        // Refused only what the general reader refuses too.
        check(!object);
        return;
    }
    check(object.has_value());
    const MarketScannerResponse expected = MarketScannerResponse::fromJson(*object);
    check(*read == expected);
    for (const MarketScannerRow &row : read->results) {
        row.symbol();
        row.ltp();
        row.distancePct();
        row.supportZone();
        row.resistanceZone();
    }
    read->total();
}

// A one-way check, unlike marketScan: when the text reader refuses, read stays empty and the
// general reader is not asked.
void brokerHoldings(const QByteArray &bytes)
{
    std::optional<BrokerHoldingsResult> read;
    try {
        read = BrokerHoldingsResult::fromReplyText(bytes);
    } catch (const BrokerHoldingFormatError &) {
    } catch (const BrokerHoldingsException &) {
    }
    // The general reader takes only UTF-8; the text reader may take more.
    if (!read || !isUtf8(bytes))
        return;
    const std::optional<QJsonObject> object = generalObject(bytes);
    check(object.has_value());
    // A "data" that is absent or not an object becomes an empty object here, so for such a reply
    // the text reader must match what fromApiResponse makes of {}.
    const BrokerHoldingsResult expected
        = BrokerHoldingsResult::fromApiResponse(object->value(QLatin1String("data")).toObject());
    check(*read == expected);
}

void document(unsigned char which, const QJsonObject &json)
{
    switch (which % 12) {
    case 0: MarketScannerDiscovery::fromJson(json); break;
    case 1: VolumeDiscovery::fromJson(json); break;
    case 2: VolumeScanResponse::fromJson(json); break;
    case 3: VolumeTrendResponse::fromJson(json); break;
    case 4: VolumeSeriesResponse::fromJson(json); break;
    case 5: VolumeSymbolSnapshot::fromJson(json); break;
    case 6:
        FundamentalDiscovery::fromJson(json);
        FundamentalScanResponse::fromJson(json);
        break;
    case 7:
        SmcDiscovery::fromJson(json);
        // The concept is an argument, not part of the JSON, so the same reply is read once for
        // each of them.
        for (int kind = 0; kind < smcConceptCount; ++kind)
            SmcResponse::fromJson(SmcConcept(kind), json);
        break;
    case 8:
        PvaDiscovery::fromJson(json);
        PvaResponse::fromJson(json);
        break;
    case 9:
        ComparableResult::fromJson(json);
        MoversResult::fromJson(json);
        break;
    case 10: SeasonalityCatalogue::fromJson(json); break;
    case 11:
        ScanDiscovery::fromJson(json);
        ScanAnswer::fromJson(json);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte is needed as the selector; without this check an empty input would read past
    // its end and size - 1 would wrap.
    if (size == 0)
        return 0;
    const unsigned char which = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        if (which % 4 == 0) {
            marketScan(bytes);
        } else if (which % 4 == 1) {
            brokerHoldings(bytes);
        } else if (const std::optional<QJsonObject> json = generalObject(bytes)) {
            // The remainder by 4 is already spent on reaching this branch, so the quotient picks
            // the case: byte 46 leaves 2 and gives 11, byte 50 leaves 2 and gives 12, which wraps
            // to case 0. Passing the byte itself would leave only cases 2, 3, 6, 7, 10 and 11
            // within reach.
            document(which / 4, *json);
        }
    } catch (const TooManyRowsError &) {
        // A list past the limit is refused whole.
    }
    return 0;
}
