#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// An Ogg Vorbis file decoded a piece at a time into 16-bit samples, left and right interleaved. Both whole
/// clips and streamed music read through it.
class VorbisFile {
public:
    /// Opens and reads the headers; on failure IsOpen is false and Error says what is wrong.
    explicit VorbisFile(const std::filesystem::path& file);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    [[nodiscard]] bool IsOpen() const { return state_ != nullptr; }
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] int Channels() const { return channels_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    /// Frames in the whole file.
    [[nodiscard]] int64_t Frames() const { return frames_; }

    /// Decodes up to `frames` frames into `out`; gives how many came, 0 at the end, or -1 after a decoding error
    /// (then Error says which).
    long Read(int16_t* out, long frames);
    /// Back to the first frame, so that a loop goes on without a gap.
    bool Rewind();

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string error_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
};

} // namespace engine
