// How fast the client finds its places in the game's code: 115 patterns of 12 to 40 bytes, 28 % of them wildcards, 15 %
// of the patterns without a match, over 64 MiB of code out of this system's largest libraries. `ratio` is the time as a
// multiple of the floor: one linear read of the same bytes on all processors.

#include "core/signatures/Scanner.h"
#include "core/signatures/SignatureRegistry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <immintrin.h>
#include <random>
#include <string>
#include <thread>

namespace velmor {
namespace {

constexpr std::size_t codeSize = 64 * 1024 * 1024;
constexpr std::size_t mostFromOneLibrary = 24 * 1024 * 1024;
constexpr std::size_t patternCount = 115;
constexpr std::size_t patternsWithoutMatch = 17;

void appendText(const std::filesystem::path& library, std::vector<std::byte>& code) {
    std::ifstream file(library, std::ios::binary);
    const auto read = [&file](std::size_t offset, void* to, std::size_t size) {
        file.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(file.read(static_cast<char*>(to), static_cast<std::streamsize>(size)));
    };
    Elf64_Ehdr header;
    if (!read(0, &header, sizeof header) || std::string_view(reinterpret_cast<char*>(header.e_ident), 4) != ELFMAG) {
        return;
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!read(header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
        return;
    }
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type == SHT_PROGBITS && (section.sh_flags & SHF_EXECINSTR) != 0) {
            const std::size_t start = code.size();
            code.resize(start + std::min({section.sh_size, mostFromOneLibrary, codeSize - start}));
            read(section.sh_offset, code.data() + start, code.size() - start);
        }
    }
}

/// Bytes beyond those of all libraries stay zero.
std::vector<std::byte> systemCode() {
    std::vector<std::pair<std::uintmax_t, std::filesystem::path>> libraries;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/x86_64-linux-gnu")) {
        if (entry.is_regular_file() && entry.path().filename().string().find(".so") != std::string::npos) {
            libraries.emplace_back(entry.file_size(), entry.path());
        }
    }
    std::sort(libraries.rbegin(), libraries.rend());
    std::vector<std::byte> code;
    for (const auto& [size, path] : libraries) {
        appendText(path, code);
    }
    code.resize(codeSize);
    return code;
}

std::span<const std::byte> code() {
    static const std::vector<std::byte> bytes = systemCode();
    return bytes;
}

std::vector<std::vector<Cell>> makePatterns() {
    std::mt19937 random(1);
    std::uniform_int_distribution<std::size_t> length(12, 40);
    std::uniform_int_distribution<std::size_t> place(0, codeSize - 64);
    std::bernoulli_distribution wild(0.28);
    std::vector<std::vector<Cell>> patterns;
    while (patterns.size() < patternCount) {
        std::vector<Cell> cells(length(random), wildcardCell);
        const std::byte* bytes = code().data() + place(random);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i == 0 || !wild(random)) {
                cells[i] = fixedCell(std::to_integer<std::uint8_t>(bytes[i]));
            }
        }
        if (patterns.size() < patternsWithoutMatch) {
            cells.back() = fixedCell(static_cast<std::uint8_t>(random()));
            if (scan(bestScanner(), code(), cells) != nullptr) {
                continue;
            }
        }
        patterns.push_back(std::move(cells));
    }
    return patterns;
}

const std::vector<std::vector<Cell>>& patterns() {
    static const std::vector<std::vector<Cell>> made = makePatterns();
    return made;
}

/// Runs `work` on as many threads as there are processors; each is told which it is, and how many there are.
template <class Work>
void onAllProcessors(Work work) {
    const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> futures;
    for (std::size_t i = 0; i < threads; ++i) {
        futures.push_back(std::async(std::launch::async, work, i, threads));
    }
}

__attribute__((target("avx2"))) void readLinearly(std::span<const std::byte> bytes) {
    __m256i all = _mm256_setzero_si256();
    for (std::size_t i = 0; i + 128 <= bytes.size(); i += 128) {
        for (std::size_t part = 0; part < 128; part += 32) {
            const auto* here = reinterpret_cast<const __m256i*>(bytes.data() + i + part);
            all = _mm256_or_si256(all, _mm256_loadu_si256(here));
        }
    }
    benchmark::DoNotOptimize(all);
}

void readAll() {
    onAllProcessors([](std::size_t index, std::size_t threads) {
        readLinearly(code().subspan(codeSize / threads * index, codeSize / threads));
    });
}

template <class Action>
double secondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Takes turns with the floor, and reports the median of the times as a multiple of the floor's median.
template <class Action>
void measure(benchmark::State& state, Action action) {
    (void)patterns();
    std::vector<double> times;
    std::vector<double> floors;
    for (auto _ : state) {
        floors.push_back(secondsOf(readAll));
        times.push_back(secondsOf(action));
        state.SetIterationTime(times.back());
    }
    const auto median = [](std::vector<double>& values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    state.counters["floorMs"] = median(floors) * 1000;
    state.counters["ratio"] = median(times) / median(floors);
}

void floor(benchmark::State& state) {
    measure(state, readAll);
}
BENCHMARK(floor)->UseManualTime()->Unit(benchmark::kMillisecond);

void resolveAll(benchmark::State& state) {
    measure(state, [] {
        SignatureRegistry registry(code());
        for (std::size_t i = 0; i < patternCount; ++i) {
            registry.add(i, patterns()[i]);
        }
        registry.resolveAll();
    });
}
BENCHMARK(resolveAll)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Each pattern on its own.
void scanEach(benchmark::State& state, Scanner scanner) {
    if (!isAvailable(scanner)) {
        state.SkipWithError("this processor cannot run it");
        return;
    }
    measure(state, [scanner] {
        onAllProcessors([scanner](std::size_t index, std::size_t threads) {
            for (std::size_t i = index; i < patternCount; i += threads) {
                benchmark::DoNotOptimize(scan(scanner, code(), patterns()[i]));
            }
        });
    });
}
BENCHMARK_CAPTURE(scanEach, scalar, Scanner::Scalar)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scanEach, sse2, Scanner::Sse2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scanEach, avx2, Scanner::Avx2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scanEach, avx512, Scanner::Avx512)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
