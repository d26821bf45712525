/*
 * Replaces the journal store and the alert service with canned ones for the QML page test and
 * gives that test a singleton to steer them. The test sets flags on JournalsFixture, the next load
 * reads them, and a successful alert sync leads back to setAlertsPending, which clears the pending
 * flag in the same object. That one shared instance is what connects the QML side to both
 * repositories.
 */
#include "features/trading_journal/journalnotifier.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace {

using namespace tessaron;

// What the page's retry test changes and reads:
//   JournalsFixture.pending = true   the canned plan's server alerts are pending
//   JournalsFixture.failing = true   loads fail (the notifier keeps its last list)
//   JournalsFixture.syncs            alert requests sent so far
class JournalsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pending MEMBER pending)
    Q_PROPERTY(bool failing MEMBER failing)
    Q_PROPERTY(int syncs MEMBER syncs)
public:
    // A function-local static is built on first use and lives until the process ends, so the
    // repositories and the QML engine can refer to it without owning it.
    static JournalsFixture &instance()
    {
        static JournalsFixture fixture;
        return fixture;
    }
    // Values stay as they were set until something changes them, so a test that alters them
    // affects later ones. The properties have no NOTIFY signal, so QML has to read them again and
    // cannot rely on bindings.
    bool pending = false;
    bool failing = false;
    int syncs = 0;
};

Decimal qmlAmount(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// One active plan with an entry, a target, a stop and a note in markup.
class CannedJournals : public TradingJournalRepository {
public:
    QCoro::Task<QList<TradingJournalModel>> getJournals() override
    {
        if (JournalsFixture::instance().failing)
            throw JournalException(QStringLiteral("Failed to fetch journals: the store is offline"));
        // Built anew for each load, so a changed pending flag shows after the next one.
        TradingJournalModel j;
        j.id = QStringLiteral("j1");
        j.stockSymbol = QStringLiteral("NABIL");
        // The markup in the name and in the note below lets the page test see how such text is
        // displayed.
        j.stockName = QStringLiteral("<b>Nabil</b> Bank");
        j.status = JournalStatus::Active;
        BuyingEntry e;
        e.units = qmlAmount("10");
        e.price = qmlAmount("100");
        // The buy charges of 10 x 100 = 1,000.
        e.buyFee = qmlAmount("35.15");
        e.note = QStringLiteral("<i>bounce</i>");
        e.alert = true;
        j.buyingEntries = {e};
        SellingTarget t;
        t.units = qmlAmount("10");
        t.price = qmlAmount("130");
        j.sellingTargets = {t};
        j.stopLoss = qmlAmount("95");
        j.stopLossAlert = true;
        j.createdAt = j.updatedAt = QDateTime(QDate(2026, 3, 5), QTime(8, 45), Qt::UTC);
        j.alertsPending = JournalsFixture::instance().pending;
        co_return QList<TradingJournalModel> {j};
    }
    QCoro::Task<> setAlertsPending(QString, bool pending) override
    {
        JournalsFixture::instance().pending = pending;
        co_return;
    }
    // Status changes fail; deletions are stored (the list stays canned).
    QCoro::Task<TradingJournalModel> updateJournalStatus(QString, JournalStatus) override
    {
        throw JournalException(QStringLiteral("Failed to update journal status: the store is offline"));
        // Makes the function a coroutine, so the exception arrives through the task and not from
        // the call.
        co_return TradingJournalModel();
    }
    QCoro::Task<> deleteJournal(QString) override { co_return; }
};

class QuietAlerts : public JournalAlertRepository {
public:
    QCoro::Task<bool> sync(TradingJournalModel, Decimal) override
    {
        ++JournalsFixture::instance().syncs;
        // Reports success at once, so a retry can go on to clear the pending flag.
        co_return true;
    }
    QCoro::Task<bool> remove(QString) override { co_return true; }
};

const test::QmlTestOverride cannedJournals([](ProviderContainer &container) {
    container.overrideWithValue<TradingJournalRepository>(
        tradingJournalRepositoryProvider, std::make_shared<CannedJournals>());
    container.overrideWithValue<JournalAlertRepository>(
        journalAlertRepositoryProvider, std::make_shared<QuietAlerts>());
    // The static makes the registration happen once, even if this callback runs for several
    // containers.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.TradingJournalTesting", 1, 0, "JournalsFixture", &JournalsFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

#include "tradingjournal_qmltest.moc"
