// How fast the client finds its places in the game's code: 115 patterns of 12 to 40 bytes, 28 % of them wildcards, 15 %
// of the patterns without a match, over 64 MiB of code out of this system's largest libraries. All times are also given
// as multiples of the floor: one linear read of the same bytes on all processors.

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

__attribute__((target("avx2"))) void readLinearly(std::span<const std::byte> bytes) {
    __m256i sum = _mm256_setzero_si256();
    for (std::size_t i = 0; i + 128 <= bytes.size(); i += 128) {
        for (std::size_t part = 0; part < 128; part += 32) {
            const auto* here = reinterpret_cast<const __m256i*>(bytes.data() + i + part);
            sum = _mm256_or_si256(sum, _mm256_loadu_si256(here));
        }
    }
    benchmark::DoNotOptimize(sum);
}

void readOnAllProcessors() {
    const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> readers;
    for (std::size_t i = 0; i < threads; ++i) {
        const auto part = code().subspan(codeSize / threads * i, codeSize / threads);
        readers.push_back(std::async(std::launch::async, [part] { readLinearly(part); }));
    }
}

double secondsOf(void (*action)()) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs `action` in turn with the floor, and reports the median of the ratios.
template <class Action>
void measure(benchmark::State& state, Action action) {
    patterns();
    std::vector<double> ratios;
    for (auto _ : state) {
        const double floor = secondsOf(readOnAllProcessors);
        const auto start = std::chrono::steady_clock::now();
        action();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        ratios.push_back(seconds / floor);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratioToFloor"] = ratios[ratios.size() / 2];
}

void floor(benchmark::State& state) {
    measure(state, readOnAllProcessors);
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

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
