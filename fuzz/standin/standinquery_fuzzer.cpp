// Feeds arbitrary bytes to the stand-in database's request readers; the
// first byte picks the reader, the rest is its JSON or text. A reader that
// refuses says why; an accepted query runs over a few documents and keeps
// its limit; a path or time written back reads the same.
#include "standin/firestore/fieldpath.h"
#include "standin/firestore/precisetime.h"
#include "standin/firestore/queryengine.h"
#include "standin/firestore/resourcepath.h"
#include "standin/firestore/structuredquery.h"
#include "standin/firestore/valuecodec.h"
#include "standin/firestore/writeparser.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace {

using namespace tessaron::standin;

// Both the query parser and the name parsers get this root, so a document name in the input has to
// match it.
const QString root = QStringLiteral("projects/p/databases/(default)/documents");

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The price is a number in the first document, absent in the second and a string in the third, so
// a filter or order on it meets mixed types and a missing field.
QList<StoredDocument> documents()
{
    QList<StoredDocument> stored;
    const QList<QJsonObject> plain {
        {{QStringLiteral("symbol"), QStringLiteral("NABIL")}, {QStringLiteral("units"), 10},
            {QStringLiteral("price"), 512.5}, {QStringLiteral("tags"), QJsonArray {QStringLiteral("bank")}}},
        {{QStringLiteral("symbol"), QStringLiteral("NICA")}, {QStringLiteral("units"), -3},
            {QStringLiteral("note"), QJsonValue::Null}},
        {{QStringLiteral("symbol"), QStringLiteral("HBL")}, {QStringLiteral("price"), QStringLiteral("200")},
            {QStringLiteral("nested"), QJsonObject {{QStringLiteral("a"), true}}}},
    };
    for (qsizetype i = 0; i < plain.size(); ++i) {
        StoredDocument document;
        // Gives h0 to h2 below users/u1, the parent that query() parses against.
        document.path = *ResourcePath::fromRelative(QStringLiteral("users/u1/holdings/h%1").arg(i), nullptr);
        document.fields = ValueCodec::fieldsFromPlain(plain.at(i));
        document.createTime = PreciseTime(1736000000 + i, 0);
        document.updateTime = document.createTime;
        stored.append(document);
    }
    return stored;
}

// The documents and the parent are built at the first call and kept const, so every input runs
// over the same data.
void query(const QJsonValue &json)
{
    static const QList<StoredDocument> stored = documents();
    static const ResourcePath parent = *ResourcePath::fromRelative(QStringLiteral("users/u1"), nullptr);
    QString error;
    const std::optional<StructuredQuery> parsed = StructuredQuery::parse(json, parent, root, &error);
    if (!parsed) {
        check(!error.isEmpty());
        return;
    }
    QList<StoredDocument> found = QueryEngine(root).run(*parsed, stored);
    check(found.size() <= stored.size());
    // A negative limit counts as zero here: with -1 an empty result passes, where a bare
    // comparison of 0 <= -1 would abort.
    if (parsed->limit)
        check(found.size() <= std::max(0, *parsed->limit));
    if (parsed->select)
        QueryEngine::project(found, *parsed->select);
}

void commit(const QJsonValue &json)
{
    QString error;
    const auto writes = WriteParser(root).parseCommit(json, &error);
    // Exactly one of the two must hold: writes with no error text, or an error text and no writes.
    // An accepted empty list passes.
    check(writes.has_value() != !error.isEmpty());
    if (writes)
        check(writes->size() <= WriteParser::maxWritesPerCommit);
}

void fields(const QJsonValue &json)
{
    QString error;
    if (const auto normal = ValueCodec::normaliseFields(json, &error)) {
        // The canonical form is canonical.
        QString again;
        // Compares optionals, so a refusal of the reader's own output fails as surely as a changed
        // value.
        check(ValueCodec::normaliseFields(*normal, &again) == normal);
        ValueCodec::storedFieldsSize(*normal);
    } else {
        check(!error.isEmpty());
    }
}

// The caller has already divided the byte by 4, which keeps this choice apart from its own: byte 7
// gives 7 % 4 = 3, so text, then 7 / 4 = 1, the resource name.
void text(unsigned char which, const QString &text)
{
    QString error;
    switch (which % 3) {
    case 0:
        if (const auto path = FieldPath::parse(text, &error))
            check(FieldPath::parse(path->toString(), &error) == path);
        else
            check(!error.isEmpty());
        break;
    case 1:
        // The root path is accepted without the round trip through its relative text.
        if (const auto path = ResourcePath::fromName(text, root, &error))
            check(path->isRoot() || ResourcePath::fromRelative(path->toString(), &error) == path);
        else
            check(!error.isEmpty());
        // Runs for refused names too; only its not crashing matters, as the result is dropped.
        ResourcePath::fromDocumentName(text, &error);
        break;
    case 2:
        // This parser gives no reason, so a refusal has nothing to check.
        if (const auto time = PreciseTime::parse(text))
            check(PreciseTime::parse(time->toString()) == time);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no reader to pick, and size - 1 below would wrap.
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const unsigned char which = data[0];
    if (which % 4 == 3) {
        text(which / 4, QString::fromUtf8(bytes));
        return 0;
    }
    QJsonParseError parseError;
    // The brackets let a bare value such as 5 through as an array's element. Of "1,2" only the 1
    // is used, and an empty rest gives an undefined value, which the readers must take as well.
    const QJsonValue json = QJsonDocument::fromJson("[" + bytes + "]", &parseError).array().at(0);
    if (parseError.error != QJsonParseError::NoError)
        return 0;
    switch (which % 4) {
    case 0: query(json); break;
    case 1: commit(json); break;
    case 2: fields(json); break;
    }
    return 0;
}
