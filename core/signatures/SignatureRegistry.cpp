#include "core/signatures/SignatureRegistry.h"

#include "core/platform/LoadedCode.h"
#include "core/signatures/PatternSet.h"
#include "core/signatures/Scanner.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace velmor {
namespace {

/// The part of a pattern that is scanned for: the cells behind the leading wildcards.
std::span<const Cell> scannedCells(const std::vector<Cell>& cells) {
    const auto first = std::find_if(cells.begin(), cells.end(), [](Cell cell) { return maskOf(cell) != 0; });
    return {first, cells.end()};
}

/// `match` is that of the first cell. It is stored as an address to write to: code is patched there, by those who make
/// it writable first.
void setResult(Signature& signature, const std::byte* match) {
    signature.address.store(const_cast<std::byte*>(match), std::memory_order_relaxed);
    signature.resolved.store(true, std::memory_order_release);
}

std::byte* addDisplacement(std::byte* address, std::size_t displacementOffset) {
    if (address == nullptr) {
        return nullptr;
    }
    std::int32_t displacement;
    std::memcpy(&displacement, address + displacementOffset, sizeof displacement);
    return address + displacementOffset + sizeof displacement + displacement;
}

std::once_flag registryMade;
std::optional<SignatureRegistry> registry;

} // namespace

SignatureRegistry& SignatureRegistry::instance() {
    std::call_once(registryMade, [] { registry.emplace(mainModuleSection(".text")); });
    return *registry;
}

void SignatureRegistry::add(std::uint64_t key, std::vector<Cell> cells) {
    signatures_.try_emplace(key, std::make_shared<Signature>(std::move(cells)));
}

bool SignatureRegistry::contains(std::uint64_t key) const {
    return signatures_.contains(key);
}

std::shared_ptr<Signature> SignatureRegistry::get(std::uint64_t key) const {
    return signatures_.at(key);
}

void SignatureRegistry::resolve(Signature& signature) const {
    const std::span<const Cell> cells = scannedCells(signature.cells);
    const std::size_t skip = signature.cells.size() - cells.size();
    const std::byte* match = nullptr;
    if (skip < code_.size()) {
        match = scan(bestScanner(), code_.subspan(skip), cells);
    }
    setResult(signature, match == nullptr ? nullptr : match - skip);
}

void SignatureRegistry::resolveAll() {
    std::vector<Signature*> signatures;
    std::vector<std::span<const Cell>> patterns;
    for (const auto& [key, signature] : signatures_) {
        if (signature->resolved.load(std::memory_order_acquire)) {
            continue;
        }
        if (signature->cells.size() < anchorSize || scannedCells(signature->cells).empty()) {
            resolve(*signature);
            continue;
        }
        signatures.push_back(signature.get());
        patterns.push_back(signature->cells);
    }
    PatternSet set(code_, std::move(patterns));
    set.search(std::thread::hardware_concurrency());
    for (std::size_t i = 0; i < signatures.size(); ++i) {
        setResult(*signatures[i], set.match(i));
    }
}

std::byte* SignatureRegistry::lookup(std::uint64_t key) const {
    if (!contains(key)) {
        return nullptr;
    }
    const std::shared_ptr<Signature> signature = get(key);
    if (!signature->resolved.load(std::memory_order_acquire)) {
        resolve(*signature);
    }
    return signature->address.load(std::memory_order_relaxed);
}

std::byte* lookup(std::uint64_t key) {
    return SignatureRegistry::instance().lookup(key);
}

std::byte* readCallTarget(std::byte* address) {
    return addDisplacement(address, 1);
}

std::byte* readDataAddress(std::byte* address) {
    return addDisplacement(address, 3);
}

} // namespace velmor
