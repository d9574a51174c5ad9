#include "core/platform/Web.h"

#include "core/platform/Files.h"
#include "core/platform/HostServices.h"
#include "core/platform/PlatformServices.h"

#include <curl/curl.h>

#include <atomic>
#include <dlfcn.h>
#include <memory>
#include <optional>
#include <utility>

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long mostRedirects = 10;
/// How soon a request under way notices that it was cancelled.
constexpr int cancelCheckMs = 20;
/// Less than this counts as silence.
constexpr std::size_t leastBytes = 1024;

std::atomic<bool> cancelled{false};

/// What has come of an answer.
struct Answer {
    std::size_t mostBytes{};
    std::size_t received{}; ///< of heads and body, those of redirections too
    std::string body;
    long status{};

    /// False if it is too much.
    [[nodiscard]] bool count(std::size_t bytes) { return (received += bytes) <= mostBytes; }
};

std::size_t takeHead(char* /*bytes*/, std::size_t /*one*/, std::size_t count, void* answer) {
    return static_cast<Answer*>(answer)->count(count) ? count : CURL_WRITEFUNC_ERROR;
}

std::size_t takeBody(char* bytes, std::size_t /*one*/, std::size_t count, void* taker) {
    auto& answer = *static_cast<Answer*>(taker);
    if (!answer.count(count)) {
        return CURL_WRITEFUNC_ERROR;
    }
    answer.body.append(bytes, count);
    return count;
}

/// A share in libcurl, held while a thread of its own looks a name up. A request that ends before that neither waits
/// for the thread nor gives the share back, so libcurl stays for it.
///
/// Taken beforehand: by the time that a request is given up, somebody who holds the loader's lock may wait for its end.
class LookUp {
public:
    void begin() {
        Dl_info libcurl{};
        if (library == nullptr && dladdr(reinterpret_cast<void*>(&curl_easy_init), &libcurl) != 0) {
            library = dlopen(libcurl.dli_fname, RTLD_NOW | RTLD_NOLOAD);
        }
    }

    void end() {
        if (void* const share = std::exchange(library, nullptr)) {
            dlclose(share);
        }
    }

private:
    void* library{};
};

int beginLookUp(void* /*resolver*/, void* /*reserved*/, void* lookUp) {
    static_cast<LookUp*>(lookUp)->begin();
    return 0;
}

/// A socket is made once there is an address.
int endLookUp(void* lookUp, curl_socket_t /*socket*/, curlsocktype /*purpose*/) {
    static_cast<LookUp*>(lookUp)->end();
    return CURL_SOCKOPT_OK;
}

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

/// Notices that an answer doesn't come, or only drips.
class Silence {
public:
    Silence(CURL* transfer, const Answer& answer, std::chrono::milliseconds limit)
        : transfer(transfer), answer(answer), limit(limit) {}

    [[nodiscard]] bool isTooLong() {
        const Clock::time_point now = Clock::now();
        curl_off_t connectingTook = 0;
        curl_easy_getinfo(transfer, CURLINFO_PRETRANSFER_TIME_T, &connectingTook);
        if (connectingTook == 0 || answer.received - heard >= leastBytes) {
            heard = answer.received;
            since = now;
        }
        return now - since > limit;
    }

private:
    CURL* transfer;
    const Answer& answer;
    std::chrono::milliseconds limit;
    std::size_t heard{};
    Clock::time_point since;
};

/// Keeps one transfer going; takes it out again at the end.
class TransferLoop {
public:
    explicit TransferLoop(CURL* transfer) : loop(curl_multi_init()), transfer(transfer) {
        curl_multi_add_handle(loop, transfer);
    }
    ~TransferLoop() {
        curl_multi_remove_handle(loop, transfer);
        curl_multi_cleanup(loop);
    }
    TransferLoop(const TransferLoop&) = delete;
    TransferLoop& operator=(const TransferLoop&) = delete;

    /// How the transfer ended; nullopt if it was given up.
    [[nodiscard]] std::optional<CURLcode> run(Silence silence) {
        int running = 1;
        while (!cancelled && !silence.isTooLong() && curl_multi_perform(loop, &running) == CURLM_OK && running > 0) {
            if (curl_multi_poll(loop, nullptr, 0, cancelCheckMs, nullptr) != CURLM_OK) {
                return std::nullopt;
            }
        }
        int left = 0;
        const CURLMsg* end = curl_multi_info_read(loop, &left);
        return end == nullptr ? std::nullopt : std::optional(end->data.result);
    }

private:
    CURLM* loop;
    CURL* transfer;
};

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

/// The same path on the process's own server, if it has one.
std::string onOwnServer(const std::string& url) {
    const std::string server = ownWebServer();
    if (server.empty()) {
        return url;
    }
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find_first_of("/?#", scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? server : server + url.substr(path);
}

void setUp(CURL* transfer, const std::string& url, const std::string& userAgent, const WebLimits& limits) {
    curl_easy_setopt(transfer, CURLOPT_URL, escapeUnsafe(url).c_str());
    curl_easy_setopt(transfer, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_PROXY, "");
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connecting.count()));
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
}

void connectTo(CURL* transfer, LookUp& lookUp, Answer& answer) {
    curl_easy_setopt(transfer, CURLOPT_RESOLVER_START_FUNCTION, &beginLookUp);
    curl_easy_setopt(transfer, CURLOPT_RESOLVER_START_DATA, &lookUp);
    curl_easy_setopt(transfer, CURLOPT_SOCKOPTFUNCTION, &endLookUp);
    curl_easy_setopt(transfer, CURLOPT_SOCKOPTDATA, &lookUp);
    curl_easy_setopt(transfer, CURLOPT_HEADERFUNCTION, &takeHead);
    curl_easy_setopt(transfer, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &takeBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &answer);
}

/// Nullopt unless the answer came whole.
std::optional<Answer> request(const std::string& url, const std::string& userAgent, const WebLimits& limits) {
    if (url.empty() || cancelled) {
        return std::nullopt;
    }
    const CurlUse curl;
    const Transfer transfer(curl ? curl_easy_init() : nullptr);
    if (!transfer) {
        return std::nullopt;
    }
    LookUp lookUp;
    Answer answer;
    answer.mostBytes = limits.bytes;
    setUp(transfer.get(), onOwnServer(url), userAgent, limits);
    connectTo(transfer.get(), lookUp, answer);
    const auto result = TransferLoop(transfer.get()).run({transfer.get(), answer, limits.silence});
    if (cancelled || !result || result == CURLE_OPERATION_TIMEDOUT) {
        return std::nullopt;
    }
    lookUp.end(); // one that found nothing led to no socket
    if (result != CURLE_OK) {
        return std::nullopt;
    }
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

} // namespace

std::string webGet(const std::string& url, const std::string& userAgent, const WebLimits& limits) {
    auto answer = request(url, userAgent, limits);
    return answer ? std::move(answer->body) : std::string();
}

bool webDownload(const std::string& url, const std::filesystem::path& target) {
    const auto answer = request(url, "", {});
    return answer && answer->status == 200 && replaceFile(target, answer->body);
}

std::string ownWebServer() {
    const auto hostServer = hostServices().webServer;
    const char* const base = hostServer == nullptr ? nullptr : hostServer();
    return base == nullptr ? std::string() : base;
}

void cancelWebRequests() {
    cancelled = true;
}

} // namespace velmor
