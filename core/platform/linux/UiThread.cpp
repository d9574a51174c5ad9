#include "core/platform/UiThread.h"

#include "core/platform/HostServices.h"
#include "core/platform/PlatformServices.h"

#include <exception>

namespace velmor {
namespace {

/// A task on its way through the process's dispatcher, which is C and no place for an exception to pass.
struct Errand {
    const std::function<void()>& task;
    std::exception_ptr failure;

    static void run(void* errand) {
        auto& self = *static_cast<Errand*>(errand);
        try {
            self.task();
        } catch (...) {
            self.failure = std::current_exception();
        }
    }
};

} // namespace

bool runOnUiThread(const std::function<void()>& task) {
    Errand errand{task, nullptr};
    bool ran = true;
    if (const auto hostRun = hostServices().runOnUiThread) {
        ran = hostRun(&Errand::run, &errand);
    } else {
        Errand::run(&errand);
    }
    if (errand.failure) {
        std::rethrow_exception(errand.failure);
    }
    return ran;
}

} // namespace velmor
