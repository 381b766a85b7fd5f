/*
 * Opens an Ogg Vorbis file through libvorbisfile and decodes it to interleaved 16-bit samples in
 * the machine's byte order. The constructor stores state_ only when the file has opened and holds
 * one stream, so a null state_ marks a failed open, and Read and Rewind then refuse at once. The
 * reason for a failure is left in error_.
 */
#include "engine/audio/VorbisFile.h"

#include <bit>

#include <vorbis/vorbisfile.h>

namespace engine {

struct VorbisFile::State {
    OggVorbis_File file{};
};

namespace {
const char* Describe(int code) {
    switch (code) {
    case OV_EREAD:
        return "cannot be read";
    case OV_ENOTVORBIS:
        return "is not Ogg Vorbis";
    case OV_EVERSION:
        return "has an unknown Vorbis version";
    case OV_EBADHEADER:
        return "has a broken Vorbis header";
    case OV_EBADLINK:
        return "has a broken stream link";
    case OV_ENOSEEK:
        return "cannot be rewound";
    case OV_HOLE:
        return "has a gap in its data";
    default:
        return "is broken";
    }
}
} // namespace

VorbisFile::VorbisFile(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        error_ = "no such file";
        return;
    }
    auto state = std::make_unique<State>();
    if (int code = ov_fopen(file.c_str(), &state->file); code != 0) {
        error_ = std::string("the file ") + Describe(code);
        return;
    }
    const vorbis_info* info = ov_info(&state->file, -1);
    const ogg_int64_t total = ov_pcm_total(&state->file, -1);
    if (!info || total < 0 || ov_streams(&state->file) != 1) {
        // A chained file may change its channels between links; the game's files have one link.
        error_ = "the file holds no single Vorbis stream";
        // State has no destructor that closes the file, so an exit after a successful ov_fopen
        // must clear it until state_ takes over.
        ov_clear(&state->file);
        return;
    }
    channels_ = info->channels;
    sampleRate_ = static_cast<int>(info->rate);
    frames_ = total;
    state_ = std::move(state);
}

VorbisFile::~VorbisFile() {
    if (state_) ov_clear(&state_->file);
}

// One ov_read may bring far less than was asked, so the loop goes on until the request is filled
// or the track ends. Fewer frames than asked mean the end was reached, and 0 that nothing was
// left.
long VorbisFile::Read(int16_t* out, long frames) {
    if (!state_) return -1;
    const long wanted = frames * channels_ * static_cast<long>(sizeof(int16_t));
    long got = 0;
    while (got < wanted) {
        int section = 0;
        constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
        long bytes = ov_read(&state_->file, reinterpret_cast<char*>(out) + got, static_cast<int>(wanted - got),
                             bigEndian, 2, 1, &section);
        if (bytes == 0) break;
        if (bytes == OV_HOLE) continue; // a lost page: the decoder carries on after it
        if (bytes < 0) {
            error_ = std::string("the file ") + Describe(static_cast<int>(bytes));
            return -1;
        }
        got += bytes;
    }
    // Bytes back to frames: 4096 bytes of stereo are 1024 frames.
    return got / (channels_ * static_cast<long>(sizeof(int16_t)));
}

bool VorbisFile::Rewind() {
    if (!state_) return false;
    if (int code = ov_pcm_seek(&state_->file, 0); code != 0) {
        error_ = std::string("the file ") + Describe(code);
        return false;
    }
    return true;
}

} // namespace engine
