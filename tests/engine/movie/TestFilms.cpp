/*
 * Encodes short films with the FFmpeg libraries and classifies the colours of decoded pixels. The
 * writer opens a picture stream and, if asked, a sound stream, writes the header, then fills one
 * frame at a time and passes it through the encoder to the muxer. Each stream reuses a single
 * frame and counts its own position, and comparing those positions in seconds decides which stream
 * goes next. Both encoders must be flushed before the trailer is written.
 */
#include "TestFilms.h"

#include <cstring>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace filmtest {

namespace {

// State of one output stream. The context and the frame are released by Free, while the stream
// belongs to the format context and goes with it.
struct Encoder {
    AVCodecContext* context = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    // Counts pictures for the video encoder and samples per channel for the sound encoder.
    int64_t next = 0; // in the encoder's time base
};

// Sends one frame and writes whatever packets are ready, which may be none or several because the
// encoder can hold frames back. A null frame tells the encoder that no more will come, so the loop
// then empties it.
void Drain(AVFormatContext* format, Encoder& encoder, AVFrame* frame) {
    ASSERT_GE(avcodec_send_frame(encoder.context, frame), 0);
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(encoder.context, packet) == 0) {
        // The muxer may choose another time base for the stream when it writes the header. Picture
        // 15 at 1/30 would become 7680 at 1/15360, the same half second.
        av_packet_rescale_ts(packet, encoder.context->time_base, encoder.stream->time_base);
        packet->stream_index = encoder.stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the same one can
        // receive the next output.
        ASSERT_GE(av_interleaved_write_frame(format, packet), 0);
    }
    av_packet_free(&packet);
}

void OpenPictures(AVFormatContext* format, Encoder& video, const FilmSpec& spec) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    ASSERT_NE(codec, nullptr) << "no H.264 encoder";
    video.stream = avformat_new_stream(format, nullptr);
    video.context = avcodec_alloc_context3(codec);
    video.context->width = spec.width;
    video.context->height = spec.height;
    video.context->time_base = {1, spec.framesPerSecond};
    video.context->framerate = {spec.framesPerSecond, 1};
    video.context->pix_fmt = AV_PIX_FMT_YUV420P;
    video.context->gop_size = 10;
    // MP4 keeps the codec's headers in the container rather than in the stream. The flag has to be
    // set before the encoder is opened, as that is when the headers are made.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) video.context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(video.context->priv_data, "preset", "ultrafast", 0);
    ASSERT_GE(avcodec_open2(video.context, codec, nullptr), 0);
    // Copied only after opening, so that those headers go along with the size and format.
    avcodec_parameters_from_context(video.stream->codecpar, video.context);
    video.stream->time_base = video.context->time_base;
    video.frame = av_frame_alloc();
    video.frame->format = AV_PIX_FMT_YUV420P;
    video.frame->width = spec.width;
    video.frame->height = spec.height;
    // Allocates from the format, width and height set just above, so they must come first.
    ASSERT_GE(av_frame_get_buffer(video.frame, 0), 0);
}

void OpenSound(AVFormatContext* format, Encoder& sound) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    ASSERT_NE(codec, nullptr) << "no AAC encoder";
    sound.stream = avformat_new_stream(format, nullptr);
    sound.context = avcodec_alloc_context3(codec);
    sound.context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    sound.context->sample_rate = 44100;
    sound.context->bit_rate = 96000;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av_channel_layout_copy(&sound.context->ch_layout, &stereo);
    sound.context->time_base = {1, 44100};
    if (format->oformat->flags & AVFMT_GLOBALHEADER) sound.context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_GE(avcodec_open2(sound.context, codec, nullptr), 0);
    avcodec_parameters_from_context(sound.stream->codecpar, sound.context);
    sound.stream->time_base = sound.context->time_base;
    sound.frame = av_frame_alloc();
    sound.frame->format = AV_SAMPLE_FMT_FLTP;
    sound.frame->sample_rate = 44100;
    // The encoder sets its frame size when it is opened, and it expects that many samples in each
    // frame but the last.
    sound.frame->nb_samples = sound.context->frame_size;
    av_channel_layout_copy(&sound.frame->ch_layout, &stereo);
    ASSERT_GE(av_frame_get_buffer(sound.frame, 0), 0);
}

// Red, then blue, in the studio range of YUV.
void Paint(AVFrame* frame, bool red) {
    // The encoder may still refer to the buffer of the last frame sent. This gives the frame a
    // buffer of its own in that case, so that painting doesn't alter a picture still being
    // encoded.
    av_frame_make_writable(frame);
    const uint8_t y = red ? 81 : 41, u = red ? 90 : 240, v = red ? 240 : 110;
    // Goes row by row because a row in memory can be longer than the picture is wide.
    for (int row = 0; row < frame->height; ++row)
        std::memset(frame->data[0] + row * frame->linesize[0], y, frame->width);
    // In 4:2:0 the two colour planes have half the width and half the height, 80 by 45 for a 160
    // by 90 film.
    for (int row = 0; row < frame->height / 2; ++row) {
        std::memset(frame->data[1] + row * frame->linesize[1], u, frame->width / 2);
        std::memset(frame->data[2] + row * frame->linesize[2], v, frame->width / 2);
    }
}

// The start is the frame's first sample counted from the beginning of the film, so the sine
// carries on smoothly from one frame to the next.
void Tone(AVFrame* frame, int64_t start) {
    av_frame_make_writable(frame);
    // The sample format is planar, so each channel has a buffer of its own.
    for (int c = 0; c < 2; ++c) {
        auto* samples = reinterpret_cast<float*>(frame->data[c]);
        for (int i = 0; i < frame->nb_samples; ++i)
            samples[i] = 0.4F * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * (start + i) / 44100.0));
    }
}

void Free(Encoder& encoder) {
    av_frame_free(&encoder.frame);
    avcodec_free_context(&encoder.context);
}

} // namespace

void WriteFilm(const std::filesystem::path& file, const FilmSpec& spec) {
    std::filesystem::create_directories(file.parent_path());
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* format = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()), 0);
    Encoder video, sound;
    OpenPictures(format, video, spec);
    if (spec.sound) OpenSound(format, sound);
    ASSERT_GE(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(format, nullptr), 0);

    const auto pictures = static_cast<int64_t>(std::lround(spec.seconds * spec.framesPerSecond));
    const auto samples = static_cast<int64_t>(std::lround(spec.seconds * 44100));
    // Interleaved by time, as a muxer likes them.
    for (;;) {
        const double pictureAt = static_cast<double>(video.next) / spec.framesPerSecond;
        // Without sound this time lies past the end of the film, and soundLeft stays false, so
        // only pictures are chosen.
        const double soundAt = spec.sound ? static_cast<double>(sound.next) / 44100 : spec.seconds + 1;
        const bool picturesLeft = video.next < pictures, soundLeft = spec.sound && sound.next < samples;
        if (!picturesLeft && !soundLeft) break;
        // The stream that is behind goes next, and a tie goes to the picture. Once one stream has
        // run out, the other goes on alone.
        if (picturesLeft && (!soundLeft || pictureAt <= soundAt)) {
            // Whole-number halving: of 30 pictures, 0 to 14 are red and 15 to 29 blue; of 15
            // pictures, 7 are red and 8 blue.
            Paint(video.frame, video.next < pictures / 2);
            video.frame->pts = video.next++;
            Drain(format, video, video.frame);
        } else {
            Tone(sound.frame, sound.next);
            sound.frame->pts = sound.next;
            // Sound advances by whole frames and may run a little past the film. With 1024 samples
            // a frame, one second takes 44 frames, or 45056 samples.
            sound.next += sound.frame->nb_samples;
            Drain(format, sound, sound.frame);
        }
    }
    // Packets still held in the encoders have to reach the file before the trailer closes it.
    Drain(format, video, nullptr);
    if (spec.sound) Drain(format, sound, nullptr);
    av_write_trailer(format);
    avio_closep(&format->pb);
    Free(video);
    if (spec.sound) Free(sound);
    avformat_free_context(format);
}

char ColourOf(const unsigned char* rgba) {
    // The wide margins allow for losses in encoding and colour conversion. Green and alpha play no
    // part.
    if (rgba[0] > 180 && rgba[2] < 80) return 'r';
    if (rgba[2] > 180 && rgba[0] < 80) return 'b';
    return '?';
}

} // namespace filmtest
