#include "features/trading_journal/journalnotifier.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

Decimal qmlAmount(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// One active plan with an entry, a target, a stop and a note in markup.
class CannedJournals : public TradingJournalRepository {
public:
    QCoro::Task<QList<TradingJournalModel>> getJournals() override
    {
        TradingJournalModel j;
        j.id = QStringLiteral("j1");
        j.stockSymbol = QStringLiteral("NABIL");
        j.stockName = QStringLiteral("<b>Nabil</b> Bank");
        j.status = JournalStatus::Active;
        BuyingEntry e;
        e.units = qmlAmount("10");
        e.price = qmlAmount("100");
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
        co_return QList<TradingJournalModel> {j};
    }
    // Status changes fail; deletions are stored (the list stays canned).
    QCoro::Task<TradingJournalModel> updateJournalStatus(QString, JournalStatus) override
    {
        throw JournalException(QStringLiteral("Failed to update journal status: the store is offline"));
        co_return TradingJournalModel();
    }
    QCoro::Task<> deleteJournal(QString) override { co_return; }
};

class QuietAlerts : public JournalAlertRepository {
public:
    QCoro::Task<bool> sync(TradingJournalModel, Decimal) override { co_return true; }
    QCoro::Task<bool> remove(QString) override { co_return true; }
};

const test::QmlTestOverride cannedJournals([](ProviderContainer &container) {
    container.overrideWithValue<TradingJournalRepository>(
        tradingJournalRepositoryProvider, std::make_shared<CannedJournals>());
    container.overrideWithValue<JournalAlertRepository>(
        journalAlertRepositoryProvider, std::make_shared<QuietAlerts>());
});

} // namespace
