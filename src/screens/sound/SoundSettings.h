#pragma once

class Parameters;

/// The settings that sound reads on every play: the volumes and the switches of effects and music. They are the
/// published GameplayManager's unless another copy is handed over; with neither, the defaults of a fresh start.
class SoundSettings {
public:
    [[nodiscard]] static const Parameters& Get();
    /// The copy to read from now on; none returns to the defaults. The caller keeps it alive while in use.
    static void Use(const Parameters* parameters);
};
