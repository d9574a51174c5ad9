#include "modules/gameplay/chat/MessageLogger.h"

#include "core/ClientPaths.h"
#include "core/base/Scrambled.h"
#include "core/platform/OpenFile.h"

namespace velmor {

MessageLogger::MessageLogger()
    : Module(0, 3, "Logs all chat messages and writes them into a file"),
      file_((ClientPaths::root() / scrambled<"chatlog.txt">()).string()) {}

void MessageLogger::log(const std::string& text) const {
    OpenFile(file_.c_str(), OpenFile::Mode::Append).write(text + '\n');
}

} // namespace velmor
