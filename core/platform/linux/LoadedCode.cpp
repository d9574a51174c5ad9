#include "core/platform/LoadedCode.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmor {
namespace {

/// An open file, closed at the end.
class File {
public:
    explicit File(const char* path) : descriptor_{open(path, O_RDONLY | O_CLOEXEC)} {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }

    [[nodiscard]] bool read(void* out, std::size_t size, std::uint64_t offset) const {
        return descriptor_ >= 0 &&
               pread(descriptor_, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }

private:
    int descriptor_;
};

/// What the loader says of the main program: how far it was moved, and where its segments lie in memory.
struct MainProgram {
    std::uintptr_t bias{};
    std::vector<std::span<const std::byte>> segments;

    [[nodiscard]] bool holds(std::uintptr_t address, std::size_t size) const {
        for (const auto segment : segments) {
            const auto begin = reinterpret_cast<std::uintptr_t>(segment.data());
            if (address >= begin && address - begin <= segment.size() && size <= segment.size() - (address - begin)) {
                return true;
            }
        }
        return false;
    }
};

MainProgram findMainProgram() {
    MainProgram program;
    // The first entry is always the main program, so the walk ends there.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            auto& found = *static_cast<MainProgram*>(out);
            found.bias = info->dlpi_addr;
            for (const auto& header : std::span{info->dlpi_phdr, info->dlpi_phnum}) {
                if (header.p_type == PT_LOAD) {
                    found.segments.emplace_back(reinterpret_cast<const std::byte*>(info->dlpi_addr + header.p_vaddr),
                                                header.p_memsz);
                }
            }
            return 1;
        },
        &program);
    return program;
}

/// Its address tells the loader which library is meant.
const char ownByte = 0;

// Without a destructor: one would keep the library in the process.
thread_local bool onLibraryThread = false;

/// What the page of releaseLibraryAndEndThread() holds. `code` runs on a thread of its own with the page as argument.
struct ReleasePage {
    pthread_t caller;
    int (*join)(pthread_t, void**);
    void* library;
    int (*close)(void*);
    int (*unmap)(void*, std::size_t);
    int (*find)(const void*, Dl_info*);
    const void* ownByte;
    std::array<unsigned char, 63> code;
};

constexpr std::array<unsigned char, 63> releaseCode{
    0x53,                         // push rbx
    0x48, 0x83, 0xec, 0x20,       // sub rsp, 32            room for a Dl_info
    0x48, 0x89, 0xfb,             // mov rbx, rdi
    0x48, 0x8b, 0x3b,             // mov rdi, [rbx]         caller
    0x31, 0xf6,                   // xor esi, esi
    0xff, 0x53, 0x08,             // call [rbx + 8]         join
    0x48, 0x8b, 0x7b, 0x10,       // mov rdi, [rbx + 16]    library
    0xff, 0x53, 0x18,             // call [rbx + 24]        close: our share
    0x48, 0x8b, 0x7b, 0x30,       // mov rdi, [rbx + 48]    ownByte
    0x48, 0x89, 0xe6,             // mov rsi, rsp
    0xff, 0x53, 0x28,             // call [rbx + 40]        find
    0x85, 0xc0,                   // test eax, eax
    0x74, 0x07,                   // jz over the next two   it has gone: nobody else had a share
    0x48, 0x8b, 0x7b, 0x10,       // mov rdi, [rbx + 16]    library
    0xff, 0x53, 0x18,             // call [rbx + 24]        close: the share of whoever loaded it
    0x48, 0x89, 0xdf,             // mov rdi, rbx
    0xbe, 0x00, 0x10, 0x00, 0x00, // mov esi, 4096
    0x48, 0x8b, 0x43, 0x20,       // mov rax, [rbx + 32]    unmap
    0x48, 0x83, 0xc4, 0x20,       // add rsp, 32
    0x5b,                         // pop rbx
    0xff, 0xe0,                   // jmp rax                returns to whoever started the thread
};
static_assert(sizeof(Dl_info) == 32);
constexpr std::size_t releasePageSize = 4096;

/// False if the system refuses.
bool startRelease(void* library) {
    void* const memory = mmap(nullptr, releasePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return false;
    }
    auto* const page =
        new (memory) ReleasePage{pthread_self(), pthread_join, library, dlclose, munmap, dladdr, &ownByte, releaseCode};
    void* (*run)(void*) = nullptr;
    void* const code = &page->code;
    std::memcpy(&run, &code, sizeof run);

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread{};
    const bool started = mprotect(memory, releasePageSize, PROT_READ | PROT_EXEC) == 0 &&
                         pthread_create(&thread, &attributes, run, memory) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) {
        munmap(memory, releasePageSize);
    }
    return started;
}

} // namespace

AddressRange mainModuleImage() {
    AddressRange image;
    for (const auto segment : findMainProgram().segments) {
        const auto begin = reinterpret_cast<std::uintptr_t>(segment.data());
        image.begin = image.begin == 0 ? begin : std::min(image.begin, begin);
        image.end = std::max(image.end, begin + segment.size());
    }
    return image;
}

std::span<const std::byte> mainModuleSection(std::string_view name) {
    // Section headers aren't part of what the loader maps: they have to be read from the file.
    const File executable{"/proc/self/exe"};
    Elf64_Ehdr header{};
    if (!executable.read(&header, sizeof header, 0) || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shstrndx >= header.e_shnum) {
        return {};
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!executable.read(sections.data(), sections.size() * sizeof(Elf64_Shdr), header.e_shoff)) {
        return {};
    }

    const auto program = findMainProgram();
    const auto& names = sections[header.e_shstrndx];
    // With its final zero, so that a longer name doesn't count.
    const auto wanted = std::string{name} + '\0';
    std::string candidate(wanted.size(), ' ');
    for (const auto& section : sections) {
        const auto begin = program.bias + section.sh_addr;
        if ((section.sh_flags & SHF_ALLOC) != 0 && program.holds(begin, section.sh_size) &&
            executable.read(candidate.data(), candidate.size(), names.sh_offset + section.sh_name) &&
            candidate == wanted) {
            return {reinterpret_cast<const std::byte*>(begin), section.sh_size};
        }
    }
    return {};
}

void* holdOwnLibrary() {
    Dl_info info{};
    return dladdr(&ownByte, &info) == 0 ? nullptr : dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

AddressRange ownLibraryCode() {
    AddressRange code;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            AddressRange executable;
            bool own = false;
            for (const auto& header : std::span{info->dlpi_phdr, info->dlpi_phnum}) {
                const auto begin = info->dlpi_addr + header.p_vaddr;
                const AddressRange segment{begin, begin + header.p_memsz};
                if (header.p_type == PT_LOAD) {
                    own = own || segment.contains(reinterpret_cast<std::uintptr_t>(&ownByte));
                    executable = (header.p_flags & PF_X) != 0 ? segment : executable;
                }
            }
            if (own) {
                *static_cast<AddressRange*>(out) = executable;
            }
            return own ? 1 : 0;
        },
        &code);
    return code;
}

LibraryThread startLibraryThread(void (*run)()) {
    const auto enter = [](void* argument) -> void* {
        onLibraryThread = true;
        void (*function)() = nullptr;
        std::memcpy(&function, &argument, sizeof function);
        function();
        return nullptr;
    };
    void* argument = nullptr;
    std::memcpy(&argument, &run, sizeof argument);
    pthread_t thread{};
    return pthread_create(&thread, nullptr, enter, argument) == 0 ? thread : 0;
}

bool isLibraryThread() {
    return onLibraryThread;
}

bool isCurrentThread(LibraryThread thread) {
    return pthread_equal(thread, pthread_self()) != 0;
}

void joinLibraryThread(LibraryThread thread) {
    if (thread != 0) {
        pthread_join(thread, nullptr);
    }
}

void releaseLibraryAndEndThread(void* library) {
    constexpr std::chrono::milliseconds pause{50};
    if (library == nullptr) {
        pthread_detach(pthread_self());
        pthread_exit(nullptr);
    }
    while (!startRelease(library)) {
        std::this_thread::sleep_for(pause);
    }
    pthread_exit(nullptr);
}

} // namespace velmor
