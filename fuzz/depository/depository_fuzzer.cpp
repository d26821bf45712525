// Feeds arbitrary JSON to the readers of the depository's rows and of what
// the device keeps for it. A history row never holds negative units and is
// dated on a Nepal midnight or at the moment it was read; a number read from
// its text reads the same again; a kept login, its index entry and the
// calculation settings read back the same from their own form.
#include "core/time/markettime.h"
#include "market/depository/meroshare.h"
#include "market/depository_import/depositoryrows.h"
#include "market/portfolio/calculationsettings.h"
#include "market/vault/credentials.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <typename Kept> void keptRoundTrip(const QJsonObject &json)
{
    if (const std::optional<Kept> read = Kept::fromJson(json))
        check(Kept::fromJson(read->toJson()) == read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    MeroShareWire::looksLikeWafBlock(text);
    const CalculationSettings settings = CalculationSettings::fromStoredText(text);
    check(CalculationSettings::fromStoredText(settings.toStoredText()) == settings);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return 0;
    const QJsonObject json = document.object();
    const QDateTime now(QDate(2025, 1, 5), QTime(6, 0, 7), QTimeZone::utc());
    const MeroShareTransactionRow row = MeroShareWire::transactionRowOf(json, now);
    check(!row.quantity.isNegative());
    check(row.transactionDate == now
        || (row.transactionDate.offsetFromUtc() == MarketTime::NepalOffsetSeconds
            && row.transactionDate.time() == QTime(0, 0)));
    row.kind();
    MeroShareWire::portfolioRowOf(json);
    keptRoundTrip<MeroShareCredential>(json);
    keptRoundTrip<CredentialIndexEntry>(json);
    for (const QJsonValue &value : json) {
        const Decimal number = MeroShareWire::toDecimal(value);
        check(MeroShareWire::toDecimal(number.toString()) == number);
        MeroShareWire::parseDate(value, now);
    }
    return 0;
}
