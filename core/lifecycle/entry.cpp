#include "core/Client.h"
#include "core/StatusFiles.h"
#include "core/hooks/HookLibrary.h"
#include "core/lifecycle/ClientThreads.h"

namespace {

/// The library's way in and out. Both may happen while the loader holds its lock, which a thread of the client would
/// wait for in vain as soon as somebody here waits for that thread.
///
/// This file is linked last. So its object is made after all others of the library: the threads find them complete,
/// and none has gone while they run, neither at an unload nor at the game's exit. What a function keeps in a static of
/// its own is made later, and goes before: with a destructor, that is nothing for a thread of the client to use.
class Attachment {
public:
    Attachment() { velmor::startMainThread(); }

    ~Attachment() {
        // After an eject nothing of this is left to do. Otherwise the process ends with the client in it: no call of
        // the loader's can take it out before.
        velmor::stopThreads();
        velmor::hookLibraryUninit();
        velmor::clearStatusFiles();
    }

    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
};

const Attachment attachment;

} // namespace

/// Lets whoever loaded the library have it leave again, as the eject key does. Returns at once; any thread. The library
/// stays until then, even if it is closed before; it mustn't be closed once it was asked to leave.
extern "C" __attribute__((visibility("default"))) void velmor_requestEject(bool silent) {
    velmor::askToEject(silent);
}
