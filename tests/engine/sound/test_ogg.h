/*
 * Encodes a sine wave into a complete Ogg Vorbis stream in memory. Samples pass through the
 * libvorbis analysis into packets, libogg gathers the packets into pages, and each finished page
 * is appended to the returned bytes. The header packets go first, then the audio in chunks until
 * the page marked as end of stream is out.
 */
#pragma once
// Ogg Vorbis files made on the spot for the sound tests and benchmarks.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace KEL_TEST {

// A sine of the given length at half scale, the same tone on every channel.
// Parts of a chained file need serial numbers of their own.
inline std::vector<unsigned char> make_sine_ogg(int channels, int rate, double seconds,
                                                double frequency = 440.0, int serial = 1)
{
#ifdef __SANITIZE_ADDRESS__
    // libvorbisenc leaks part of its setup for more than two channels.
    __lsan::ScopedDisabler library_leak;
#endif
    std::vector<unsigned char> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // Settings the encoder refuses give an empty vector. Nothing but info is set up at this point,
    // so it alone is cleared.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    // Flush closes a page even when it is not full, so the audio begins on a fresh page, as Vorbis
    // in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);

    // 0.05 seconds at 44100 Hz make 2205 frames, submitted as chunks of 1024, 1024 and 157.
    const long frames = std::lround(seconds * rate);
    const double pi = std::acos(-1.0);
    long written = 0;
    bool done = false;
    while (!done) {
        const long chunk = std::min(1024L, frames - written);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
            for (long i = 0; i < chunk; ++i) {
                // The phase comes from the position in the whole stream, so the tone has no jump
                // between chunks.
                const float v = static_cast<float>(0.5 * std::sin(2.0 * pi * frequency * (written + i) / rate));
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = v;
            }
            written += chunk;
        }
        // A count of 0 tells the encoder that the input has ended. Without it no packet would
        // carry the end mark and the loop would not finish.
        vorbis_analysis_wrote(&dsp, chunk > 0 ? static_cast<int>(chunk) : 0);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append(page);
                    if (ogg_page_eos(&page))
                        done = true;
                }
            }
        }
    }
    // The block refers to the dsp state and that to info, so they are cleared in this order.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace KEL_TEST
