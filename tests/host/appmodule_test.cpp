/*
 * Loads the built application module, resolves its entry point and, on Linux builds that ask for
 * it, looks in the module's dynamic section for packed relocations.
 */
#include <QLibrary>
#include <QtGlobal>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <elf.h>
#include <link.h>

#include <cstring>
#endif

namespace {

#ifdef Q_OS_LINUX
struct PackedRelocations {
    const char *path;
    bool found = false;
    bool packed = false;
};

// Called by dl_iterate_phdr for each loaded object: 0 goes on to the next one, 1 ends the walk at
// the first whose name contains the path.
int findPackedRelocations(dl_phdr_info *info, size_t, void *data)
{
    auto *search = static_cast<PackedRelocations *>(data);
    if (!info->dlpi_name || std::strstr(info->dlpi_name, search->path) == nullptr)
        return 0;
    search->found = true;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
            continue;
        // p_vaddr is relative to where the object was loaded, so the load address is added before
        // reading.
        const auto *entry = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry)
            search->packed = search->packed || entry->d_tag == DT_RELR;
    }
    return 1;
}
#endif

} // namespace

// The real module, as built: the loader takes it, and where the linker can
// pack its relative relocations it carries them packed.
TEST(ApplicationModule, LoadsAndCarriesItsRelocationsPacked)
{
    QLibrary module(QStringLiteral(TESSARON_APP_MODULE));
    ASSERT_TRUE(module.load()) << qPrintable(module.errorString());
    EXPECT_NE(module.resolve("tessaronAppMain"), nullptr);
#if defined(Q_OS_LINUX) && defined(TESSARON_APP_PACKS_RELOCATIONS)
    PackedRelocations search {TESSARON_APP_MODULE};
    dl_iterate_phdr(findPackedRelocations, &search);
    // Tells a module that was not listed apart from one listed without DT_RELR.
    ASSERT_TRUE(search.found);
    EXPECT_TRUE(search.packed);
#endif
}
