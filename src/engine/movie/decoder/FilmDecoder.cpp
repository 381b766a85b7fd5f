// The film decoder module: FFmpeg's demuxer and decoders behind the small table of FilmDecoder.h. Built as a module
// of its own and loaded only when a movie starts.

#include "engine/movie/decoder/FilmDecoder.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

struct VvFilm {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    int videoStream = -1, soundStream = -1;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;   // the picture last handed out
    AVFrame* samples = nullptr; // the sound being decoded
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    // Backs the samples pointer of a sound piece; the next run of sound overwrites it and may move
    // it.
    std::vector<int16_t> converted;
    // Sound counts as done until OpenSound has both a decoder and a resampler, so a silent film
    // ends with its pictures alone.
    bool demuxerDone = false, videoDone = false, soundDone = true;
    // Damaged packets in a row, over both streams together; a packet that either decoder accepts
    // sets it back to 0.
    int brokenPackets = 0;
    std::string error;
};

namespace {

// Decoders pick up again after a damaged packet; only a long run of them means the file is broken through.
constexpr int kBrokenPacketsAllowed = 32;

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// A reason longer than the caller's buffer is cut off but still ends in a null character.
void Fail(char* error, size_t size, const std::string& reason) {
    if (error && size > 0) std::snprintf(error, size, "%s", reason.c_str());
}

// Returns an opened decoder that the caller must free, or null with the reason filled in. A failed
// allocation is turned into an error code, so that it shares the clean-up below with the other
// failures.
AVCodecContext* OpenDecoder(AVStream* stream, std::string& reason) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        reason = std::string("no decoder for ") + avcodec_get_name(stream->codecpar->codec_id);
        return nullptr;
    }
    AVCodecContext* context = avcodec_alloc_context3(codec);
    int code = context ? avcodec_parameters_to_context(context, stream->codecpar) : AVERROR(ENOMEM);
    if (code >= 0) {
        // Tells the decoder the unit of the packets' timestamps, which is the stream's own; it has
        // to be set before the decoder opens.
        context->pkt_timebase = stream->time_base;
        code = avcodec_open2(context, codec, nullptr);
    }
    if (code < 0) {
        reason = std::string("cannot open the ") + codec->name + " decoder: " + Describe(code);
        avcodec_free_context(&context);
        return nullptr;
    }
    return context;
}

// Also takes a film that Open gave up on halfway: the FFmpeg calls here accept members that are
// still null.
void Close(VvFilm* film) {
    if (!film) return;
    sws_freeContext(film->scaler);
    swr_free(&film->resampler);
    av_frame_free(&film->frame);
    av_frame_free(&film->samples);
    av_packet_free(&film->packet);
    avcodec_free_context(&film->video);
    avcodec_free_context(&film->sound);
    avformat_close_input(&film->format);
    delete film;
}

// Sound is optional, so each path returns true. On a failure the stream index goes back to -1 and
// the decoder to null, which makes Feed drop the sound packets and Info report no sound.
bool OpenSound(VvFilm* film) {
    if (film->soundStream < 0) return true;
    std::string reason;
    film->sound = OpenDecoder(film->format->streams[film->soundStream], reason);
    // A film whose sound can't be decoded still shows: it plays silent.
    if (!film->sound) {
        film->soundStream = -1;
        return true;
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // Input and output share one sample rate, so this changes only the channel layout and the
    // sample format, and the sound keeps its length.
    const int code =
        swr_alloc_set_opts2(&film->resampler, &stereo, AV_SAMPLE_FMT_S16, film->sound->sample_rate,
                            &film->sound->ch_layout, film->sound->sample_fmt, film->sound->sample_rate, 0, nullptr);
    if (code < 0 || swr_init(film->resampler) < 0) {
        avcodec_free_context(&film->sound);
        film->soundStream = -1;
        return true;
    }
    film->soundDone = false;
    return true;
}

VvFilm* Open(const char* path, char* error, size_t errorSize) {
    // Our own log says what went wrong; the libraries' lines would only repeat it.
    av_log_set_level(AV_LOG_QUIET);
    auto* film = new VvFilm;
    int code = avformat_open_input(&film->format, path, nullptr, nullptr);
    if (code < 0) {
        Fail(error, errorSize, Describe(code));
        Close(film);
        return nullptr;
    }
    code = avformat_find_stream_info(film->format, nullptr);
    if (code < 0) {
        Fail(error, errorSize, "cannot read the streams: " + Describe(code));
        Close(film);
        return nullptr;
    }
    film->videoStream = av_find_best_stream(film->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (film->videoStream < 0) {
        Fail(error, errorSize, "the file holds no pictures");
        Close(film);
        return nullptr;
    }
    std::string reason;
    film->video = OpenDecoder(film->format->streams[film->videoStream], reason);
    // A decoder that opened without a picture size is refused here, since the size fixes the width
    // and height given to the caller.
    if (!film->video || film->video->width <= 0 || film->video->height <= 0) {
        Fail(error, errorSize, film->video ? "the pictures have no size" : reason);
        Close(film);
        return nullptr;
    }
    // Naming the picture stream makes FFmpeg prefer sound that belongs with it. Without any sound
    // the result is negative, which OpenSound takes as a silent film.
    film->soundStream = av_find_best_stream(film->format, AVMEDIA_TYPE_AUDIO, -1, film->videoStream, nullptr, 0);
    OpenSound(film);
    film->packet = av_packet_alloc();
    film->frame = av_frame_alloc();
    film->samples = av_frame_alloc();
    return film;
}

void Info(const VvFilm* film, VvFilmInfo* info) {
    const AVStream* stream = film->format->streams[film->videoStream];
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    info->width = film->video->width;
    info->height = film->video->height;
    // The time per picture is the inverse of the rate: 24000/1001 pictures a second become
    // 1001/24000, about 0.0417 seconds. With no usable rate, 30 a second is assumed.
    info->frameSeconds = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
    // FFmpeg counts this in microseconds, so 5500000 becomes 5.5. Its mark for an unknown duration
    // is negative and ends up as 0.
    info->duration = film->format->duration > 0 ? static_cast<double>(film->format->duration) / AV_TIME_BASE : 0.0;
    info->hasSound = film->sound ? 1 : 0;
    info->sampleRate = film->sound ? film->sound->sample_rate : 0;
}

// Counts from the stream's own first timestamp, as a file need not start at 0. With a time base of
// 1/90000 and a start of 9000, timestamp 99000 gives 1.0 second. A missing timestamp gives 0.
double Seconds(const VvFilm* film, int stream, int64_t timestamp) {
    if (timestamp == AV_NOPTS_VALUE) return 0.0;
    const AVStream* s = film->format->streams[stream];
    const int64_t start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    return static_cast<double>(timestamp - start) * av_q2d(s->time_base);
}

// Hands the next packet to its decoder; at the end of the file, flushes both decoders.
bool Feed(VvFilm* film) {
    if (film->demuxerDone) return true;
    const int code = av_read_frame(film->format, film->packet);
    if (code == AVERROR_EOF) {
        film->demuxerDone = true;
        // An empty packet starts draining: the decoder hands out the pictures it still holds and
        // then reports the end, which Next waits for.
        avcodec_send_packet(film->video, nullptr);
        if (film->sound) avcodec_send_packet(film->sound, nullptr);
        return true;
    }
    if (code < 0) {
        film->error = "cannot read the file: " + Describe(code);
        return false;
    }
    // Packets of other streams, such as subtitles, find no decoder and are dropped. A soundStream
    // of -1 matches no packet.
    AVCodecContext* decoder = film->packet->stream_index == film->videoStream   ? film->video
                              : film->packet->stream_index == film->soundStream ? film->sound
                                                                                : nullptr;
    if (!decoder) {
        av_packet_unref(film->packet);
        return true;
    }
    const int sent = avcodec_send_packet(decoder, film->packet);
    av_packet_unref(film->packet);
    // Next empties a decoder before it feeds more, so a full one is normally a sound decoder that
    // was given up after an error. Its packets are dropped here and the pictures go on.
    if (sent >= 0 || sent == AVERROR(EAGAIN)) {
        film->brokenPackets = 0;
        return true;
    }
    // The 32nd damaged packet in a row is still passed over and the 33rd ends the film. Any other
    // error ends it at once, without being counted.
    if (sent == AVERROR_INVALIDDATA && ++film->brokenPackets <= kBrokenPacketsAllowed) return true;
    film->error = "cannot decode: " + Describe(sent);
    return false;
}

// Takes a decoded run of sound, as stereo at the sound's own rate.
bool TakeSound(VvFilm* film, VvFilmPiece* piece) {
    const int room = swr_get_out_samples(film->resampler, film->samples->nb_samples);
    // The resampler gives an upper bound in frames, and each frame takes two values: room for 1024
    // frames needs 2048.
    film->converted.resize(static_cast<size_t>(std::max(room, 0)) * 2);
    auto* out = reinterpret_cast<uint8_t*>(film->converted.data());
    const int frames =
        swr_convert(film->resampler, &out, room, const_cast<const uint8_t**>(film->samples->extended_data),
                    film->samples->nb_samples);
    // The resampler may have nothing to give yet; Next then goes round again instead of handing
    // out an empty run.
    if (frames <= 0) return false;
    piece->time = Seconds(film, film->soundStream, film->samples->best_effort_timestamp);
    piece->samples = film->converted.data();
    piece->frames = frames;
    return true;
}

VvFilmStep Next(VvFilm* film, VvFilmPiece* piece) {
    *piece = {};
    // A bounded loop: each turn either hands something out or feeds one packet.
    for (;;) {
        if (!film->videoDone) {
            // Receiving first releases the picture from the call before, so Picture has to be
            // called before the next step.
            const int code = avcodec_receive_frame(film->video, film->frame);
            if (code == 0) {
                piece->time = Seconds(film, film->videoStream, film->frame->best_effort_timestamp);
                return VV_FILM_PICTURE;
            }
            if (code == AVERROR_EOF)
                film->videoDone = true;
            else if (code != AVERROR(EAGAIN)) {
                film->error = "cannot decode a picture: " + Describe(code);
                return VV_FILM_ERROR;
            }
        }
        if (!film->soundDone) {
            const int code = avcodec_receive_frame(film->sound, film->samples);
            if (code == 0) {
                const bool taken = TakeSound(film, piece);
                // The samples have been converted into the film's own buffer by now, so the
                // decoded frame can go while the piece stays valid.
                av_frame_unref(film->samples);
                if (taken) return VV_FILM_SOUND;
                continue;
            }
            // A sound track that breaks leaves the pictures to play on.
            if (code != AVERROR(EAGAIN)) film->soundDone = true;
        }
        if (film->videoDone && film->soundDone) return VV_FILM_END;
        // Flushed and still asking for more: a decoder that never drains counts as done.
        if (film->demuxerDone) film->videoDone = film->soundDone = true;
        // After the end of the file Feed does nothing, so the next turn finds both decoders done
        // and returns the end.
        if (!Feed(film)) return VV_FILM_ERROR;
    }
}

int Picture(VvFilm* film, uint8_t* rgba) {
    const AVFrame* frame = film->frame;
    // Empty before the first picture, and also after a step that asked for a picture and got none,
    // as when it gave sound instead.
    if (!frame->data[0]) {
        film->error = "there is no picture yet";
        return -1;
    }
    const int width = film->video->width, height = film->video->height;
    // Reuses the scaler while sizes and format stay the same and builds a new one when a frame
    // differs. The film owns it, and Close frees it.
    film->scaler =
        sws_getCachedContext(film->scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!film->scaler) {
        film->error = "cannot convert the pictures";
        return -1;
    }
    uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
    // Rows are packed without padding: a width of 1920 makes 7680 bytes a row.
    int strides[4] = {width * 4, 0, 0, 0};
    sws_scale(film->scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    return 0;
}

// The text belongs to the film, so the pointer must not be used after Close or a later error.
// Failures of Open use the caller's buffer instead, as no film comes back.
const char* Error(const VvFilm* film) { return film->error.c_str(); }

// Filled by position, so the order must match the members of VvFilmApi.
const VvFilmApi kApi = {VV_FILM_API_VERSION, Open, Info, Next, Picture, Error, Close};

} // namespace

// The unmangled name has to equal VV_FILM_API_SYMBOL, by which the module's user looks it up. The
// table is static and lives as long as the module is loaded.
extern "C" __attribute__((visibility("default"))) const VvFilmApi* vv_film_api() { return &kApi; }
