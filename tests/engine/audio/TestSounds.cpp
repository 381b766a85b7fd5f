/*
 * Makes sound files of known content and measures what a device renders, so that audio tests can
 * compare numbers. Synthesize turns tones into samples, WriteSound encodes them as WAVE or Vorbis,
 * and LoopbackTest puts the files into a private asset folder and plays them on a loopback device.
 * The measures look at the left channel of interleaved stereo between two times in seconds.
 * LoopbackTest::Listen ties world time to sound by stepping the world and then rendering the same
 * length.
 */
#include "TestSounds.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

#include <vorbis/vorbisenc.h>

#include "engine/audio/SoundClip.h"
#include "engine/files/Assets.h"

namespace audiotest {

// The phase runs on from one tone to the next, so a change of pitch makes no jump in the wave. A
// frequency of zero gives silence and leaves the phase where it was. The channels get the same
// value, one after the other within a frame.
std::vector<float> Synthesize(const std::vector<Tone>& tones, int channels, int rate, double phase) {
    // Half of full scale, so two tones played together stay within the range from -1 to 1.
    constexpr float amplitude = 0.5F;
    std::vector<float> samples;
    for (const Tone& tone : tones) {
        const auto frames = static_cast<size_t>(std::lround(tone.seconds * rate));
        for (size_t i = 0; i < frames; ++i) {
            const float value = tone.frequency > 0 ? amplitude * static_cast<float>(std::sin(phase)) : 0.0F;
            phase += 2 * std::numbers::pi * tone.frequency / rate;
            for (int c = 0; c < channels; ++c) samples.push_back(value);
        }
    }
    return samples;
}

namespace {
// Writes the lowest byte first, as RIFF files want it whatever the machine's own order: 0x1234 in
// two bytes becomes 0x34, 0x12. Higher bytes are dropped, which lets a negative number cast to
// unsigned come out in two's complement at the smaller width.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Encodes the samples first, since the header states their size in bytes, and then joins a 44 byte
// header and the data. The samples must lie within -1 to 1, or the integer kinds wrap around.
std::string WaveBytes(const std::vector<float>& samples, int channels, int rate, Kind kind) {
    const int bits = kind == Kind::Wave8 ? 8 : kind == Kind::Wave24 ? 24 : kind == Kind::WaveFloat ? 32 : 16;
    const int width = bits / 8;
    std::string data;
    for (float s : samples) {
        if (kind == Kind::WaveFloat) {
            uint32_t raw = 0;
            // Takes the float's bits as they are; a cast would convert the value.
            std::memcpy(&raw, &s, sizeof raw);
            Put(data, raw, 4);
        } else if (kind == Kind::Wave8) {
            // Eight bit WAVE samples are unsigned with silence at 128: 0.5 becomes 64 + 128 = 192.
            Put(data, static_cast<uint32_t>(std::lround(s * 127.0F) + 128), 1);
        } else {
            // The largest value at this width, 32767 for 16 bits, so 0.5 is stored as 16384.
            const double top = std::ldexp(1.0, bits - 1) - 1;
            Put(data, static_cast<uint32_t>(static_cast<int32_t>(std::lround(s * top))), width);
        }
    }
    std::string out = "RIFF";
    // The RIFF size leaves out the 8 bytes of its own tag and size field: 44 - 8 = 36, plus the
    // data.
    Put(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    // Format 3 marks float samples, 1 integer ones.
    Put(out, kind == Kind::WaveFloat ? 3 : 1, 2);
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate * channels * width), 4);
    Put(out, static_cast<uint32_t>(channels * width), 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    out += "data";
    Put(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

// Runs the samples through the Vorbis encoder into an Ogg stream held in memory: three header
// packets, then the sound, then an end mark. Throws when the encoder does not accept the channel
// count or rate.
std::string VorbisBytes(const std::vector<float>& samples, int channels, int rate) {
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.8F) != 0) throw std::runtime_error("vorbis encoder refused");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_page page;
    // Without flush a page comes out once enough packets have gathered; with flush whatever is
    // left is forced out. A page points into memory that the stream reuses, so its bytes are
    // copied at once.
    auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<char*>(page.header), static_cast<size_t>(page.header_len));
            out.append(reinterpret_cast<char*>(page.body), static_cast<size_t>(page.body_len));
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Forced out here because in Ogg Vorbis the sound must begin on a page of its own after the
    // headers.
    writePages(true);
    auto drain = [&] {
        ogg_packet packet;
        // Blocks come out once the encoder has enough samples, so one call may yield none or
        // several. Each passes through the bitrate stage, which hands out the finished packets.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
    };
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    for (size_t at = 0; at < frames; at += 1024) {
        // The last round takes what is left: 22050 frames make 21 rounds of 1024 and one of 546.
        const size_t n = std::min<size_t>(1024, frames - at);
        // The encoder wants one array for each channel, so the interleaved samples are taken apart
        // here, and the call to wrote then tells it how many were filled in.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * static_cast<size_t>(channels) + c];
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Zero samples mark the end of the sound. The encoder then releases the blocks it held back,
    // and the final flush writes the last page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    writePages(true);
    // The encoder states go in the reverse order of their making, the info last because the others
    // refer to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Times before the start count as frame 0, since a negative number would turn into a huge size_t.
size_t Frame(double seconds, int rate) { return static_cast<size_t>(std::max(0L, std::lround(seconds * rate))); }

// Calls f with the left sample of each frame from one time up to, but not including, the other.
// The end is cut to the recording's length, so a range beyond it makes no calls.
template <class F>
void EachLeft(const std::vector<float>& stereo, double from, double to, int rate, F&& f) {
    const size_t end = std::min(Frame(to, rate), stereo.size() / 2);
    for (size_t i = Frame(from, rate); i < end; ++i) f(stereo[i * 2]);
}
} // namespace

void WriteSound(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int rate,
                Kind kind) {
    WriteBytes(file,
               kind == Kind::Vorbis ? VorbisBytes(samples, channels, rate) : WaveBytes(samples, channels, rate, kind));
}

std::string WaveBytesOf(const std::vector<float>& samples, int channels) {
    return WaveBytes(samples, channels, kRate, Kind::Wave16);
}

// Creates the folders on the way and replaces a file already there. The stream closes on return,
// so the caller can load the file straight away.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// For a whole number of cycles of a sine this is its amplitude over the square root of two, about
// 0.354 for 0.5. A range with no samples gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& stereo, double from, double to, int rate) {
    double sum = 0;
    size_t count = 0;
    EachLeft(stereo, from, to, rate, [&](float s) {
        sum += double(s) * s;
        ++count;
    });
    return count ? std::sqrt(sum / count) : 0.0;
}

double Peak(const std::vector<float>& stereo, double from, double to, int rate) {
    double peak = 0;
    EachLeft(stereo, from, to, rate, [&](float s) { peak = std::max(peak, double(std::fabs(s))); });
    return peak;
}

double Frequency(const std::vector<float>& stereo, double from, double to, int rate) {
    // A crossing counts once the signal has gone clearly below zero and then clearly above: noise near zero
    // adds none.
    const double level = 0.05 * Peak(stereo, from, to, rate);
    int crossings = 0;
    bool low = false;
    EachLeft(stereo, from, to, rate, [&](float s) {
        if (s < -level) low = true;
        if (low && s > level) {
            ++crossings;
            low = false;
        }
    });
    // Divides by the range asked for, so it should lie within the recording. One crossing more or
    // less changes the result by 1 / (to - from): 2.5 Hz over 0.4 s.
    return crossings / (to - from);
}

double LargestStep(const std::vector<float>& stereo, double from, double to, int rate) {
    double largest = 0;
    float previous = 0;
    bool first = true;
    EachLeft(stereo, from, to, rate, [&](float s) {
        // The first sample has no neighbour within the range; measured against the initial zero it
        // would look like a jump.
        if (!first) largest = std::max(largest, double(std::fabs(s - previous)));
        previous = s;
        first = false;
    });
    return largest;
}

double QuietestWindow(const std::vector<float>& stereo, double from, double to, double window, int rate) {
    double quietest = 1e9;
    // Windows overlap by half, so a short gap at the border of one falls inside the next. The
    // small allowance keeps rounding from losing the last window. A range shorter than one window
    // measures nothing and gives 1e9.
    for (double t = from; t + window <= to + 1e-9; t += window / 2)
        quietest = std::min(quietest, Rms(stereo, t, t + window, rate));
    return quietest;
}

// The listener writes through this pointer, so the object has to stay in place while it is
// registered; the destructor takes the listener away.
LogCapture::LogCapture()
    : id_(engine::Log::AddListener(
          [this](engine::Log::Level level, std::string_view line) { lines.emplace_back(level, std::string(line)); })) {}

LogCapture::~LogCapture() { engine::Log::RemoveListener(id_); }

int LogCapture::Count(engine::Log::Level level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.first == level; }));
}

// Gives each test its own folder, world and device. The process id and the counter keep folders
// apart, also between test programs running at once. The cache is emptied because clips are
// remembered by path, and tests reuse the same paths.
void LoopbackTest::SetUp() {
    static int made = 0;
    folder = std::filesystem::temp_directory_path() /
             ("sound-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(folder);
    oldRoot = engine::Assets::Root();
    engine::Assets::SetRoot(folder);
    engine::SoundClip::ClearCache();
    world = std::make_unique<engine::World>();
    device = engine::AudioDevice::OpenLoopback(kRate);
    ASSERT_FALSE(device->IsSilent()) << "OpenAL cannot render into memory here";
    device->Attach(*world);
}

// Undoes SetUp, the device before the world it is attached to. The device must be closed here, as
// the next test could not open another while it lives.
void LoopbackTest::TearDown() {
    device.reset();
    world.reset();
    engine::SoundClip::ClearCache();
    engine::Assets::SetRoot(oldRoot);
    std::filesystem::remove_all(folder);
}

// Returns the asset path, which works directly in Load and Play because the folder is the asset
// root.
std::string LoopbackTest::Write(const std::string& asset, const std::vector<Tone>& tones, Kind kind, int channels,
                                double phase) {
    WriteSound(folder / asset, Synthesize(tones, channels, kRate, phase), channels, kRate, kind);
    return asset;
}

std::vector<float> LoopbackTest::Listen(double seconds) {
    // One frame of a game at 60 frames a second, for instance 735 sound frames at a rate of 44100.
    constexpr int kFrameSamples = kRate / 60;
    std::vector<float> heard;
    for (int done = 0, total = static_cast<int>(std::lround(seconds * kRate)); done < total;) {
        const int frames = std::min(kFrameSamples, total - done);
        // The step comes before the render, so fades and refills due in this frame act on the
        // sound it yields. The last frame may be shorter, which keeps world time and sound at the
        // length asked for.
        world->Step(static_cast<double>(frames) / kRate);
        auto part = device->Render(frames);
        heard.insert(heard.end(), part.begin(), part.end());
        done += frames;
    }
    return heard;
}

// Renders in one piece without stepping the world, so nothing that depends on a frame update
// happens meanwhile.
std::vector<float> LoopbackTest::RenderOnly(double seconds) {
    return device->Render(static_cast<int>(std::lround(seconds * kRate)));
}

} // namespace audiotest
