#include "picture/picture_loader.hpp"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "format/shown_name.hpp"
#include "model/run_time_error.hpp"
#include "picture/picture_module.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;

std::string Named(const fs::path& module) {
    return "the picture module " + EscapedName(module.string());
}

// The program's own folder, as the kernel knows it: never the environment or
// the current directory, so that no outside input chooses the code loaded.
fs::path ProgramDirectory() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        throw PictureModuleUnusable(Named(PNA_PICTURE_MODULE_FILE) +
                                    " cannot be found: the program's own file is unknown");
    return program.parent_path();
}

// Beside the program, else in the install tree's folder for it.
fs::path ModulePath() {
    const fs::path beside = ProgramDirectory();
    const fs::path installed = (beside / PNA_PICTURE_MODULE_DIR).lexically_normal();
    for (const fs::path& dir : {beside, installed}) {
        std::error_code error;
        if (fs::exists(dir / PNA_PICTURE_MODULE_FILE, error)) return dir / PNA_PICTURE_MODULE_FILE;
    }
    throw PictureModuleUnusable(Named(PNA_PICTURE_MODULE_FILE) + " is in neither " +
                                EscapedName(beside.string()) + " nor " +
                                EscapedName(installed.string()));
}

// The module open for one picture. It stays mapped after the close
// (RTLD_NODELETE), so that the next picture finds it loaded at once.
class ModuleHandle {
  public:
    explicit ModuleHandle(const fs::path& path)
        : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {}
    ~ModuleHandle() {
        if (handle_) dlclose(handle_);
    }
    ModuleHandle(const ModuleHandle&) = delete;
    ModuleHandle& operator=(const ModuleHandle&) = delete;
    void* get() const { return handle_; }

  private:
    void* handle_;
};

// The module's table, once its abi, version and network tables are this
// program's: the abi first, since only it is read alike in every version.
const PictureModuleTable& TableOf(const ModuleHandle& module, const fs::path& path) {
    if (!module.get()) {
        const char* why = dlerror();
        throw PictureModuleUnusable(Named(path) +
                                    " cannot be loaded: " + EscapedName(why ? why : "unknown"));
    }
    using Entry = const PictureModuleTable* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module.get(), kPictureModuleEntry));
    if (!entry)
        throw PictureModuleUnusable(Named(path) + " has no entry point " + kPictureModuleEntry);
    const PictureModuleTable* const found = entry();
    if (!found) throw PictureModuleUnusable(Named(path) + " has no table");
    const PictureModuleTable& table = *found;
    if (table.abi != kPictureModuleAbi)
        throw PictureModuleUnusable(Named(path) + " is of interface " + std::to_string(table.abi) +
                                    ", this program needs interface " +
                                    std::to_string(kPictureModuleAbi));
    if (std::strcmp(table.programVersion, PNA_VERSION) != 0)
        throw PictureModuleUnusable(Named(path) + " is of version " +
                                    EscapedName(table.programVersion) +
                                    ", this program of version " + PNA_VERSION);
    if (table.networkBytes != sizeof(Network))
        throw PictureModuleUnusable(Named(path) + " is of another build of version " PNA_VERSION
                                                  " (its network tables differ)");
    return table;
}

struct Received {
    std::string bytes;
    bool whole = true;
};

// The sink the module calls: nothing may be thrown back into it.
void Receive(void* closure, const char* bytes, std::size_t length) noexcept {
    Received& received = *static_cast<Received*>(closure);
    try {
        received.bytes.append(bytes, length);
    } catch (const std::bad_alloc&) {
        received.whole = false;
    }
}

}  // namespace

std::string DrawPictureByModule(const Network& net, const PictureOptions& options) {
    const fs::path path = ModulePath();
    const ModuleHandle module(path);
    const PictureModuleTable& table = TableOf(module, path);
    const PictureModuleRequest request{static_cast<int>(options.format),
                                       static_cast<int>(options.colour), options.width,
                                       options.values ? 1 : 0, options.designName.c_str()};
    Received received;
    const int code = table.drawPicture(&net, &request, Receive, &received);
    if (code != kPictureDrawn) throw RunTimeError(static_cast<ErrorCode>(code));
    if (!received.whole) throw RunTimeError(OutOfMemory);
    return std::move(received.bytes);
}

}  // namespace pna
