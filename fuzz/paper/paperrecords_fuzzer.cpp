// Feeds arbitrary bytes to the paper trading records' readers; the first byte
// picks the reader, the rest is a document's fields as the database sends
// them (typed values: timestamps, integers, doubles) or, for a settlement's
// JSON form, plain JSON. A reader either reads or refuses with JsonReadError,
// and what it read, stored and read again, stores the same.
#include "core/firebase/firestore/firestoreanswerreader.h"
#include "core/firebase/firestoreexception.h"
#include "market/models/jsonreaderror.h"
#include "market/paper/paperrecords.h"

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

const QString id = QStringLiteral("doc1");

// A document read, stored and read again stores the same.
template <typename Record> void documentRoundTrip(const QVariantMap &fields, const QDateTime &now)
{
    const Record read = Record::fromDocument(id, fields, now);
    const QVariantMap stored = read.toJson();
    check(Record::fromDocument(id, stored, now).toJson() == stored);
}

void readDocument(unsigned char which, const QVariantMap &fields, const QDateTime &now)
{
    switch (which % 6) {
    case 0: {
        const PendingSettlement read = PendingSettlement::fromDocument(id, fields, now);
        const QVariantMap stored = read.toDocument();
        const PendingSettlement again = PendingSettlement::fromDocument(id, stored, now);
        check(again.toDocument() == stored);
        read.toString();
        break;
    }
    case 1: documentRoundTrip<LeaderboardEntry>(fields, now); break;
    case 2: documentRoundTrip<PaperWatchlistItem>(fields, now); break;
    // The ledger's own records as the paper store reads them from the same
    // database.
    case 3: {
        QVariantMap withId = fields;
        withId.insert(QStringLiteral("id"), id);
        const Portfolio read = Portfolio::fromJson(withId, now);
        check(Portfolio::fromJson(read.toJson(), now).toJson() == read.toJson());
        break;
    }
    case 4: {
        const StockTransaction read = StockTransaction::fromDocument(id, fields, now);
        check(StockTransaction::fromJson(read.toJson(), now).toJson() == read.toJson());
        break;
    }
    case 5: {
        const PortfolioItem read = PortfolioItem::fromJson(fields);
        check(PortfolioItem::fromJson(read.toJson()).toJson() == read.toJson());
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const FirestoreValueCodec codec(QStringLiteral("projects/p/databases/(default)"));
    static const QDateTime now(QDate(2025, 1, 5), QTime(6, 0), QTimeZone::utc());
    const QByteArrayView body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        if (data[0] % 8 == 7) {
            // A settlement's JSON form: dates as text or milliseconds.
            const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray());
            if (!document.isObject())
                return 0;
            const PendingSettlement read = PendingSettlement::fromJson(document.object().toVariantMap(), now);
            check(PendingSettlement::fromJson(read.toJson(), now).toJson() == read.toJson());
            return 0;
        }
        QVariantMap fields;
        try {
            fields = FirestoreAnswerReader::readFields(codec, body);
        } catch (const FirestoreException &) {
            return 0;
        }
        readDocument(data[0], fields, now);
    } catch (const JsonReadError &) {
    }
    return 0;
}
