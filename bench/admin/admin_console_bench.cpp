/*
 * Times the admin console's users page and feedback queue by drawing QML offscreen over made-up
 * data. Each benchmark fills a GadgetList with rows, hands the QML root a bare pointer to it and
 * draws through an OffscreenFrame, while FrameTimes collects the milliseconds of the chosen draws
 * for the report. The list is declared before the frame, so it is destroyed after the QML that
 * points to it. The two feedback benchmarks share their rows and picture files and differ in
 * whether the thumbnails have had time to decode before the timed scroll.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/timestamp.h"
#include "core/state/gadgetlist.h"
#include "core/ui/appfonts.h"
#include "features/admin/adminfeedback.h"
#include "features/admin/adminusers.h"
#include "features/auth/usermodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

// The admin console's frames. Goals: a page of 20 user documents decoded
// into rows and drawn in one 16 ms frame; the feedback queue of 60 cards
// with screenshot thumbnails (decoded off the UI thread at thumbnail size)
// scrolled at most 16 ms a frame offscreen.
namespace {

using namespace tessaron;

QList<DocumentSnapshot> userDocuments(int page)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<DocumentSnapshot> documents;
    for (int i = 0; i < 20; ++i) {
        const QString uid = QStringLiteral("user-%1-%2").arg(page).arg(i);
        // Ages run on across pages, an hour a member, so the pages follow each other newest first:
        // member 5 of page 2 was created 2 * 20 + 5 = 45 hours ago.
        const QDateTime created = now.addSecs(-3600 * (page * 20 + i));
        // The page number in the uid keeps it distinct between pages as well as within one. Of the
        // 20 members 7 are unverified and 5 have a phone number, so a page mixes both kinds of
        // row; the null photo leaves no picture to load.
        documents.append(DocumentSnapshot(QStringLiteral("users/") + uid, true,
            {{QStringLiteral("uid"), uid}, {QStringLiteral("fullName"), QStringLiteral("Member %1 Shrestha").arg(i)},
                {QStringLiteral("email"), QStringLiteral("member%1.%2@example.com").arg(page).arg(i)},
                {QStringLiteral("photoUrl"), QVariant()}, {QStringLiteral("isEmailVerified"), i % 3 != 0},
                {QStringLiteral("phoneNumber"), i % 4 ? QVariant() : QVariant(QStringLiteral("+9779800000000"))},
                {QStringLiteral("createdAt"), QVariant::fromValue(Timestamp::fromDateTime(created))},
                {QStringLiteral("lastLoginAt"), QVariant::fromValue(Timestamp::fromDateTime(now))}}));
    }
    return documents;
}

// Each timed frame a page arrives in the empty list, as the first page of
// the users page does: its documents are read into rows, the list takes them
// and the window (a phone's, or the desktop's readable column) draws the rows
// it shows. Between two, the list is emptied and drawn, untimed.
void BM_UsersPage_DecodedAndDrawnInOneFrame(benchmark::State &state)
{
    // Argument 0 is the phone's window, 1 the desktop column.
    const QSize window = state.range(0) ? QSize(760, 900) : QSize(412, 915);
    GadgetList<AdminUserRow> rows {&AdminUserRow::uid};
    bench::OffscreenFrame frame;
    frame.show(R"(
        import QtQuick
        import Tessaron.Theme
        import Tessaron.Admin
        Rectangle {
            property var rows
            color: AppColors.background
            ListView {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8
                model: parent.rows
                delegate: AdminUserRowItem {
                    required property var modelData
                    width: ListView.view.width
                    user: modelData
                }
            }
        })",
        "UsersPage.qml", window, {{QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&rows))}});
    // Built before any timing, so that making the documents is not counted as decoding them.
    QList<QList<DocumentSnapshot>> pages;
    for (int page = 0; page < 8; ++page)
        pages.append(userDocuments(page));
    // Nested inside the frame's own time: a page's decoding is counted here and again as part of
    // its frame in `times`. The three warm pages are timed here too, but not in `times`.
    bench::FrameTimes decoding;
    auto show = [&](const QList<DocumentSnapshot> &documents) {
        QList<AdminUserRow> next;
        decoding.time([&] {
            next.reserve(documents.size());
            for (const DocumentSnapshot &document : documents)
                next.append(AdminUserRow::from(UserModel::fromFirestore(document)));
        });
        rows.setRows(std::move(next));
        frame.draw();
    };
    // Drawing the emptied list takes the old rows off the scene outside the timed frame, so the
    // next page is measured as an arrival and not as a replacement.
    auto empty = [&] {
        rows.clear();
        frame.draw();
    };
    for (int warm = 0; warm < 3; ++warm) {
        show(pages[warm]);
        empty();
    }
    bench::FrameTimes times;
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) {
            // Eight pages and eight frames an iteration: each iteration shows every page once, and
            // n carries on from 0 to 23 over the three.
            times.time([&] { show(pages[(n++) % pages.size()]); });
            empty();
        }
    }
    times.report(state);
    state.counters["decode_mean_ms"] = decoding.mean();
}
BENCHMARK(BM_UsersPage_DecodedAndDrawnInOneFrame)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// Phone-sized screenshots as users send them, one file each.
QStringList screenshots(const QString &folder, int count)
{
    QStringList urls;
    for (int i = 0; i < count; ++i) {
        QImage image(720, 1440, QImage::Format_RGB32);
        // Steps of 37 degrees give the pictures different hues, wrapping at 360: picture 10 gets
        // 370 % 360 = 10. The twelve bars below end at 80 + 11 * 110 + 80 = 1370, inside the 1440
        // px height.
        image.fill(QColor::fromHsv((i * 37) % 360, 60, 240));
        QPainter painter(&image);
        for (int r = 0; r < 12; ++r)
            painter.fillRect(QRect(40, 80 + r * 110, 640, 80), QColor::fromHsv((i * 37 + r * 20) % 360, 120, 200));
        // The painter has to let go of the image before it is saved.
        painter.end();
        const QString path = QDir(folder).filePath(QStringLiteral("shot-%1.jpg").arg(i));
        image.save(path, "JPEG", 80);
        urls << QUrl::fromLocalFile(path).toString();
    }
    return urls;
}

// Needs at least 60 urls, one for each row. The remainders of i vary the cards, and the message's
// length with them: row 5 is a closed feature request rated 1, sent by a shake, with its text
// repeated three times.
QList<AdminFeedbackRow> feedbackRows(const QStringList &shots)
{
    QList<AdminFeedbackRow> rows;
    static const char *const statuses[] {"open", "done", "closed"};
    static const char *const labels[] {"Open", "Done", "Closed"};
    for (int i = 0; i < 60; ++i) {
        AdminFeedbackRow row;
        row.id = QStringLiteral("f%1").arg(i);
        row.title = QStringLiteral("The chart froze when I switched to the weekly view, number %1").arg(i);
        row.status = QLatin1String(statuses[i % 3]);
        row.statusLabel = QLatin1String(labels[i % 3]);
        row.featureRequest = i % 2;
        row.typeLabel = row.featureRequest ? QStringLiteral("Feature Request") : QStringLiteral("Feedback");
        row.rating = 1 + i % 5;
        row.date = QStringLiteral("Mar %1, 2026").arg(1 + i % 28);
        row.message = QStringLiteral("After the market opened the candles stopped moving and the price stayed "
                                     "where it was until I went back and opened the stock again. ")
                          .repeated(1 + i % 3);
        row.sender = QStringLiteral("sender%1@example.com").arg(i);
        row.sourceLine = i % 4 ? QStringLiteral("Shake to report  ·  /stock-detail") : QString();
        row.fromShake = i % 4 != 0;
        row.hasScreenshot = true;
        row.screenshotUrl = shots.at(i);
        rows.append(row);
    }
    return rows;
}

// Waits a fixed time, without asking whether the pictures are ready: 40 ms makes 8 rounds of 5 ms.
// The events are processed in each round so that results from other threads can reach this one,
// and the closing draw shows what has arrived. Below 5 ms it only draws.
void waitForPictures(bench::OffscreenFrame &frame, int ms)
{
    for (int i = 0; i < ms / 5; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    frame.draw();
}

// Scrolled 60 px a frame from the top to the end and back, as a wheel does.
void BM_FeedbackQueue_SixtyCardsScrolled(benchmark::State &state)
{
    // Deletes its files when it goes out of scope, so it is declared first and outlives the list
    // and the frame that refer to them.
    QTemporaryDir folder;
    GadgetList<AdminFeedbackRow> rows {&AdminFeedbackRow::id};
    rows.setRows(feedbackRows(screenshots(folder.path(), 60)));
    bench::OffscreenFrame frame;
    frame.show(R"(
        import QtQuick
        import Tessaron.Theme
        import Tessaron.Admin
        Rectangle {
            property var rows
            color: AppColors.background
            ListView {
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12
                reuseItems: true
                model: parent.rows
                delegate: AdminFeedbackCard {
                    required property var modelData
                    width: ListView.view.width
                    feedback: modelData
                }
            }
        })",
        "FeedbackQueue.qml", QSize(412, 915),
        {{QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&rows))}});
    QQuickItem *list = frame.find(QStringLiteral("list"));
    const auto scrollPass
        = [&](const std::function<void()> &eachFrame) { bench::scrollDownAndBack(*list, 60, eachFrame); };
    // A first pass decodes every thumbnail (off this thread), as the first
    // look at the queue does; the timed passes draw from the decoded cache.
    scrollPass([&] { waitForPictures(frame, 40); });
    bench::FrameTimes times;
    // Only the draws go into `times`; the benchmark's own clock covers the whole pass, moving the
    // list included.
    for (auto _ : state)
        scrollPass([&] { times.time([&] { frame.draw(); }); });
    times.report(state);
    state.counters["cards"] = double(rows.size());
}
BENCHMARK(BM_FeedbackQueue_SixtyCardsScrolled)->Iterations(3)->Unit(benchmark::kMillisecond);

// The first look: each frame's thumbnails may still be decoding, and the
// frame never waits for them.
void BM_FeedbackQueue_FirstScroll_PicturesDecodingMeanwhile(benchmark::State &state)
{
    // Outside the loop, so the report covers the frames of all three runs.
    bench::FrameTimes times;
    for (auto _ : state) {
        // Writing 60 pictures and building the page would otherwise swamp the benchmark's own
        // clock.
        state.PauseTiming();
        QTemporaryDir folder;
        GadgetList<AdminFeedbackRow> rows {&AdminFeedbackRow::id};
        // Fresh files each run: nothing is in the picture cache yet.
        rows.setRows(feedbackRows(screenshots(folder.path(), 60)));
        bench::OffscreenFrame frame;
        frame.show(R"(
            import QtQuick
            import Tessaron.Theme
            import Tessaron.Admin
            Rectangle {
                property var rows
                color: AppColors.background
                ListView {
                    objectName: "list"
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12
                    reuseItems: true
                    model: parent.rows
                    delegate: AdminFeedbackCard { required property var modelData; width: ListView.view.width; feedback: modelData }
                }
            })",
            "FeedbackFirstScroll.qml", QSize(412, 915),
            {{QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&rows))}});
        QQuickItem *list = frame.find(QStringLiteral("list"));
        // The page's opening frame is not a scroll's.
        frame.draw();
        state.ResumeTiming();
        // Read after the opening draw, because a ListView estimates its content height from the
        // cards it has built. The estimate is taken once, so the number of steps is settled here:
        // an end of 1000 px gives 16 frames, at 60 to 960. Content that fits the window gives
        // none.
        const double end = list->property("contentHeight").toDouble() - list->height();
        for (double y = 60; y <= end; y += 60) {
            list->setProperty("contentY", y);
            // Lets pictures finished so far come in before the draw, untimed and without sleeping,
            // so those still decoding are simply missing from this frame.
            QCoreApplication::processEvents();
            // The draw is timed whether or not the variable is set; the variable only decides if a
            // frame over 16 ms is printed.
            if (const double ms = times.time([&] { frame.draw(); });
                qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES") && ms > 16)
                qInfo("first scroll at %.0f px: %.2f ms", y, ms);
        }
    }
    times.report(state);
}
BENCHMARK(BM_FeedbackQueue_FirstScroll_PicturesDecodingMeanwhile)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The font loader is passed as a function and not called here, since no Qt application exists
    // yet at this point.
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
