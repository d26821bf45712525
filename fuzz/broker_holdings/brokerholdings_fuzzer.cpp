// Feeds arbitrary bytes to the broker holdings reply reader, which scans the
// reply's text itself: it reads, or refuses with its format error or the
// server's refusal, and whatever it reads the general JSON reader reads as
// the same holdings.
#include "features/broker_holdings/brokerholdingmodels.h"

#include <QJsonDocument>
#include <QStringDecoder>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaron;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<BrokerHoldingsResult> read;
    try {
        read = BrokerHoldingsResult::fromReplyText(bytes);
    } catch (const BrokerHoldingFormatError &) {
        return 0;
    } catch (const BrokerHoldingsException &) {
        return 0;
    }
    for (const SymbolBrokerHolding &holding : read->holdings)
        holding.toString();
    // The general reader takes only UTF-8; the text reader may take more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    if (utf8.hasError())
        return 0;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        std::abort();
    const QJsonObject reply = document.object();
    if (BrokerHoldingsResult::fromApiResponse(reply.value(QLatin1String("data")).toObject()) != *read)
        std::abort();
    return 0;
}
