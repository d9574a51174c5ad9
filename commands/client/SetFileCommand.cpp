#include "commands/client/SetFileCommand.h"

#include "core/SystemHelpers.h"
#include "core/base/FolderFiles.h"
#include "core/base/Scrambled.h"
#include "modules/FileModule.h"
#include "modules/ModuleManager.h"

#include <stdexcept>

namespace velmor {
namespace {

FileModule& requireFileModule(const std::shared_ptr<Module>& module) {
    if (module == nullptr) {
        throw std::runtime_error(scrambled<"there is no such module">());
    }
    return static_cast<FileModule&>(*module);
}

} // namespace

SetFileCommand::SetFileCommand(std::string name, std::string description, std::string usage, Family family)
    : Command(std::move(name), std::move(description), std::move(usage)), family_(std::move(family)) {}

bool SetFileCommand::execute(const Arguments& args) {
    if (args.size() < 2) {
        return false;
    }
    const std::shared_ptr<Module> owner = moduleManager().getModule(family_.module);
    FileModule& module = requireFileModule(owner);
    const std::string file = joined(args, 1);
    if (!hasEnding(file, family_.endings)) {
        print(fmt::runtime(family_.wrongFormat), chatColor::error);
    } else if (!findFile(family_.folder(), file)) {
        print("{}{}", chatColor::error, fmt::format(fmt::runtime(family_.notFound), file));
        copyToClipboard(family_.folder().string());
    } else {
        module.setFileName(file);
        print(fmt::runtime(family_.success), chatColor::success, file);
        if (!module.isEnabled()) {
            print(fmt::runtime(family_.notEnabled), chatColor::hint);
        }
    }
    return true;
}

std::vector<std::string> SetFileCommand::getCompletions(const Arguments& /*args*/) const {
    return listFiles(family_.folder(), family_.endings);
}

} // namespace velmor
