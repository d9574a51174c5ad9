#include "tests/client/LoaderNotes.h"

#ifdef __SANITIZE_THREAD__

#include <algorithm>
#include <cstring>
#include <link.h>
#include <span>
#include <sys/mman.h>

namespace velmor::test {
namespace {

struct Place {
    char* begin{};
    std::size_t size{};
};

Place noted;

} // namespace

void noteLibrary(const char* library) {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* path) {
            if (std::strcmp(info->dlpi_name, static_cast<const char*>(path)) != 0) {
                return 0;
            }
            noted = {reinterpret_cast<char*>(info->dlpi_addr), 0};
            for (const auto& header : std::span{info->dlpi_phdr, info->dlpi_phnum}) {
                noted.size = std::max<std::size_t>(noted.size, header.p_vaddr + header.p_memsz);
            }
            return 1;
        },
        const_cast<char*>(library));
}

void forgetNotedLibrary() {
    // The sanitizer does see these, and forgets what it knew of the memory.
    void* const place =
        mmap(noted.begin, noted.size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (place != MAP_FAILED) {
        munmap(place, noted.size);
    }
}

} // namespace velmor::test

#else

namespace velmor::test {

void noteLibrary(const char* /*library*/) {}
void forgetNotedLibrary() {}

} // namespace velmor::test

#endif
