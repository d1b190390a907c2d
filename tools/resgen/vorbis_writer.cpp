/*
 * Encodes a SYNTH buffer with libvorbis and collects the Ogg pages in a string. Samples go to the
 * analyser in chunks, finished blocks become packets, packets enter the Ogg stream, and
 * append_pages() moves completed pages to the output. Pages are appended to what the string
 * already holds. If the encoder refuses the settings, the result is false and the string is
 * untouched.
 */
#include "tools/resgen/vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

constexpr int k_serial = 20201;

// Without flush, a page comes out only once enough data has gathered; with it, whatever is waiting
// is forced out. The page points into the stream's own storage, so it is copied before the next
// call.
void append_pages(ogg_stream_state& stream, std::string& ogg, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        ogg.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        ogg.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }
}

} // namespace

bool encode_vorbis(const SYNTH& sound, float quality, std::string& ogg)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, SYNTH::k_rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, k_serial);

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    // Flushing here makes the audio start on a fresh page, as the Vorbis mapping for Ogg requires.
    append_pages(stream, ogg, true);

    const std::vector<float>& left = sound.left();
    const std::vector<float>& right = sound.right();
    const size_t chunk = 4096;
    for (size_t done = 0;;) {
        // 10000 samples go in as 4096, 4096 and 1808, followed by a round with 0.
        const size_t n = std::min(chunk, left.size() - done);
        if (n == 0) {
            // Zero tells the encoder that the input has ended, so the blocks it still holds come
            // out below with the last packet marked as the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = left[done + i];
                buffer[1][i] = right[done + i];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                append_pages(stream, ogg, false);
            }
        }
        // Tested only after the blocks have been drained, otherwise the tail of the sound would be
        // lost.
        if (n == 0)
            break;
    }
    append_pages(stream, ogg, true);

    // Released in reverse order of setup, because the block refers to the dsp state and that to
    // the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}
