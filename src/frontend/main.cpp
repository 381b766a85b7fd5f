// Vastrine Vexil: one small ship, a galaxy grown from a seed, three gauges running down.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/App.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"
#include "frontend/Application.h"

int main(int argc, char** argv) {
    CLI::App cli{"Vastrine Vexil: a space-exploration game of one small ship and a long river of stars."};
    cli.set_version_flag("--version", std::string("Vastrine Vexil ") + VV_VERSION);
    // The macro returns from main by itself for --version, --help and arguments it can't parse, so
    // none of these gets as far as creating the platform.
    CLI11_PARSE(cli, argc, argv);

    std::string error;
    auto platform = engine::CreateSdlPlatform(error);
    if (!platform) {
        std::fprintf(stderr, "vastrine-vexil: %s\n", error.c_str());
        return 1;
    }
    // Taken before the move below: `platform` must not be used after it, while the game and the
    // loop still need the object.
    engine::Platform& shown = *platform;
    engine::Platform::Install(std::move(platform));

    Application game(shown, {});
    engine::RunGame(shown, game.World(), [&] { return !game.IsQuitting(); });
    return 0;
}
