#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "core/ui/appfonts.h"
#include "features/admin_holdings/holdinglist.h"
#include "listedstocks.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <string>
#include <utility>

// The staff editors' sheets on the phone. Goals: a sheet opens filled with
// the stored record within 100 ms (from the press to its first frame); a
// keystroke in one of its number fields redraws in one 16 ms frame. Each
// editor's page is drawn over a database held in memory, its sheet opened
// for a stored record and closed again, untimed, between two openings.
namespace {

using namespace tessaron;

QVariant at(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

std::shared_ptr<FakeFirestore> storedRecords(Clock &clock)
{
    auto db = std::make_shared<FakeFirestore>(clock);
    const QDateTime now = clock.now();
    db->putDocument(QStringLiteral("ipo_pipeline/hidcl"),
        {{"symbol", "HIDCL"}, {"company", "Hydroelectricity Investment and Development Company"}, {"sector", "Hydro"},
            {"units", 500000}, {"amount", 1250000.5}, {"issueManager", "Global IME Capital Limited"},
            {"issuePrice", 100}, {"priceMax", 120}, {"type", "rightShare"}, {"applicationDate", at(now.addDays(-9))},
            {"dateOfSebon", at(now.addDays(-40))}, {"openingDate", at(now.addDays(3))},
            {"closingDate", at(now.addDays(7))}, {"createdAt", at(now.addDays(-40))}});
    db->putDocument(QStringLiteral("promoter_unlocks/nabil"),
        {{"symbol", "NABIL"}, {"name", "Nabil Bank Limited"}, {"totalShare", 1234567}, {"lockedShare", 400000},
            {"type", "promoter"}, {"allotmentDate", at(now.addDays(-300))}, {"lockInEndDate", at(now.addDays(40))},
            {"createdAt", at(now.addDays(-300))}});
    db->putDocument(QStringLiteral("premium_content/weekly_trade_setup/items/upper"),
        {{"date", at(now.addDays(-1))}, {"stockSymbol", "UPPER"}, {"stockName", "Upper Tamakoshi Hydropower"},
            {"minorSupport", 250}, {"minorResistance", 270.5}, {"majorSupport", 240}, {"majorResistance", 300},
            {"riskRewardRatio", "1:2"}, {"tradeType", "swing"}, {"keyObservations", "Higher lows on rising volume"},
            {"isPublished", true}, {"publishedAt", at(now.addDays(-1))}, {"createdAt", at(now.addDays(-2))},
            {"createdBy", "staff"}});
    for (const StockModel &stock : bench::listedStocks())
        db->putDocument(QStringLiteral("stocks/") + stock.symbol, {{"symbol", stock.symbol}});
    return db;
}

// An editor's page and how its sheet opens: the page's function and its
// argument, the sheet's name, and the field typed into with the item (the
// field itself or a box around it) that holds it.
struct Editor {
    const char *qml;
    const char *open;
    QVariant record;
    const char *sheet;
    const char *fieldBox;
};

const Editor Ipo {"import Tessaron.AdminIpo\nAdminIpoPipelinePage { }", "openEntry", QStringLiteral("hidcl"),
    "ipoEntrySheet", "entryField_amount"};
const Editor LockIn {"import Tessaron.AdminLockIn\nAdminPromoterUnlockPage { }", "openSheet", QStringLiteral("nabil"),
    "lockInSheet", "totalSharesField"};
const Editor Holdings {
    "import Tessaron.AdminHoldings\nAdminHoldingInfoPage { }", "openSheet", 0, "holdingInfoSheet", "publicPercent"};
const Editor Research {"import Tessaron.AdminResearch\nAdminWeeklyTradeSetupPage { }", "openSheet",
    QStringLiteral("upper"), "researchEditorForm", "input_minorSupport"};

QQuickItem *textInputIn(QQuickItem *item)
{
    if (!item || item->inherits("QQuickTextInput"))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = textInputIn(child))
            return found;
    return nullptr;
}

class EditorPage {
public:
    explicit EditorPage(const Editor &editor) : m_editor(editor)
    {
        m_market.install(m_container);
        bench::OpenMarket::refuseApiCalls(m_container);
        m_container.overrideWithValue<Firestore>(firestoreProvider, storedRecords(m_clock));
        auto holdings = std::make_shared<HoldingList>();
        holdings->setStocks(bench::listedStocks());
        m_container.overrideWithValue<HoldingList>(holdingListProvider, holdings);
        const QByteArray qml = QByteArrayLiteral("import QtQuick\n") + editor.qml;
        m_frame.show(qml.constData(), "EditorPage.qml", QSize(412, 915));
        settle([] { return false; }, 30);
    }

    // The press that opens the sheet and the first frame it is drawn in; the
    // sheet or none.
    QQuickItem *open(bench::FrameTimes &times)
    {
        times.time([&] {
            QMetaObject::invokeMethod(m_frame.root(), m_editor.open, Q_ARG(QVariant, m_editor.record));
            m_frame.draw();
        });
        return sheet();
    }
    // Closed as its close button does, drawn until it is gone.
    void close()
    {
        if (QQuickItem *open = sheet())
            QMetaObject::invokeMethod(open->property("dialog").value<QObject *>(), "closeWith", Q_ARG(QVariant, {}));
        settle([&] { return sheet() == nullptr; }, 200);
    }
    // Its entrance drawn to the end; then the field to type into, focused.
    QQuickItem *settleOpen()
    {
        settle([] { return false; }, 30);
        QQuickItem *input = field();
        if (input) {
            input->forceActiveFocus();
            m_frame.draw();
        }
        return input;
    }
    QQuickItem *field() const { return textInputIn(m_frame.find(QString::fromLatin1(m_editor.fieldBox), sheet())); }
    void type(QQuickItem *input, QChar ch)
    {
        for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(kind, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_Backspace, Qt::NoModifier,
                ch == QChar(u'\b') ? QString() : QString(ch));
            QCoreApplication::sendEvent(input, &event);
        }
        m_frame.draw();
    }

private:
    QQuickItem *sheet() const
    {
        return m_frame.find(QString::fromLatin1(m_editor.sheet), m_frame.root()->window()->contentItem());
    }
    template <typename Done> void settle(Done done, int frames)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            QCoreApplication::processEvents();
            m_frame.draw();
        }
    }

    const Editor &m_editor;
    SystemClock m_clock;
    bench::OpenMarket m_market {bench::listedStocks()};
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
};

// Ten openings of the sheet for its stored record; then in it a number
// typed and erased, a frame a keystroke.
void BM_EditorSheet_OpensFilled_AndRedrawsAKeystroke(benchmark::State &state, const Editor &editor)
{
    EditorPage page(editor);
    bench::FrameTimes opening;
    bench::FrameTimes keystrokes;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            QQuickItem *opened = page.open(opening) ? page.field() : nullptr;
            if (!opened || opened->property("text").toString().isEmpty()) {
                state.SkipWithError("the sheet did not open filled");
                return;
            }
            QQuickItem *input = page.settleOpen();
            if (!input) {
                state.SkipWithError("the sheet lost its field");
                return;
            }
            const QString before = input->property("text").toString();
            for (QChar ch : QStringLiteral("5\b5\b")) {
                keystrokes.time([&] { page.type(input, ch); });
                if (ch == u'5' && input->property("text").toString() == before) {
                    state.SkipWithError("the keystroke did not reach the field");
                    return;
                }
            }
            page.close();
        }
    }
    opening.report(state, 100);
    state.counters["keystroke_slowest_frame_ms"] = keystrokes.slowest();
    state.counters["keystroke_frames_over_16ms"] = keystrokes.over(16);
    state.counters["keystroke_frames_over_8.3ms"] = keystrokes.over(bench::DisplayFrameMs);
}
const bool registered = [] {
    for (const auto &[name, editor] : {std::pair {"ipo", &Ipo}, std::pair {"lockIn", &LockIn},
             std::pair {"holdings", &Holdings}, std::pair {"weeklyTradeSetup", &Research}}) {
        benchmark::RegisterBenchmark((std::string("BM_EditorSheet_OpensFilled_AndRedrawsAKeystroke/") + name).c_str(),
            BM_EditorSheet_OpensFilled_AndRedrawsAKeystroke, *editor)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
