#include "tools/resgen/resgen.h"
#include "tools/resgen/file_io.h"
#include "tools/resgen/music_composer.h"
#include "tools/resgen/sound_effects.h"
#include "tools/resgen/synth.h"
#include "tools/vorbis/vorbis_writer.h"

#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr float k_effect_quality = 0.4f;
constexpr float k_music_quality = 0.2f;
// Fixed, so the bytes depend on the samples alone.
constexpr int k_serial = 20201;

struct SOUND_JOB {
    std::string file;
    std::function<SYNTH()> make;
    float quality;
    std::vector<unsigned char> ogg;
};

} // namespace

// Each file is synthesised and encoded on its own thread: the work of one
// never touches another's, so the bytes stay the same whatever the order.
int generate_sounds(const RESGEN_CONTEXT& ctx)
{
    std::vector<SOUND_JOB> jobs;
    for (const std::string& name : effect_names())
        jobs.push_back(SOUND_JOB{name, [name] { return make_effect(name); }, k_effect_quality, {}});
    for (const MUSIC_PIECE& piece : music_pieces())
        jobs.push_back(SOUND_JOB{piece.file, [&piece] { return compose(piece); }, k_music_quality, {}});

    std::vector<std::thread> threads;
    for (SOUND_JOB& job : jobs)
        threads.emplace_back([&job] {
            const SYNTH sound = job.make();
            job.ogg = encode_vorbis({sound.left().data(), sound.right().data()}, sound.left().size(), SYNTH::k_rate,
                                    job.quality, k_serial);
        });
    for (std::thread& t : threads)
        t.join();

    for (const SOUND_JOB& job : jobs) {
        const std::string path = ctx.out_root + "/data/audio/" + job.file;
        if (job.ogg.empty()) {
            std::fprintf(stderr, "resgen: cannot encode %s\n", path.c_str());
            return 1;
        }
        if (!write_file(path, std::string(job.ogg.begin(), job.ogg.end())))
            return 1;
    }
    return 0;
}
