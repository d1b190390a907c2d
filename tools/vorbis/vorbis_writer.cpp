/*
 * Encodes planar float channels as Ogg Vorbis with libvorbis and returns the bytes. Each round
 * hands over a chunk of frames, turns the blocks that are ready into packets and collects the
 * pages they fill. The working state is held in locals, so the parallel jobs in sounds.cpp do not
 * share an encoder. A successful result contains at least the headers, even for zero frames, so an
 * empty vector can only mean refusal.
 */
#include "tools/vorbis/vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

// Sets only how much is handed over at once; the encoder chooses its own block sizes.
constexpr size_t CHUNK_FRAMES = 4096;

void append_pages(ogg_stream_state& stream, std::vector<unsigned char>& ogg, bool flush)
{
    ogg_page page;
    // Runs until no page is left, since one packet may complete several.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        ogg.insert(ogg.end(), page.header, page.header + page.header_len);
        ogg.insert(ogg.end(), page.body, page.body + page.body_len);
    }
}

} // namespace

std::vector<unsigned char> encode_vorbis(const std::vector<const float*>& channels, size_t frames, int rate,
                                         float quality, int serial)
{
    std::vector<unsigned char> ogg;
    const int channel_count = static_cast<int>(channels.size());
    vorbis_info info;
    vorbis_info_init(&info);
    // Having no channels is refused before the encoder is asked. The info has been initialised by
    // then and must be cleared on this path too.
    if (channel_count == 0 || vorbis_encode_init_vbr(&info, channel_count, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return ogg;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    // The three headers must go in first and in this order, as a decoder needs them before any
    // audio.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    append_pages(stream, ogg, true);

    for (size_t done = 0;;) {
        // Never more than what is left, so the subtraction cannot wrap. With 5000 frames the
        // rounds take 4096, 904 and 0.
        const size_t n = std::min(CHUNK_FRAMES, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            // The encoder's buffer is planar too, so channel c is copied straight across. Every
            // pointer must give access to the full number of frames.
            for (int c = 0; c < channel_count; ++c)
                std::copy(channels[c] + done, channels[c] + done + n, buffer[c]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // A chunk may complete no block or several, so this drains all that are ready before more
        // samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                append_pages(stream, ogg, false);
            }
        }
        if (n == 0)
            break;
    }
    // Writes out the last page, which is usually only partly filled and which pageout might
    // otherwise hold back.
    append_pages(stream, ogg, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ogg;
}
