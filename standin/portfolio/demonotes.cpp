/*
 * Makes a fixed set of trade notes for a demo user and writes them to the document store. The
 * notes take their stocks from the market built from the seed and count their dates back from the
 * given moment. Seeding turns each note into a document and commits it on its own, passing over
 * those already stored, so it can run again on a filled store.
 */
#include "standin/portfolio/demonotes.h"

#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#include "standin/market/marketuniverse.h"

namespace tessaron::standin {

namespace {

// Converting to UTC first makes the text independent of the caller's time zone: 15:00 at +05:45 is
// written as 09:15 with a Z at the end.
QString utcText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

DemoNote note(const char *id, const Security &stock, const char *title, const char *description, bool completed,
    const QDateTime &created, const QDateTime &updated)
{
    return {QLatin1String(id),
        {{QStringLiteral("id"), QLatin1String(id)}, {QStringLiteral("stockSymbol"), stock.symbol},
            {QStringLiteral("stockName"), stock.companyName}, {QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("description"), QString::fromUtf8(description)}, {QStringLiteral("isCompleted"), completed},
            {QStringLiteral("createdAt"), utcText(created)}, {QStringLiteral("updatedAt"), utcText(updated)}}};
}

} // namespace

QList<DemoNote> demoNotes(std::uint64_t seed, const QDateTime &now)
{
    const MarketUniverse universe(seed);
    const auto &stocks = universe.securities();
    // The index wraps at the list's size, so a fixed position works for a market of any size but
    // an empty one: in a list of 10, at(18) is element 8.
    const auto at = [&](std::size_t i) -> const Security & { return stocks.at(i % stocks.size()); };
    // The order is kept by hand through the last argument of each note: changed 40 minutes, 5
    // hours, 2 days and 3 days ago. A new note has to go in at its own place.
    return {note("demo-note-results", at(2), "Watch the quarterly results",
                "Profit grew three quarters in a row. If the next report holds the margin, add on the first dip "
                "below the 20-day average.",
                false, now.addDays(-9), now.addSecs(-40 * 60)),
        note("demo-note-bonus", at(7), "Bonus share book closure",
            "Book closure is expected next month. Decide before then whether to hold through it; the price "
            "usually eases after the adjustment.",
            false, now.addDays(-5), now.addSecs(-5 * 3600)),
        note("demo-note-exit", at(12), "Took profit at resistance",
            "Sold the whole lot at the old high. Keep watching <b>volume</b>: a close above it on heavy trading "
            "would be a reason to buy back.",
            true, now.addDays(-20), now.addDays(-2)),
        note("demo-note-ipo", at(18), "Check the right share ratio",
            "The board proposed a right share. Work out the adjusted price before buying more.", false, now.addDays(-3),
            now.addDays(-3))};
}

bool seedDemoNotes(DocumentStore &store, const QString &databaseRoot, const QString &uid, const QList<DemoNote> &notes)
{
    for (const DemoNote &demo : notes) {
        QString error;
        const auto resource = ResourcePath::fromRelative(QStringLiteral("users/%1/notes/%2").arg(uid, demo.id), &error);
        if (!resource)
            return false;
        // An existing document stays as it is, so changes made to a note survive the next seeding.
        if (store.document(*resource))
            continue;
        // Stored as the app stores them: the dates as timestamps.
        QJsonObject fields = ValueCodec::fieldsFromPlain(demo.json);
        // fieldsFromPlain sees the dates as ordinary text, so the same two keys are inserted again
        // to replace them with typed timestamps.
        for (const char *date : {"createdAt", "updatedAt"})
            fields.insert(QLatin1String(date), ValueCodec::timestamp(demo.json.value(QLatin1String(date)).toString()));
        WriteOp op;
        op.path = *resource;
        op.fields = fields;
        // Notes committed before a failure stay in the store; a later run skips them and goes on
        // with the missing ones.
        if (store.commit({op}, databaseRoot).error)
            return false;
    }
    return true;
}

} // namespace tessaron::standin
