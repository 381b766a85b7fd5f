// build/playtest: the real game on the headless platform, steered through standard input, one JSON line out for
// each line in. A tool for developers; it can do nothing that a player can't.

#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "driver/PlaytestDriver.h"
#include "engine/Log.h"

namespace {
// Shown as the footer of --help. Nothing in main parses this text, so when the driver's commands
// change, it has to be changed by hand.
constexpr const char* kCommands = R"(Commands, one a line; each answers with one line of JSON saying what is on screen:
  look                   nothing
  wait SECONDS           steps that much game time, in frames of 1/60 s
  tap X Y [right]        presses and releases at that pixel (origin top left), two frames apart
  drag X1 Y1 X2 Y2       presses, moves over 0.4 s, releases
  wheel X Y NOTCHES      turns the wheel there; positive zooms in
  key NAME               presses and releases a key, by its SDL name (Escape, Return, Left)
  hold NAME down|up      presses a key and keeps it down, or lets it go (G, E and F together: the developers' panel)
  shot FILE              draws the frame into a PNG
End of input, or the game quitting, ends the run with status 0.)";
} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The game on the headless platform, steered through standard input."};
    cli.footer(kCommands);
    PlaytestDriver::Options options;
    std::string size = "1280x720";
    std::vector<std::string> switches;
    cli.add_option("--home", options.home, "Stands for $XDG_DATA_HOME: saves and settings go under it")->required();
    cli.add_option("--seed", options.seed, "The seed that the first new run takes");
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->check([](const std::string& text) {
        int w = 0, h = 0;
        char x = 0;
        std::istringstream in(text);
        // Reading the height must run into the end of the text, which sets eof: 1280x720 passes,
        // while 1280x720p stops at the p and gets the message.
        return (in >> w >> x >> h) && x == 'x' && w >= 320 && h >= 240 && in.eof()
                   ? ""
                   : "expected WIDTHxHEIGHT, at least 320x240";
    });
    cli.add_option("--switch", switches, "Publishes the developer switches with NAME set (NAME or NAME=VALUE)");
    // The macro returns from main on a bad option and also on --help, so what follows runs only
    // with options that parsed.
    CLI11_PARSE(cli, argc, argv);

    std::istringstream dims(size);
    char x = 0;
    dims >> options.size.x >> x >> options.size.y;
    for (auto& entry : switches) {
        // Only the first = splits, so A=B=C sets A to B=C. A bare NAME becomes "true", and a
        // repeated name keeps its last value.
        const auto eq = entry.find('=');
        options.switches[entry.substr(0, eq)] = eq == std::string::npos ? "true" : entry.substr(eq + 1);
    }

    PlaytestDriver driver(options);
    std::string line;
    // The game's end is tested before reading, so that after it quits the loop doesn't wait for
    // one more line.
    while (!driver.GameEnded() && std::getline(std::cin, line)) {
        // endl flushes each answer, which a caller on a pipe needs before it can choose its next
        // command.
        std::cout << driver.Execute(line).dump() << std::endl;
    }
    return 0;
}
