/*
 * Checks how a notifier that loads a value asynchronously treats its readers when loads overlap,
 * fail or outlive it. HeldCalls keeps each fetch open under its index, counted from 0 in starting
 * order, so a test decides when and in what order the fetches finish. Fetch 0 is the one started
 * by the constructor, and each refresh() adds the next.
 */
#include "market/repositories/resultnotifier.h"

#include "asynctesting.h"
#include "destroyedinplace.h"
#include "heldcalls.h"
#include "waitcatching.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// A fetched count whose fetches the test answers.
class CountNotifier final : public ResultNotifier<int> {
public:
    // Loading starts in this constructor's body, where the virtual fetch() already resolves to
    // this class and m_calls is bound. In a base constructor neither would hold.
    explicit CountNotifier(HeldCalls<int> &calls) : m_calls(calls) { reload(); }

    // No test answers -1, so it means that nothing has been shown.
    int shown = -1;

protected:
    QCoro::Task<int> fetch() override { return m_calls.call(); }
    void show(const int &value) override { shown = value; }

private:
    HeldCalls<int> &m_calls;
};

// Reads a result into `outcome` once it comes, without waiting for it here.
QCoro::Task<> readInto(QCoro::Task<int> result, std::optional<Outcome<int>> &outcome)
{
    // Filled locally and assigned in one go at the end, so `outcome` has a value only once the
    // result or the failure is in it. The caller must keep `outcome` alive until then, as it is
    // held by reference.
    Outcome<int> read;
    try {
        read.value = co_await std::move(result);
    } catch (...) {
        read.failure = std::current_exception();
    }
    outcome = read;
}

AppExceptionKind kindOf(const std::exception_ptr &failure)
{
    return AppException::fromError(failure).kind();
}

} // namespace

TEST(ResultNotifier, ReadersWaitingThroughARefresh_GetTheNewestValue)
{
    HeldCalls<int> calls;
    CountNotifier notifier(calls);
    std::optional<Outcome<int>> early;
    readInto(notifier.result(), early);
    notifier.refresh();

    // The refresh's fetch is answered before the constructor's. The reader began waiting on fetch
    // 0 but must get 7, and the late 3 must change neither the value nor what is shown.
    calls.answer(1, 7);
    calls.answer(0, 3); // superseded
    waitOrFail([&] { return early.has_value(); });
    EXPECT_EQ(early->value, 7);
    EXPECT_EQ(notifier.value(), 7);
    EXPECT_EQ(notifier.shown, 7);
    EXPECT_FALSE(notifier.loading());
}

TEST(ResultNotifier, AFailureIsRethrownToReaders_AndTheLastValueStays)
{
    HeldCalls<int> calls;
    CountNotifier notifier(calls);
    calls.answer(0, 5);
    notifier.refresh();
    calls.fail(1, AppException::ofKind(AppExceptionKind::server));

    const auto read = waitCatching(notifier.result());
    ASSERT_TRUE(read.failure);
    EXPECT_EQ(kindOf(read.failure), AppExceptionKind::server);
    // After the failed reload the error text and the old value stand side by side, while result()
    // rethrows instead of falling back to 5.
    EXPECT_EQ(notifier.error(), AppException::ofKind(AppExceptionKind::server).message());
    EXPECT_EQ(notifier.value(), 5);

    notifier.refresh();
    calls.answer(2, 6);
    EXPECT_EQ(waitCatching(notifier.result()).value, 6);
    EXPECT_TRUE(notifier.error().isEmpty());
}

TEST(ResultNotifier, GoneWhileLoading_ReadersAreToldNoValueComes)
{
    HeldCalls<int> calls;
    DestroyedInPlace<CountNotifier> gone(calls);
    std::optional<Outcome<int>> waiting;
    readInto(gone->result(), waiting);
    // Fetch 0 is still open here, so the waiting reader can only be released by the destruction
    // itself.
    gone.destroy();
    waitOrFail([&] { return waiting.has_value(); });
    ASSERT_TRUE(waiting->failure);
    EXPECT_EQ(kindOf(waiting->failure), AppExceptionKind::cancelled);

    // Answers the fetch after its notifier has gone, to show that the reply no longer reaches the
    // object's memory.
    calls.answer(0, 1);
    EXPECT_TRUE(gone.untouched()) << "the late reply wrote to the gone notifier";
}
