#pragma once

/// The kinds of music the screens ask for; the music machine of the scene decides when each is heard.
enum class MusicType : int { Star = 0, Garden = 1, Ambience = 2, Cinematic = 3, GameOver = 4, GamePlay = 5, Enemy = 6 };
