#include "host/processsetup.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tessaron;

TEST(PrepareWebEngineSandbox, OffOnlyForRoot_AndAChosenValueStays)
{
    const std::optional<QByteArray> saved = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        ? std::optional<QByteArray>(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"))
        : std::nullopt;
    const struct {
        const char *name;
        bool root;
        std::optional<QByteArray> before;
        std::optional<QByteArray> after;
    } cases[] = {
        {"root: the sandbox goes off", true, std::nullopt, QByteArray("1")},
        {"another user: untouched", false, std::nullopt, std::nullopt},
        {"root who chose: kept", true, QByteArray("0"), QByteArray("0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", *c.before);
        else
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        PrepareWebEngineSandbox(c.root);
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), *c.after);
        }
    }
    if (saved)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", *saved);
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

TEST(PrepareAllocator, LargeBlocksStayMappedOnTheirOwn_EvenAfterALargerOneWasFreed)
{
#if defined(__GLIBC__)
    PrepareAllocator();
    // glibc's own rule would now take blocks below 8 MB into the heap.
    void *large = std::malloc(8 * 1024 * 1024);
    ASSERT_NE(large, nullptr);
    static_cast<volatile char *>(large)[0] = 1; // used, so that no call is left out
    std::free(large);
    const int mappedBefore = mallinfo2().hblks;
    void *block = std::malloc(1024 * 1024);
    ASSERT_NE(block, nullptr);
    static_cast<volatile char *>(block)[0] = 1;
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
    std::free(block);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
#else
    GTEST_SKIP() << "only glibc's allocator is tuned";
#endif
}

#if defined(__GLIBC__)
namespace {

// The arenas glibc has made so far, as its own report lists them.
int allocatorArenas()
{
    char *text = nullptr;
    size_t size = 0;
    FILE *report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    const std::string info(text, size);
    std::free(text);
    int arenas = 0;
    for (auto at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++arenas;
    return arenas;
}

// A thread allocating a block too large for its own cache, yet below the
// size mapped on its own, takes it from an arena; the arenas made by then are counted after it ended.
int arenasAfterAThreadAllocates()
{
    std::thread([] {
        void *block = std::malloc(64 * 1024);
        std::memset(block, 1, 64);
        std::free(block);
    }).join();
    return allocatorArenas();
}

} // namespace

// In a process of its own, so that no earlier test's threads made arenas.
TEST(PrepareAllocator, ANewThreadAllocatesFromTheProcessArena)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PrepareAllocator();
            const int before = allocatorArenas();
            std::_Exit(arenasAfterAThreadAllocates() == before ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Without the limit the same thread gets an arena of its own.
    EXPECT_EXIT(
        {
            const int before = allocatorArenas();
            std::_Exit(arenasAfterAThreadAllocates() == before + 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
#endif
