/*
 * Takes one lock-in record through creation, editing and deletion by an administrator while an
 * ordinary user, signed in at the same time, reads each state and is refused the writes it tries.
 * Each session has its own token, client, notifier and console, so neither sign-in displaces the
 * other. The user's notifier is refreshed and waited for after each admin write before its records
 * are checked.
 */
#include "core/time/markettime.h"
#include "features/admin_lockin/adminlockins.h"
#include "features/market_tools/promoterunlocknotifier.h"

#include "admineditortest.h"
#include "asynctesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The lock-in console of one signed-in account over the stand-in's documents.
class AdminLockInIntegrationTest : public test::AdminEditorTest {
protected:
    struct Session {
        Session(std::shared_ptr<RestFirestore> documents, Clock &clock)
            : firestore(std::move(documents)),
              repository(firestore),
              notifier(repository, clock),
              lockIns(notifier, clock)
        {
            // The session is handed out once the notifier's first load has ended, so callers can
            // look at its records straight away.
            test::waitOrFail([&] { return !notifier.loading(); }, 10s);
        }
        // Gives null when no record matches. The pointer refers to the notifier's records, so it
        // is looked up again after a refresh instead of being kept.
        const PromoterUnlockModel *bySymbol(const QString &symbol) const
        {
            for (const PromoterUnlockModel &record : notifier.records()) {
                if (record.symbol == symbol)
                    return &record;
            }
            return nullptr;
        }
        // Members are initialised in this order, each from those above it. Moving one up would
        // hand it an object that is not constructed yet.
        std::shared_ptr<RestFirestore> firestore;
        PromoterUnlockRepository repository;
        PromoterUnlockNotifier notifier;
        AdminLockIns lockIns;
    };

    // Hides the base class's signIn, which swaps the one shared token; here both accounts must
    // stay usable side by side.
    std::unique_ptr<Session> signIn(const char *email, const QString &password)
    {
        return std::make_unique<Session>(signedInFirestore(email, password), clock);
    }

    static QString day(const QDateTime &instant, int days) { return MarketTime::dayKey(instant.addDays(days)); }
};

} // namespace

TEST_F(AdminLockInIntegrationTest, AnAdminAddsEditsAndDeletes_AndUsersReadEachStep_WhileAUserIsRefused)
{
    const QDateTime now = clock.now();
    // The texts need normalising: "hdl" is later found as "HDL", and "1,250,000" is read back as
    // 1250000. The lock ends 20 days from now.
    const QVariantMap fields {{"symbol", "hdl"}, {"name", "Himalayan Distillery"}, {"type", "mutualFund"},
        {"totalShares", "1,250,000"}, {"lockedShares", "250000"}, {"allotmentDay", day(now, -300)},
        {"lockInEndDay", day(now, 20)}};

    auto user = signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    // The empty id asks for a new record, which is why the refusal speaks of creating one.
    const QVariantMap refused = test::waitFor(user->lockIns.saveTask(fields, QString()), 20s);
    EXPECT_FALSE(refused.value("ok").toBool());
    EXPECT_TRUE(refused.value("message").toString().startsWith("Error: Failed to create promoter unlock record: "))
        << refused.value("message").toString().toStdString();

    auto admin = signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    const QVariantMap added = test::waitFor(admin->lockIns.saveTask(fields, QString()), 20s);
    ASSERT_TRUE(added.value("ok").toBool()) << added.value("message").toString().toStdString();
    // Waits for the record as well as for loading to end, since the notifier could be idle before
    // the new record has reached its list.
    test::waitOrFail([&] { return !admin->notifier.loading() && admin->bySymbol("HDL"); }, 10s);
    const QString id = admin->bySymbol("HDL")->id;

    // The users' tracker: upcoming mutual funds, 20 days out.
    user->notifier.refresh();
    test::waitOrFail([&] { return !user->notifier.loading(); }, 10s);
    const PromoterUnlockModel *seen = user->bySymbol("HDL");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->totalShare, 1250000);
    EXPECT_EQ(seen->remainingDays(clock.now()), 20);
    bool listed = false;
    for (const QVariant &row : user->notifier.rowsOf(1, true))
        listed = listed || row.value<LockInRow>().symbol == QStringLiteral("HDL");
    EXPECT_TRUE(listed);

    // An edit that ends the lock today moves it to the unlocked list.
    QVariantMap edit = admin->lockIns.formOf(id);
    // The form starts from the stored record, so the edit differs from it just in the two values
    // inserted here. Zero days ahead is today, which must give 0 remaining days.
    edit.insert("lockInEndDay", day(clock.now(), 0));
    edit.insert("lockedShares", "300,000");
    ASSERT_TRUE(test::waitFor(admin->lockIns.saveTask(edit, id), 20s).value("ok").toBool());
    user->notifier.refresh();
    test::waitOrFail([&] { return !user->notifier.loading(); }, 10s);
    ASSERT_NE(user->bySymbol("HDL"), nullptr);
    EXPECT_EQ(user->bySymbol("HDL")->lockedShare, 300000);
    EXPECT_EQ(user->bySymbol("HDL")->remainingDays(clock.now()), 0);

    // The user tries before the administrator deletes, while the record still exists, so the
    // failure is not caused by a missing document.
    EXPECT_FALSE(test::waitFor(user->lockIns.removeTask(id), 20s).value("ok").toBool());
    ASSERT_TRUE(test::waitFor(admin->lockIns.removeTask(id), 20s).value("ok").toBool());
    user->notifier.refresh();
    test::waitOrFail([&] { return !user->notifier.loading(); }, 10s);
    EXPECT_EQ(user->bySymbol("HDL"), nullptr);
}
