#pragma once

namespace engine {
class Platform;
}

/// The first frames after a scene loads or a popup opens upload textures and settle layouts; they are not the
/// screen's steady cost, and its frame times leave them out.
inline constexpr int kSettleFrames = 10;

// The hidden modes the benchmark runs in its children. Each reports to the parent through `fd` and returns the
// child's exit status: non-zero when it could not start.

/// A bare window: SDL video, a window and an OpenGL ES 3 context as the game asks for them, one clear, one swap.
int BareFirstFrame(int fd);
/// The game's own start up to its first shown frame.
int GameFirstFrame(int fd);
/// The game through its screens, timing every frame; `frames` is how many are timed on each screen that stays.
int WalkScreens(int fd, int frames);

/// The game's real platform, installed as the current one; null, with the reason reported, when it can't open.
engine::Platform* OpenRealPlatform(int fd);

/// The game on the headless platform, stepped `seconds` of game time in frames of 1/60 s with nothing drawn.
int HeadlessSpeed(int fd, double seconds);

/// A run whose whole galaxy has been explored, saved and loaded again: the times of each, with and without the
/// disk's sync.
int SaveSpeed(int fd);
