/*
 * Turns one REST request into work on the document store and a JSON reply. The entry point checks
 * project, token, database, path and body in that order, then picks one handler by verb, method
 * and kind of path. Writes of every sort become WriteOps and pass through applyWrites, which hands
 * the access rules to the store's commit as a callback. Queries pass through queryDocuments, which
 * asks the rules before touching the store, while single and batch reads look a document up first
 * and then ask. Failures travel as FirestoreError values and become responses through the answer
 * overloads.
 */
#include "standin/firestore/firestoreservice.h"

#include "core/base/clock.h"
#include "standin/firestore/queryengine.h"
#include "standin/firestore/valuecodec.h"
#include "standin/firestore/writeparser.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>

namespace tessaron::standin {

// Made once per handle call and passed by reference to the handlers. It refers to the request
// rather than copying it, so it must not outlive that request. The body stays an empty object for
// methods other than POST and PATCH.
struct FirestoreService::Context {
    const FirestoreRequest &request;
    QString root; // projects/{p}/databases/{d}/documents
    QJsonObject body;

    QStringList queryValues(const QString &name) const
    {
        // Values keep their request order, repeats included, and an absent name gives an empty
        // list. A name sent with an empty value still gives one entry, so the size tells "absent"
        // from "empty".
        QStringList values;
        for (const auto &[key, value] : request.query) {
            if (key == name)
                values.append(value);
        }
        return values;
    }
};

namespace {

// The status comes from the error itself, so handlers choose a kind of error and not an HTTP code.
FirestoreResponse answer(const FirestoreError &error)
{
    return {error.httpStatus(), QJsonDocument(error.toJson())};
}

// Fits replies whose top level is an object. The batch read and the queries reply with a list and
// build their 200 response themselves.
FirestoreResponse answer(const QJsonObject &body)
{
    return {200, QJsonDocument(body)};
}

// The database's automatic ids: 20 characters of letters and digits.
QString newDocumentId()
{
    static const QLatin1String alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString id;
    // The upper bound is exclusive, so the index stays within 0 to 61 for the 62 characters.
    // Nothing here looks for a clash with a stored id; createDocument's "must not exist"
    // precondition covers that.
    for (int i = 0; i < 20; ++i)
        id += QChar(alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))]);
    return id;
}

// Splits "verb" off a last segment "id:verb" when it names one of ours.
QString takeVerb(QByteArray *rawRest)
{
    // Works on the still encoded text, so a colon sent as %3A is never taken for a verb. In
    // "documents/users/u1:runQuery" the last slash is at 15 and the colon at 18, so the verb is
    // "runQuery" and "documents/users/u1" remains.
    const qsizetype slash = rawRest->lastIndexOf('/');
    const qsizetype colon = rawRest->lastIndexOf(':');
    // Covers a colon in an earlier segment and no colon at all. With neither character both
    // positions are -1, which also ends here.
    if (colon <= slash)
        return {};
    static const QSet<QString> Verbs {QStringLiteral("commit"), QStringLiteral("runQuery"),
        QStringLiteral("runAggregationQuery"), QStringLiteral("batchGet"), QStringLiteral("beginTransaction"),
        QStringLiteral("rollback")};
    const QString verb = QString::fromLatin1(rawRest->mid(colon + 1));
    // An unknown word after the colon is left in place as part of the id, so an id such as "a:b"
    // can still be addressed.
    if (!Verbs.contains(verb))
        return {};
    rawRest->truncate(colon);
    return verb;
}

// Transactions held by the server (an id from beginTransaction, reads and the
// commit bound to it) are not modelled. A client can still run one the way
// the web clients do: read with batchGet, then commit with each read
// version as a precondition and a verify for what it only read.
FirestoreError serverTransactionsUnsupported()
{
    return FirestoreError::unimplemented(
        QStringLiteral("Transactions held by the server are not supported here: read with batchGet, then commit "
                       "with the read versions as preconditions (verify what is only read)."));
}

// A read bound to a transaction or a past time would be answered with what
// it did not ask for.
std::optional<FirestoreError> unsupportedReadOption(const QJsonObject &body)
{
    // The presence of the key is enough: a null or empty value is refused too.
    if (body.contains(QLatin1String("transaction")) || body.contains(QLatin1String("newTransaction")))
        return serverTransactionsUnsupported();
    if (body.contains(QLatin1String("readTime")))
        return FirestoreError::unimplemented(QStringLiteral("Reads at a past time are not supported here."));
    return std::nullopt;
}

} // namespace

// The store and the clock are held by reference and must outlive the service.
FirestoreService::FirestoreService(DocumentStore &store, Clock &clock, QString projectId)
    : m_store(store), m_clock(clock), m_projectId(std::move(projectId))
{
}

// The order of the checks decides which error a request with several faults gets. The project
// comes first, so a request for another project is refused before its token, path or body is
// looked at.
FirestoreResponse FirestoreService::handle(const FirestoreRequest &request) const
{
    // Every project would otherwise reach the one store. Refused as the real service refuses a
    // project the caller has no access to: a 404 would read as a missing document.
    if (request.project != m_projectId)
        return answer(FirestoreError::permissionDenied(
            QStringLiteral("Permission denied on resource project %1.").arg(request.project)));
    // A token that failed verification is refused outright. Going on would treat its sender as
    // signed out, and public reads would then hide the failed sign-in.
    if (request.badToken)
        return answer(FirestoreError::unauthenticated());
    if (request.database != QLatin1String("(default)"))
        return answer(
            FirestoreError::notFound(QStringLiteral("The database %1 does not exist.").arg(request.database)));
    QString why;
    QByteArray rest = request.rawRest;
    // The verb has to come off before the split: "documents:commit" must leave exactly "documents"
    // as the first part for the check below.
    const QString verb = takeVerb(&rest);
    const QList<QByteArray> raw = rest.split('/');
    if (raw.first() != "documents")
        return answer(FirestoreError::notFound(QStringLiteral("Unknown resource.")));
    // Decoding comes after the split, so an encoded slash (%2F) stays inside its segment instead
    // of making a new one. "documents" alone leaves no segments, which is the root path that
    // commit and batchGet need.
    QStringList segments;
    for (qsizetype i = 1; i < raw.size(); ++i)
        segments.append(QUrl::fromPercentEncoding(raw[i]));
    const auto path = ResourcePath::fromSegments(segments, &why);
    if (!path)
        return answer(FirestoreError::invalidArgument(why));

    // This root is the prefix of every document name sent out, and names coming in are matched
    // against it. Both parts were checked above, so it names the one database served here.
    Context context {
        request, QStringLiteral("projects/%1/databases/%2/documents").arg(request.project, request.database), {}};
    if (request.method == QLatin1String("POST") || request.method == QLatin1String("PATCH")) {
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(request.body, &error);
        // A blank body counts as an empty object, since a create or patch may come without fields.
        // Valid JSON of another shape, such as a list, is refused just like broken JSON.
        if (!request.body.trimmed().isEmpty() && (error.error != QJsonParseError::NoError || !json.isObject()))
            return answer(FirestoreError::invalidArgument(QStringLiteral("the body is not a JSON object")));
        context.body = json.object();
    }

    const bool post = request.method == QLatin1String("POST");
    // A path with a verb is settled completely in this block and never falls through to the plain
    // document methods below.
    if (!verb.isEmpty()) {
        if (!post)
            return answer(FirestoreError::notFound(QStringLiteral("Unknown method.")));
        if (verb == QLatin1String("beginTransaction") || verb == QLatin1String("rollback"))
            return answer(serverTransactionsUnsupported());
        if (verb == QLatin1String("commit") || verb == QLatin1String("batchGet")) {
            // Both take full document names in the body, so a path in the address would have no
            // meaning for them.
            if (!path->isRoot())
                return answer(FirestoreError::notFound(QStringLiteral("Unknown method.")));
            return verb == QLatin1String("commit") ? commit(context) : batchGet(context);
        }
        // The root passes as a parent as well as a document, so top-level collections can be
        // queried.
        if (path->isCollection())
            return answer(FirestoreError::invalidArgument(QStringLiteral("a query's parent must be a document")));
        // Covers the two query verbs. commit and batchGet have returned by now and make their own
        // checks.
        if (const auto refused = unsupportedReadOption(context.body))
            return answer(*refused);
        return verb == QLatin1String("runQuery") ? runQuery(context, *path) : runAggregationQuery(context, *path);
    }
    // Documents take GET, PATCH and DELETE, and a collection takes POST to create a child. Other
    // pairs, such as GET on a collection, drop to the "Unknown method" answer at the end.
    if (path->isDocument()) {
        if (request.method == QLatin1String("GET"))
            return getDocument(context, *path);
        if (request.method == QLatin1String("PATCH"))
            return patchDocument(context, *path);
        if (request.method == QLatin1String("DELETE"))
            return deleteDocument(context, *path);
    } else if (path->isCollection() && post) {
        return createDocument(context, *path);
    }
    return answer(FirestoreError::notFound(QStringLiteral("Unknown method.")));
}

// The shared shape of a document in replies to reads, writes and queries. Stored paths are
// relative, so the root is put in front to give the full name that clients send back in batchGet
// and commit.
QJsonObject FirestoreService::documentJson(const Context &context, const StoredDocument &document) const
{
    QJsonObject json {{QStringLiteral("name"), context.root + QLatin1Char('/') + document.path.toString()},
        {QStringLiteral("createTime"), document.createTime.toString()},
        {QStringLiteral("updateTime"), document.updateTime.toString()}};
    // An empty document is sent without a "fields" key rather than with an empty object.
    if (!document.fields.isEmpty())
        json.insert(QStringLiteral("fields"), document.fields);
    return json;
}

FirestoreResponse FirestoreService::getDocument(const Context &context, const ResourcePath &path) const
{
    const auto document = m_store.document(path);
    // The rule is asked before the missing check, so a caller it refuses gets a permission error
    // and not a 404. A null pointer tells the rule that there is no stored document to look at.
    if (!FirestoreRules::canRead(context.request.caller, path, document ? &document->fields : nullptr))
        return answer(FirestoreError::permissionDenied());
    if (!document)
        return answer(FirestoreError::notFound(
            QStringLiteral("Document \"%1/%2\" not found.").arg(context.root, path.toString())));
    return answer(documentJson(context, *document));
}

// The one way from the handlers to the store's commit, so the rules are consulted in the same
// manner for single writes and for batches. The callback returns an error to refuse a write and
// nullopt to let it pass.
CommitOutcome FirestoreService::applyWrites(const Context &context, const QList<WriteOp> &writes) const
{
    const std::optional<Caller> &caller = context.request.caller;
    return m_store.commit(writes, context.root,
        [&caller](const WriteOp &op, const DocumentState &before,
            const DocumentState &after) -> std::optional<FirestoreError> {
            // A verify stands for a read the transaction made.
            if (op.kind == WriteOp::Kind::Verify) {
                if (!FirestoreRules::canRead(caller, op.path, before.exists ? &before.fields : nullptr))
                    return FirestoreError::permissionDenied();
                return std::nullopt;
            }
            // A write does not say whether it creates or updates; that follows from the state
            // before it. A patch of a missing document is therefore judged as a create, while a
            // delete is judged as a delete whether or not the document exists.
            const FirestoreRules::Write kind = op.kind == WriteOp::Kind::Delete
                ? FirestoreRules::Write::Delete
                : (before.exists ? FirestoreRules::Write::Update : FirestoreRules::Write::Create);
            if (!FirestoreRules::canWrite(caller, op.path, kind, after.fields))
                return FirestoreError::permissionDenied();
            return std::nullopt;
        });
}

FirestoreResponse FirestoreService::patchDocument(const Context &context, const ResourcePath &path) const
{
    WriteOp op;
    op.path = path;
    QString error;
    // The name in the body is optional. If given, it must be the full name of the addressed
    // document, so a body meant for another document cannot be written here.
    const QString name = context.body.value(QLatin1String("name")).toString();
    if (!name.isEmpty() && name != context.root + QLatin1Char('/') + path.toString())
        return answer(FirestoreError::invalidArgument(QStringLiteral("the document name does not match the address")));
    auto fields = ValueCodec::normaliseFields(context.body.value(QLatin1String("fields")), &error);
    if (!fields)
        return answer(FirestoreError::invalidArgument(error));
    op.fields = *fields;
    // The mask comes as a repeated query parameter, one field path each, and is turned into a JSON
    // list so that the parser used for batchGet masks can read it. hasMask is set only when at
    // least one path was given.
    const QStringList maskTexts = context.queryValues(QStringLiteral("updateMask.fieldPaths"));
    if (!maskTexts.isEmpty()) {
        auto mask = WriteParser::parseFieldPaths(QJsonArray::fromStringList(maskTexts), &error);
        if (!mask)
            return answer(FirestoreError::invalidArgument(error));
        op.hasMask = true;
        op.mask = *mask;
    }
    const QStringList exists = context.queryValues(QStringLiteral("currentDocument.exists"));
    const QStringList updateTime = context.queryValues(QStringLiteral("currentDocument.updateTime"));
    // Counts values, not names, so "exists" sent twice is refused just like "exists" together with
    // "updateTime".
    if (exists.size() + updateTime.size() > 1)
        return answer(
            FirestoreError::invalidArgument(QStringLiteral("currentDocument takes one of exists or updateTime")));
    if (!exists.isEmpty()) {
        if (exists.first() != QLatin1String("true") && exists.first() != QLatin1String("false"))
            return answer(
                FirestoreError::invalidArgument(QStringLiteral("currentDocument.exists must be true or false")));
        // For this kind the flag is the wanted state: true needs a stored document, false needs
        // none. The time is left empty because it belongs to the other kind.
        op.precondition = Precondition {Precondition::Kind::Exists, exists.first() == QLatin1String("true"), {}};
    } else if (!updateTime.isEmpty()) {
        const auto time = PreciseTime::parse(updateTime.first());
        if (!time)
            return answer(FirestoreError::invalidArgument(QStringLiteral("invalid currentDocument.updateTime")));
        op.precondition = Precondition {Precondition::Kind::UpdateTime, false, *time};
    }
    // Runs last because it looks at the finished op, with its fields and mask in place.
    if (!WriteParser::checkFieldNames(op, &error))
        return answer(FirestoreError::invalidArgument(error));
    const CommitOutcome outcome = applyWrites(context, {op});
    if (outcome.error)
        return answer(*outcome.error);
    // Read back instead of answered from the op: with a mask the op may hold just part of the
    // document, and the create time of an existing document is known only to the store.
    const auto stored = m_store.document(path);
    return stored ? answer(documentJson(context, *stored))
                  : answer(FirestoreError::internal(QStringLiteral("lost write")));
}

FirestoreResponse FirestoreService::deleteDocument(const Context &context, const ResourcePath &path) const
{
    WriteOp op;
    op.kind = WriteOp::Kind::Delete;
    op.path = path;
    const QStringList exists = context.queryValues(QStringLiteral("currentDocument.exists"));
    if (!exists.isEmpty()) {
        if (exists.first() != QLatin1String("true") && exists.first() != QLatin1String("false"))
            return answer(
                FirestoreError::invalidArgument(QStringLiteral("currentDocument.exists must be true or false")));
        // With exists=true, deleting a missing document becomes an error; without the parameter
        // the op carries no condition set here.
        op.precondition = Precondition {Precondition::Kind::Exists, exists.first() == QLatin1String("true"), {}};
    }
    const CommitOutcome outcome = applyWrites(context, {op});
    // A successful delete answers 200 with an empty object.
    return outcome.error ? answer(*outcome.error) : answer(QJsonObject());
}

FirestoreResponse FirestoreService::createDocument(const Context &context, const ResourcePath &collection) const
{
    QString error;
    const QStringList given = context.queryValues(QStringLiteral("documentId"));
    // An absent and an empty documentId both ask for an automatic id.
    const QString id = given.isEmpty() || given.first().isEmpty() ? newDocumentId() : given.first();
    // The id is checked as a path of one segment, before it is joined to the collection. Generated
    // ids go through the same check.
    if (!ResourcePath::fromSegments({id}, &error))
        return answer(FirestoreError::invalidArgument(QStringLiteral("invalid documentId: %1").arg(error)));
    auto fields = ValueCodec::normaliseFields(context.body.value(QLatin1String("fields")), &error);
    if (!fields)
        return answer(FirestoreError::invalidArgument(error));
    WriteOp op;
    op.path = collection.child(id);
    op.fields = *fields;
    // Makes this a create and nothing else: if the id is already taken, the commit fails instead
    // of overwriting the stored document.
    op.precondition = Precondition {Precondition::Kind::Exists, false, {}};
    if (!WriteParser::checkFieldNames(op, &error))
        return answer(FirestoreError::invalidArgument(error));
    const CommitOutcome outcome = applyWrites(context, {op});
    if (outcome.error)
        return answer(*outcome.error);
    // No read back is needed. The document is new, so the op holds all its fields, and its create
    // and update times are both the commit time.
    return answer(documentJson(context, StoredDocument {op.path, op.fields, outcome.commitTime, outcome.commitTime}));
}

// Works in passes: parse the mask and all names, read and check all documents, then build the
// reply. One bad name or one refused document thus ends the request with a single error and no
// partial result.
FirestoreResponse FirestoreService::batchGet(const Context &context) const
{
    const QJsonObject &body = context.body;
    if (const auto refused = unsupportedReadOption(body))
        return answer(*refused);
    const QJsonValue names = body.value(QLatin1String("documents"));
    if (!names.isArray())
        return answer(FirestoreError::invalidArgument(QStringLiteral("documents must be a list of document names")));
    QString error;
    std::optional<QList<FieldPath>> mask;
    if (body.contains(QLatin1String("mask"))) {
        mask = WriteParser::parseFieldPaths(
            body.value(QLatin1String("mask")).toObject().value(QLatin1String("fieldPaths")), &error);
        if (!mask)
            return answer(FirestoreError::invalidArgument(error));
    }
    QList<ResourcePath> paths;
    for (const QJsonValue &name : names.toArray()) {
        const auto path = ResourcePath::fromName(name.toString(), context.root, &error);
        // A name that parses but leads to a collection is refused too. The parser gives no reason
        // in that case, so the text after the quoted name is added only when parsing failed.
        if (!name.isString() || !path || !path->isDocument())
            return answer(FirestoreError::invalidArgument(
                QStringLiteral("\"%1\" is not a document of this database%2")
                    .arg(name.toString(), path ? QString() : QStringLiteral(": ") + error)));
        paths.append(*path);
    }
    // Rules are not filters: one document the caller may not read refuses the whole read.
    QList<std::optional<StoredDocument>> documents;
    for (const ResourcePath &path : paths) {
        // A missing document is kept as an empty entry, so documents[i] still belongs to paths[i]
        // below. Names are not made unique: one asked for twice is answered twice.
        documents.append(m_store.document(path));
        if (!FirestoreRules::canRead(
                context.request.caller, path, documents.last() ? &documents.last()->fields : nullptr))
            return answer(FirestoreError::permissionDenied());
    }
    // Taken once, after the reads, so all entries carry the same time.
    const QString readTime = PreciseTime::fromDateTime(m_clock.now()).toString();
    QJsonArray results;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!documents[i]) {
            results.append(
                QJsonObject {{QStringLiteral("missing"), context.root + QLatin1Char('/') + paths[i].toString()},
                    {QStringLiteral("readTime"), readTime}});
            continue;
        }
        // QueryEngine::project works in place on a list, hence the list of one. The mask is
        // applied after the rules have seen the full document, so it cannot hide a field that a
        // rule depends on.
        QList<StoredDocument> one {*documents[i]};
        if (mask)
            QueryEngine::project(one, *mask);
        results.append(QJsonObject {
            {QStringLiteral("found"), documentJson(context, one.first())}, {QStringLiteral("readTime"), readTime}});
    }
    return {200, QJsonDocument(results)};
}

FirestoreResponse FirestoreService::commit(const Context &context) const
{
    // Checked before the writes are parsed, so a client using server transactions is told so even
    // if its writes are also faulty.
    if (context.body.contains(QLatin1String("transaction")))
        return answer(serverTransactionsUnsupported());
    QString error;
    const auto writes = WriteParser(context.root).parseCommit(context.body, &error);
    if (!writes)
        return answer(FirestoreError::invalidArgument(error));
    const CommitOutcome outcome = applyWrites(context, *writes);
    if (outcome.error)
        return answer(*outcome.error);
    QJsonArray results;
    // Every result gets an entry, even an empty object, because clients match results to their
    // writes by position.
    for (const WriteResult &result : outcome.results) {
        QJsonObject json;
        if (result.updateTime)
            json.insert(QStringLiteral("updateTime"), result.updateTime->toString());
        if (!result.transformResults.isEmpty())
            json.insert(QStringLiteral("transformResults"), result.transformResults);
        results.append(json);
    }
    return answer(QJsonObject {
        {QStringLiteral("writeResults"), results}, {QStringLiteral("commitTime"), outcome.commitTime.toString()}});
}

// Returns nullopt on success, with the documents in "out". On refusal it returns the finished
// response and leaves "out" untouched.
std::optional<FirestoreResponse> FirestoreService::queryDocuments(
    const Context &context, const StructuredQuery &query, QList<StoredDocument> *out) const
{
    const std::optional<Caller> &caller = context.request.caller;
    // Rules are not filters: the query is judged by what it could return, before
    // any document is read, so the answer never tells what others have stored.
    const auto decision = FirestoreRules::canList(
        caller, query.parent, query.collectionId, query.allDescendants, query.where ? &*query.where : nullptr);
    // Everything but Allow is a refusal, so no decision can let a query through by being
    // overlooked here.
    if (decision != FirestoreRules::Decision::Allow)
        return answer(FirestoreError::permissionDenied());
    QList<StoredDocument> found
        = QueryEngine(context.root)
              .run(query, m_store.collection(query.parent, query.collectionId, query.allDescendants));
    // Projection follows the run, because filters and ordering may use fields that the selection
    // drops.
    if (query.select)
        QueryEngine::project(found, *query.select);
    *out = found;
    return std::nullopt;
}

FirestoreResponse FirestoreService::runQuery(const Context &context, const ResourcePath &parent) const
{
    QString error;
    const auto query
        = StructuredQuery::parse(context.body.value(QLatin1String("structuredQuery")), parent, context.root, &error);
    if (!query)
        return answer(FirestoreError::invalidArgument(error));
    QList<StoredDocument> documents;
    if (auto refused = queryDocuments(context, *query, &documents))
        return *refused;
    const QString readTime = PreciseTime::fromDateTime(m_clock.now()).toString();
    QJsonArray results;
    for (const StoredDocument &document : documents)
        results.append(QJsonObject {
            {QStringLiteral("document"), documentJson(context, document)}, {QStringLiteral("readTime"), readTime}});
    // A query without matches still answers one entry with just the read time, so the client
    // learns when the empty result held.
    if (results.isEmpty())
        results.append(QJsonObject {{QStringLiteral("readTime"), readTime}});
    return {200, QJsonDocument(results)};
}

// Checks the query and every aggregation before any document is read, then runs the query once and
// computes all aggregates from that one list, so they agree with each other.
FirestoreResponse FirestoreService::runAggregationQuery(const Context &context, const ResourcePath &parent) const
{
    const QJsonObject aggregation = context.body.value(QLatin1String("structuredAggregationQuery")).toObject();
    QString error;
    const auto query
        = StructuredQuery::parse(aggregation.value(QLatin1String("structuredQuery")), parent, context.root, &error);
    if (!query)
        return answer(FirestoreError::invalidArgument(error));
    const QJsonArray aggregations = aggregation.value(QLatin1String("aggregations")).toArray();
    if (aggregations.isEmpty())
        return answer(FirestoreError::invalidArgument(QStringLiteral("at least one aggregation is required")));
    // The database takes at most five aggregations in one query.
    if (aggregations.size() > 5)
        return answer(FirestoreError::invalidArgument(QStringLiteral("a query takes at most 5 aggregations")));
    struct Aggregate {
        enum class Kind { Count, Sum, Average } kind;
        QString alias;
        qint64 upTo = 0; // counts only; 0 for none
        FieldPath field;
    };
    QList<Aggregate> wanted;
    QSet<QString> aliases;
    for (qsizetype i = 0; i < aggregations.size(); ++i) {
        const QJsonObject item = aggregations[i].toObject();
        Aggregate aggregate {Aggregate::Kind::Count, {}, 0, {}};
        // Without an alias the name comes from the position, counted from one: the first item
        // becomes "field_1". An explicit "field_2" on the first item therefore clashes with an
        // unnamed second one and is refused.
        aggregate.alias = item.value(QLatin1String("alias")).toString(QStringLiteral("field_%1").arg(i + 1));
        if (aggregate.alias.isEmpty() || aliases.contains(aggregate.alias))
            return answer(FirestoreError::invalidArgument(QStringLiteral("aggregation aliases must be unique")));
        aliases.insert(aggregate.alias);
        const bool isSum = item.value(QLatin1String("sum")).isObject();
        const bool isAverage = item.value(QLatin1String("avg")).isObject();
        // The kind is told by which key holds an object. If an item has several, count wins over
        // sum, and sum over avg.
        if (item.value(QLatin1String("count")).isObject()) {
            const QJsonValue upTo = item.value(QLatin1String("count")).toObject().value(QLatin1String("upTo"));
            if (!upTo.isUndefined()) {
                // 64-bit integers may arrive as JSON strings, so "5" and 5 are both taken. Text
                // that is not a number and fractions such as 2.5 convert to 0 and are refused by
                // the next check, which also keeps 0 free to mean "no limit".
                aggregate.upTo = upTo.isString() ? upTo.toString().toLongLong() : upTo.toInteger();
                if (aggregate.upTo < 1)
                    return answer(FirestoreError::invalidArgument(QStringLiteral("count.upTo must be at least 1")));
            }
        } else if (isSum || isAverage) {
            aggregate.kind = isSum ? Aggregate::Kind::Sum : Aggregate::Kind::Average;
            const QJsonValue ref = item.value(isSum ? QLatin1String("sum") : QLatin1String("avg"))
                                       .toObject()
                                       .value(QLatin1String("field"));
            auto field = FieldPath::parse(ref.toObject().value(QLatin1String("fieldPath")).toString(), &error);
            if (!field)
                return answer(FirestoreError::invalidArgument(error));
            aggregate.field = *field;
        } else {
            return answer(FirestoreError::invalidArgument(QStringLiteral("an aggregation needs count, sum or avg")));
        }
        wanted.append(aggregate);
    }
    QList<StoredDocument> documents;
    if (auto refused = queryDocuments(context, *query, &documents))
        return *refused;
    QJsonObject fields;
    for (const Aggregate &aggregate : wanted) {
        switch (aggregate.kind) {
        case Aggregate::Kind::Count: {
            qint64 count = documents.size();
            // The limit caps the number reported, not the documents read: 7 matches with upTo 5
            // give 5, and 3 matches give 3.
            if (aggregate.upTo > 0)
                count = std::min(count, aggregate.upTo);
            fields.insert(aggregate.alias, ValueCodec::integer(count));
            break;
        }
        case Aggregate::Kind::Sum: fields.insert(aggregate.alias, QueryEngine::sum(documents, aggregate.field)); break;
        case Aggregate::Kind::Average:
            fields.insert(aggregate.alias, QueryEngine::average(documents, aggregate.field));
            break;
        }
    }
    const QJsonObject result {{QStringLiteral("result"), QJsonObject {{QStringLiteral("aggregateFields"), fields}}},
        {QStringLiteral("readTime"), PreciseTime::fromDateTime(m_clock.now()).toString()}};
    // The reply is a list with one entry, in the same outer form as runQuery's.
    return {200, QJsonDocument(QJsonArray {result})};
}

} // namespace tessaron::standin
