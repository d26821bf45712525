#include "core/base/afterthisturn.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

// Asked three times within one turn, the work runs once, after it; asked
// again from the next turn, it runs again; its owner gone, it does not run.
TEST(AfterThisTurn, RunsOnceAfterTheTurnAndNotForAnOwnerGone)
{
    auto owner = std::make_unique<QObject>();
    bool queued = false;
    int runs = 0;
    for (int i = 0; i < 3; ++i)
        runAfterThisTurn(owner.get(), queued, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(queued);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queued);

    runAfterThisTurn(owner.get(), queued, [&] { ++runs; });
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 2);

    bool ownerQueued = false;
    runAfterThisTurn(owner.get(), ownerQueued, [&] { ++runs; });
    owner.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 2);
}
