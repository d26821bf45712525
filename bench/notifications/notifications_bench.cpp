/*
 * Times the inbox's decoding and its link writing on generated notifications, with no network or
 * window involved. One generator supplies both benches: the first decodes its bytes in every
 * iteration, the second decodes them once beforehand and times just the link work on the finished
 * page.
 */
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationlinks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimeZone>

#include <benchmark/benchmark.h>

// The inbox's two hot paths: a page of 100 notifications decoded from the
// reply's bytes (goal: under 1 ms), and the links of 30 rows' titles and
// bodies found and written as rich text against 400 listed symbols (goal:
// under 2 ms).
namespace {

using namespace tessaron;

QByteArray pageBytes(int count)
{
    QJsonArray items;
    const QDateTime start(QDate(2026, 12, 19), QTime(6, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        // One type in three is "nepse_news", the rest "target_alert". The body carries two stock
        // symbols and the word rsi_filter, so the link search has several candidates in one text.
        items.append(QJsonObject {{"id", QStringLiteral("n%1").arg(i)},
            {"title", QStringLiteral("NABIL crossed its target of Rs %1").arg(1000 + i)},
            {"body", QStringLiteral("NABIL and NICA moved; see rsi_filter for the oversold list, day %1.").arg(i)},
            {"type", i % 3 ? "target_alert" : "nepse_news"},
            {"data", QJsonObject {{"symbol", "NABIL"}, {"docId", QStringLiteral("d%1").arg(i)}}},
            {"topic", QJsonValue::Null}, {"userId", "u1"}, {"readAt", QJsonValue::Null},
            {"createdAt", start.addSecs(-600 * i).toString(Qt::ISODateWithMs)}});
    }
    return QJsonDocument(QJsonObject {{"items", items}, {"nextCursor", "c2"}}).toJson(QJsonDocument::Compact);
}

void PageOf100_Decoded(benchmark::State &state)
{
    const QByteArray bytes = pageBytes(100);
    for (auto _ : state) {
        const NotificationPage page = NotificationPage::fromJson(QJsonDocument::fromJson(bytes).object());
        benchmark::DoNotOptimize(page.items.size());
    }
}
// Runs the bench five times and prints only the statistics over the runs, which makes a single
// disturbed run easier to recognise.
BENCHMARK(PageOf100_Decoded)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void LinksOf30Rows_Against400Symbols(benchmark::State &state)
{
    QSet<QString> listed;
    // S000 to S397 fill the set up to 400 with the two below. None of them occurs in the texts, so
    // they add to the size of the set without adding matches.
    for (int i = 0; i < 398; ++i)
        listed.insert(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')));
    listed.insert(QStringLiteral("NABIL"));
    listed.insert(QStringLiteral("NICA"));
    const NotificationPage page = NotificationPage::fromJson(QJsonDocument::fromJson(pageBytes(30)).object());
    for (auto _ : state) {
        qsizetype size = 0;
        for (const AppNotification &n : page.items) {
            // Each row costs three calls, 90 for the 30 rows. Their sizes and the has_value() of 0
            // or 1 are summed so that every result is used and the compiler can't drop the work.
            size += linkedNotificationHtml(n.title, n.data, listed, QStringLiteral("#009E72")).size();
            size += linkedNotificationHtml(n.body, n.data, listed, QStringLiteral("#009E72")).size();
            size += deskSheetLink(n, listed).has_value();
        }
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(LinksOf30Rows_Against400Symbols)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
