#include "core/Client.h"
#include "core/ClientThreads.h"
#include "core/StatusFiles.h"
#include "core/hooks/HookLibrary.h"

namespace {

/// The library's way in and out. Both happen while the loader holds its lock, so that nothing may be loaded, looked up
/// or closed here. The thread that is started comes no further than the loader's lock before the library is all there,
/// and the client's threads look at plain values alone while it goes.
class Attachment {
public:
    Attachment() { velmor::startMainThread(); }

    ~Attachment() {
        // After an eject nothing of this is left to do; otherwise the process ends with the client in it.
        velmor::stopThreads();
        velmor::hookLibraryUninit();
        velmor::clearStatusFiles();
    }

    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
};

const Attachment attachment;

} // namespace

/// Lets whoever loaded the library have it leave again, as the eject key does.
extern "C" __attribute__((visibility("default"))) void velmor_requestEject(bool silent) {
    velmor::requestEject(silent);
}
