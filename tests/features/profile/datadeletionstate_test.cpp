/*
 * A request to delete the user's data is followed from the tick box to its outcome. The repository
 * is replaced by one whose calls stay open until the test answers or fails them by index, which
 * makes the submitting stage observable. Each test gets a fresh container and state.
 */
#include "asynctesting.h"
#include "features/auth/authexception.h"
#include "features/profile/profileproviders.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

class HeldDeletion : public AuthRepository {
public:
    QCoro::Task<> requestDataDeletion() override { return requests.call(); }
    test::HeldCalls<void> requests;
};

class DataDeletion : public ::testing::Test {
protected:
    DataDeletion()
    {
        // The members declared below are already built when this body runs. The override has to
        // come before the read, so that the state is created with the held repository.
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        state = container.read(dataDeletionStateProvider);
    }
    std::shared_ptr<HeldDeletion> auth = std::make_shared<HeldDeletion>();
    ProviderContainer container;
    std::shared_ptr<DataDeletionState> state;
};

TEST_F(DataDeletion, NothingIsSentUntilTheBoxIsTicked)
{
    EXPECT_FALSE(state->canSubmit());
    // Without the tick the task ends with false on its own, so waiting here cannot hang on a held
    // call.
    EXPECT_FALSE(test::waitFor(state->submitRequest()));
    EXPECT_EQ(auth->requests.count(), 0);
    state->setAcknowledged(true);
    EXPECT_TRUE(state->canSubmit());
    state->setAcknowledged(false);
    EXPECT_FALSE(state->canSubmit());
}

TEST_F(DataDeletion, FiledRequest_StaysSubmittingUntilTheSheetCloses)
{
    state->setAcknowledged(true);
    auto submit = state->submitRequest();
    EXPECT_TRUE(state->submitting());
    EXPECT_FALSE(state->canSubmit());
    state->setAcknowledged(false);
    EXPECT_TRUE(state->acknowledged()) << "the tick is locked while submitting";
    // A second submit during the first must not file another request, hence the count of 1.
    auto again = state->submitRequest();
    EXPECT_EQ(auth->requests.count(), 1);
    auth->requests.answer(0);
    EXPECT_TRUE(test::waitFor(std::move(submit)));
    EXPECT_TRUE(state->submitting());
}

TEST_F(DataDeletion, FailedRequest_ShowsItsSentence_AndTickingAgainClearsIt)
{
    state->setAcknowledged(true);
    auto signedOut = state->submitRequest();
    auth->requests.fail(0,
        AuthException(
            QStringLiteral("Please sign in again before deleting your account."), QStringLiteral("not-signed-in")));
    EXPECT_FALSE(test::waitFor(std::move(signedOut)));
    EXPECT_EQ(state->error(), QStringLiteral("Please sign in again before deleting your account."));
    EXPECT_TRUE(state->acknowledged());
    EXPECT_FALSE(state->submitting());

    // An AuthException shows its own text, while other errors get a general sentence, so "socket
    // closed" does not reach the user. Index 1 is the second held call.
    auto other = state->submitRequest();
    auth->requests.fail(1, std::runtime_error("socket closed"));
    EXPECT_FALSE(test::waitFor(std::move(other)));
    EXPECT_EQ(state->error(), QStringLiteral("Unable to submit request. Please try again."));

    state->setAcknowledged(false);
    state->setAcknowledged(true);
    EXPECT_EQ(state->error(), QString());
}

} // namespace
} // namespace tessaron
