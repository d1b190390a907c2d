/*
 * Synthesises the game's short effects from thumps, noise, plucks and bells. A name selects both
 * the length of the buffer and the branch that mixes sounds into it; shared helpers supply the
 * wooden click and the run that ends in a chord. Levelling and the closing silence are then
 * applied to the whole mix, so gains matter only relative to each other within one effect.
 */
#include "tools/resgen/sound_effects.h"

#include <cmath>

namespace {

constexpr double k_effect_peak = 0.708;  // -3 dBFS
constexpr double k_end_silence = 0.35;

// Equal-tempered pitch, semitones from A4.
double note(int semitones)
{
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

// Offsets for note(): C5 is 3 semitones above A4, about 523 Hz. Adding 12 raises a note by an
// octave.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17, E6 = 19, G6 = 22;

void wooden_click(SYNTH& s, double t, double pitch, double gain)
{
    s.thump(t, pitch, 0.06, gain, 0);
    // The noise follows gain as the thump does, so the click keeps its character at any level.
    s.noise(t, 0.025, 0, 0.5 * gain, 0, 0.45, -0.3);
}

void jingle(SYNTH& s, const std::vector<int>& run, double step, const std::vector<int>& chord, double ring)
{
    double t = 0;
    // The cast avoids integer division, which would give 0 for each note. The loop leaves t one
    // step after the last note, where the chord enters: three notes at 0.14 s put it at 0.42 s.
    for (size_t i = 0; i < run.size(); ++i, t += step)
        s.pluck(t, note(run[i]), 0.6, 0.6, (static_cast<double>(i) / run.size() - 0.5) * 0.6, 0.45);
    // The index is cast before subtracting 1, since an unsigned 0 would wrap to a huge number.
    for (size_t i = 0; i < chord.size(); ++i)
        s.bell(t, note(chord[i]), ring, 0.35, (static_cast<double>(i) - 1) * 0.3, 2.0);
}

} // namespace

const std::vector<std::string>& effect_names()
{
    // These names must match the comparisons in make_effect, so a new effect needs an entry here
    // and a branch there.
    static const std::vector<std::string> names = {
        "button_click.ogg", "button_play_click.ogg", "button_level_click.ogg", "button_pack_click.ogg",
        "error.ogg", "trophie.ogg", "inc_multiplier.ogg", "bonus_ready.ogg",
        "use_bonus_shuffle.ogg", "tile_collapse.ogg", "tile_select.ogg", "level_normal.ogg",
        "level_good.ogg", "level_excellent.ogg", "pack_lock_broken.ogg", "money.ogg",
    };
    return names;
}

SYNTH make_effect(const std::string& name)
{
    // The length must cover the latest start plus its duration. For trophie.ogg the chord starts
    // at 0.42 s and rings 1.05 s, ending at 1.47 s of 1.5 s.
    SYNTH s(name == "level_excellent.ogg" ? 2.5 : name == "level_good.ogg" ? 2.0
            : name == "trophie.ogg" || name == "level_normal.ogg" ? 1.5
            : name == "use_bonus_shuffle.ogg" || name == "pack_lock_broken.ogg" ? 1.0
            : name == "bonus_ready.ogg" ? 0.8 : 0.45);
    if (name == "button_click.ogg") {
        wooden_click(s, 0, 900, 1.0);
    } else if (name == "button_play_click.ogg") {
        wooden_click(s, 0, 1000, 0.8);
        s.bell(0.02, note(E6), 0.4, 0.5, -0.1, 2.0);
        s.bell(0.08, note(B5 + 12), 0.35, 0.35, 0.2, 2.0);
    } else if (name == "button_level_click.ogg") {
        wooden_click(s, 0, 950, 0.8);
        s.pluck(0.02, note(E5), 0.2, 0.5, -0.1, 0.4);
        s.pluck(0.1, note(A5), 0.22, 0.5, 0.1, 0.4);
    } else if (name == "button_pack_click.ogg") {
        wooden_click(s, 0, 850, 0.8);
        s.bell(0.01, 196.0, 0.42, 0.7, 0, 1.41);
    } else if (name == "error.ogg") {
        s.thump(0, 170, 0.1, 1.0, 0);
        s.noise(0, 0.05, 0, 0.4, 0, 0.08, 0);
        s.thump(0.14, 150, 0.12, 0.9, 0);
        s.noise(0.14, 0.05, 0, 0.35, 0, 0.08, 0);
    } else if (name == "trophie.ogg") {
        jingle(s, {C5, E5, G5}, 0.14, {C6, E6, G6}, 1.05);
    } else if (name == "inc_multiplier.ogg") {
        s.bell(0, note(G5), 0.3, 0.6, -0.2, 2.0);
        s.bell(0.15, note(D6), 0.3, 0.6, 0.2, 2.0);
    } else if (name == "bonus_ready.ogg") {
        const int sparkle[] = {C6 + 12, E6 + 12, G6, D6 + 12, A5 + 12, G6 + 12};
        // Starts lie 0.08 s apart, so the last bell begins at 0.4 s and ends at 0.72 s, within the
        // 0.8 s buffer.
        for (int i = 0; i < 6; ++i)
            s.bell(0.08 * i, note(sparkle[i]), 0.32, 0.4, (i % 3 - 1) * 0.5, 3.0);
    } else if (name == "use_bonus_shuffle.ogg") {
        // A first tap at once, the whoosh of the tiles sliding, then their rattle.
        s.noise(0, 0.6, 0.15, 1.2, 0, 0.05, 0.4);
        const double taps[] = {0.0, 0.35, 0.43, 0.5, 0.56, 0.65, 0.71, 0.8, 0.88};
        // Multiplying by 5 modulo 7 jumbles the pitches: 1200, 1650, 1470, 1290 and so on, with no
        // repeat until the eighth tap.
        for (int i = 0; i < 9; ++i)
            s.thump(taps[i], 1200 + 90 * (i * 5 % 7), 0.035, 0.45, (i % 2 ? 0.4 : -0.4));
    } else if (name == "tile_collapse.ogg") {
        s.thump(0, 1400, 0.06, 1.0, -0.15);
        s.noise(0, 0.02, 0, 0.45, -0.15, 0.6, -0.4);
        s.thump(0.07, 1250, 0.07, 0.9, 0.15);
        s.noise(0.07, 0.02, 0, 0.4, 0.15, 0.6, -0.4);
    } else if (name == "tile_select.ogg") {
        s.thump(0, 1700, 0.045, 1.0, 0);
        s.noise(0, 0.015, 0, 0.35, 0, 0.7, -0.5);
    } else if (name == "level_normal.ogg") {
        jingle(s, {C5, E5, G5}, 0.16, {C6, G5}, 0.95);
    } else if (name == "level_good.ogg") {
        jingle(s, {G5, B5, D6}, 0.15, {G5 + 12, B5 + 12, D6 + 12}, 1.4);
    } else if (name == "level_excellent.ogg") {
        jingle(s, {C5, D5, E5, G5, A5, C6}, 0.12, {C6, E6, G6}, 1.7);
        // These rising bells start at 0.9 s, just after the chord enters at 0.72 s, and end while
        // it still rings.
        for (int i = 0; i < 5; ++i)
            s.bell(0.9 + 0.11 * i, note(G6 + 2 * i), 0.3, 0.25, (i % 2 ? 0.5 : -0.5), 3.0);
    } else if (name == "pack_lock_broken.ogg") {
        s.thump(0, 2000, 0.04, 0.8, 0);
        s.noise(0, 0.03, 0, 0.5, 0, 0.8, -0.5);
        s.bell(0.06, note(E5), 0.9, 0.45, -0.3, 1.41);
        s.bell(0.1, note(A5), 0.85, 0.45, 0.3, 1.41);
    } else if (name == "money.ogg") {
        s.bell(0, note(E6 + 12), 0.15, 0.7, 0, 2.76);
        s.bell(0.02, note(B5 + 24), 0.12, 0.4, 0, 2.76);
    }
    // This has to follow the last sound added, because the peak is known only once the mix is
    // complete.
    s.normalize(k_effect_peak);
    s.finish(0.02, k_end_silence);
    return s;
}
