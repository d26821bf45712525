// Feeds arbitrary bytes to the trading journal's document reader: a plan's
// fields as the document database sends them (typed values), its id given
// apart as the repository does. The reader either reads or refuses with
// JsonReadError; what it read, written and read again, reads the same; the
// figures every journal view shows are computed without a fault.
#include "core/firebase/firestore/firestoreanswerreader.h"
#include "core/firebase/firestoreexception.h"
#include "features/trading_journal/journalrecord.h"
#include "market/models/jsonreaderror.h"

#include <QTimeZone>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FirestoreValueCodec codec(QStringLiteral("projects/p/databases/(default)"));
    static const QDateTime now(QDate(2025, 1, 5), QTime(6, 0), QTimeZone::utc());
    QVariantMap fields;
    try {
        fields = FirestoreAnswerReader::readFields(
            codec, QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const FirestoreException &) {
        return 0;
    }
    fields.insert(QStringLiteral("id"), QStringLiteral("j1"));
    try {
        const TradingJournalModel read = TradingJournalModel::fromJson(fields, now);
        // Compared as records: a date written as text reads as the same
        // instant, whatever zone form the text gives it.
        const TradingJournalModel again = TradingJournalModel::fromJson(read.toJson(), now);
        check(TradingJournalModel::fromJson(again.toJson(), now) == again);
        read.toString();
        read.weightedAverageCost();
        read.hasAlerts();
        for (const BuyingEntry &entry : read.buyingEntries)
            entry.totalCost();
    } catch (const JsonReadError &) {
    }
    return 0;
}
