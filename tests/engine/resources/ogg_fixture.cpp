/*
 * Encodes a sine tone to Ogg Vorbis and returns the bytes as a string. Samples go through Vorbis
 * analysis into packets, the Ogg stream gathers the packets into pages, and append_page copies
 * each finished page to the result. The three header packets must come before the audio, and the
 * encoder states are cleared at the end.
 */
#include "ogg_fixture.h"

#include <cmath>
#include <vorbis/vorbisenc.h>

namespace {

void append_page(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

} // namespace

std::string make_ogg(int channels, int rate, float seconds)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.3f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    // Flushing forces the headers out even if they don't fill a page, so the audio data begins on
    // a fresh one.
    while (ogg_stream_flush(&stream, &page))
        append_page(out, page);

    // Samples per channel: a rate of 44100 for 0.5 seconds gives 22050.
    const int frames = static_cast<int>(static_cast<float>(rate) * seconds);
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            buffer[c][i] = 0.25f * std::sin(static_cast<float>(i) * 0.05f);
    }
    vorbis_analysis_wrote(&dsp, frames);
    // Writing zero samples marks the end of the input; without it the encoder would hold back the
    // last blocks.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            // Takes out pages only once they are full enough; what remains is flushed after the
            // loop.
            while (ogg_stream_pageout(&stream, &page))
                append_page(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page))
        append_page(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    // The info is cleared after the states that were set up from it.
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
