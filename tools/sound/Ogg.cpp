/*
 * Samples pass through three stages: the Vorbis encoder cuts them into blocks, each block becomes
 * packets, and the Ogg stream gathers packets into pages that go to the file. The three header
 * packets must go first, and the encoder must be told of the end before the last pages are
 * flushed.
 */
#include "Ogg.h"

#include <cstdio>
#include <memory>

#include <vorbis/vorbisenc.h>

#include "Dsp.h"

namespace sound {

bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels, float quality) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kRate, quality) != 0) return false;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    bool ok = true;
    const auto flushPages = [&](bool all) {
        ogg_page page;
        // pageout yields a page once enough data has gathered, while flush forces out whatever is
        // waiting. After a failed write, ok stays false and the remaining pages are drained
        // without being written.
        while (all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            ok = ok && std::fwrite(page.header, 1, size_t(page.header_len), out.get()) == size_t(page.header_len);
            ok = ok && std::fwrite(page.body, 1, size_t(page.body_len), out.get()) == size_t(page.body_len);
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Forced out here because Vorbis audio must begin on a fresh page.
    flushPages(true);

    const size_t frames = samples.size() / size_t(channels);
    constexpr size_t kChunk = 4096;
    for (size_t at = 0;; at += kChunk) {
        // 10000 frames go in as 4096, 4096 and 1808, then one round with count 0 lets the encoder
        // release its last blocks.
        const size_t count = at < frames ? std::min(kChunk, frames - at) : 0;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * size_t(channels) + size_t(c)];
        }
        vorbis_analysis_wrote(&dsp, int(count)); // zero marks the end
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                flushPages(false);
            }
        }
        if (count == 0) break;
    }
    flushPages(true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    // The encoder state refers to info, so info is cleared last.
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok;
}

} // namespace sound
