#include "app/CodePages.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace sky {

#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_POPULATE_READ)

namespace {

int mapReadOnlySegments(dl_phdr_info* info, std::size_t, void* mappedAll) {
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || segment.p_memsz == 0) continue;
        const std::uintptr_t start = (info->dlpi_addr + segment.p_vaddr) & ~(page - 1);
        const std::uintptr_t end =
            (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) & ~(page - 1);
        // A kernel that does not know the advice refuses it; the pages are then mapped as used.
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ) != 0)
            *static_cast<bool*>(mappedAll) = false;
    }
    return 1;  // the program comes first; its libraries are left as they are
}

}  // namespace

bool mapProgramCode() {
    bool mappedAll = true;
    dl_iterate_phdr(mapReadOnlySegments, &mappedAll);
    return mappedAll;
}

#else

bool mapProgramCode() {
    return false;
}

#endif

}  // namespace sky
