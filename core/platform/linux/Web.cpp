#include "core/platform/Web.h"

#include "core/platform/Files.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace velmor {
namespace {

/// No honest answer is nearly as long; a longer one is a failure.
constexpr std::size_t longestBodyBytes = 64U * 1024 * 1024;
constexpr long mostRedirects = 10;
/// How soon a request under way notices that it was cancelled.
constexpr int cancelCheckMs = 20;

std::atomic<bool> cancelled{false};

struct Answer {
    long status{};
    std::string body;
};

/// curl counts its users. Once the last request is over it has given everything back and can be unloaded.
class CurlUse {
public:
    CurlUse() : ready(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlUse() {
        if (ready) {
            curl_global_cleanup();
        }
    }
    CurlUse(const CurlUse&) = delete;
    CurlUse& operator=(const CurlUse&) = delete;

    explicit operator bool() const { return ready; }

private:
    bool ready;
};

struct CurlCleanup {
    void operator()(CURL* transfer) const { curl_easy_cleanup(transfer); }
};
using Transfer = std::unique_ptr<CURL, CurlCleanup>;

/// Keeps one transfer going; takes it out again at the end.
class TransferLoop {
public:
    explicit TransferLoop(CURL* transfer) : loop(curl_multi_init()), transfer(transfer) {
        curl_multi_add_handle(loop, transfer);
    }
    /// Waits for a name look-up that is still under way: its thread must not outlive the library.
    ~TransferLoop() {
        curl_multi_remove_handle(loop, transfer);
        curl_multi_cleanup(loop);
    }
    TransferLoop(const TransferLoop&) = delete;
    TransferLoop& operator=(const TransferLoop&) = delete;

    /// True when the whole answer is there; false on any failure and after cancelWebRequests().
    [[nodiscard]] bool run() {
        int running = 1;
        while (!cancelled && curl_multi_perform(loop, &running) == CURLM_OK && running > 0) {
            if (curl_multi_poll(loop, nullptr, 0, cancelCheckMs, nullptr) != CURLM_OK) {
                return false;
            }
        }
        int left = 0;
        const CURLMsg* end = curl_multi_info_read(loop, &left);
        return !cancelled && end != nullptr && end->msg == CURLMSG_DONE && end->data.result == CURLE_OK;
    }

private:
    CURLM* loop;
    CURL* transfer;
};

std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* text) {
    auto& body = *static_cast<std::string*>(text);
    if (count > longestBodyBytes - body.size()) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);
    return count;
}

/// Blanks and everything beyond ASCII as %XX, as a browser sends them; what is escaped already stays as it is.
std::string escapeUnsafe(const std::string& url) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char letter : url) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte > ' ' && byte < 0x7F) {
            escaped += letter;
        } else {
            escaped += {'%', digits[byte >> 4], digits[byte & 0xF]};
        }
    }
    return escaped;
}

/// Nullopt unless the answer came whole.
std::optional<Answer> request(const std::string& url, const std::string& userAgent) {
    if (url.empty() || cancelled) {
        return std::nullopt;
    }
    const CurlUse curl;
    const Transfer transfer(curl ? curl_easy_init() : nullptr);
    if (!transfer) {
        return std::nullopt;
    }
    const bool secure = url.starts_with("https:");
    Answer answer;
    curl_easy_setopt(transfer.get(), CURLOPT_URL, escapeUnsafe(url).c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &answer.body);
    if (!TransferLoop(transfer.get()).run()) {
        return std::nullopt;
    }
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

} // namespace

std::string webGet(const std::string& url, const std::string& userAgent) {
    auto answer = request(url, userAgent);
    return answer ? std::move(answer->body) : std::string();
}

bool webDownload(const std::string& url, const std::filesystem::path& target) {
    const auto answer = request(url, "");
    return answer && answer->status == 200 && replaceFile(target, answer->body);
}

void cancelWebRequests() {
    cancelled = true;
}

} // namespace velmor
