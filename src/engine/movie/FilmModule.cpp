/*
 * Opens the decoder library on first use and caches its function table together with the path it
 * came from, so a changed path makes the next Load open the new file.
 */
#include "engine/movie/FilmModule.h"

#include <dlfcn.h>

namespace engine::movie::FilmModule {

namespace {
constexpr const char* kFileName = "film-decoder.so";

std::filesystem::path BesideExecutable() {
    std::error_code error;
    // On Linux this link names the running executable, so the module is found whatever the working
    // directory, which is only the fallback.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path() : exe.parent_path()) / kFileName;
}

std::filesystem::path& PathSlot() {
    static std::filesystem::path path = BesideExecutable();
    return path;
}

struct Loaded {
    std::filesystem::path path;
    void* handle = nullptr;
    const VvFilmApi* api = nullptr;
};
Loaded& Module() {
    static Loaded loaded;
    return loaded;
}
} // namespace

std::filesystem::path Path() { return PathSlot(); }

void SetPath(std::filesystem::path path) { PathSlot() = std::move(path); }

const VvFilmApi* Load(std::string& reason) {
    auto& module = Module();
    // The module stays loaded for the rest of the process: unloading FFmpeg's libraries is not worth the risk.
    if (module.api && module.path == Path()) return module.api;
    const auto path = Path();
    // RTLD_NOW makes unresolved functions fail here, with a reason, instead of in mid-film.
    // RTLD_LOCAL keeps the module's symbols from libraries loaded later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        reason = why ? why : "cannot load " + path.string();
        return nullptr;
    }
    auto entry = reinterpret_cast<VvFilmApiFunction>(dlsym(handle, VV_FILM_API_SYMBOL));
    const VvFilmApi* api = entry ? entry() : nullptr;
    if (!api || api->version != VV_FILM_API_VERSION) {
        reason = path.string() + (api ? " is of another version" : " is no film decoder");
        dlclose(handle);
        return nullptr;
    }
    // Stored only after every check, so a failed load leaves the cache as it was.
    module = {path, handle, api};
    return api;
}

} // namespace engine::movie::FilmModule
