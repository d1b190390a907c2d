/*
 * Turns a small table of keys, tempos, chord rounds and seeds into finished tunes. Each bar gets
 * its pads, bass and sometimes a chime; a seeded generator then picks the melody, carrying its
 * scale degree from bar to bar. Levelling and the closing fade follow the last bar. The seed alone
 * drives the choices, so a piece repeats note for note.
 */
#include "tools/resgen/music_composer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double k_music_peak = 0.35;  // about 6 dB under the effects
constexpr double k_least_seconds = 61.0;

double shift(double frequency, int semitones)
{
    return frequency * std::pow(2.0, semitones / 12.0);
}

// Major pentatonic degrees over two octaves.
const int k_scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
constexpr int k_scale_size = sizeof k_scale / sizeof k_scale[0];

class MELODY_RANDOM {
public:
    explicit MELODY_RANDOM(uint32_t seed) : m_state(seed) {}
    int next(int n)
    {
        // Unsigned overflow wraps, which the generator relies on. The upper half is used because
        // the low bits of such a sequence repeat quickly. n must be positive.
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 16) % static_cast<uint32_t>(n));
    }

private:
    uint32_t m_state;
};

} // namespace

const std::vector<MUSIC_PIECE>& music_pieces()
{
    static const std::vector<MUSIC_PIECE> pieces = {
        {"music_theme.ogg", 261.63, 72, {0, 9, 5, 7}, 11u},
        {"music_garden1.ogg", 293.66, 66, {0, 5, 9, 7}, 23u},
        {"music_garden2.ogg", 246.94, 70, {0, 7, 9, 5}, 37u},
        {"music_garden3.ogg", 220.00, 64, {0, 9, 2, 7}, 51u},
    };
    return pieces;
}

SYNTH compose(const MUSIC_PIECE& piece)
{
    const double beat = 60.0 / piece.beats_per_minute;
    const double bar = 4 * beat;
    const int bars = static_cast<int>(std::ceil(k_least_seconds / bar));
    // Whole bars only: at 72 beats a minute a bar lasts 3.33 s, so 19 bars make 63.3 s. The extra
    // 2.5 s leave room for notes begun late in the last bar.
    SYNTH s(bars * bar + 2.5);
    MELODY_RANDOM random(piece.seed);
    int degree = 4;
    for (int b = 0; b < bars; ++b) {
        const double start = b * bar;
        const int chord = piece.chords[static_cast<size_t>(b) % piece.chords.size()];
        // Minor chords on the sixth and second degrees, major elsewhere.
        const int third = (chord == 9 || chord == 2) ? 3 : 4;
        const double low = shift(piece.root, chord - 12);
        s.pad(start, low, bar + 0.4, 0.16, -0.3);
        s.pad(start, shift(low, third), bar + 0.4, 0.12, 0.3);
        s.pad(start, shift(low, 7), bar + 0.4, 0.12, 0);
        s.pluck(start, shift(low, -12), bar * 0.9, 0.35, 0, 0.3);
        // Seven semitones above the bass note of the first beat, so the bass moves from root to
        // fifth.
        s.pluck(start + 2 * beat, shift(low, -5), bar * 0.5, 0.25, 0, 0.3);
        if (b % 4 == 0)
            s.bell(start, shift(piece.root, chord + 12), bar, 0.12, 0.4, 2.0);
        // The melody rests in the first bar and every eighth, so the piece breathes.
        if (b % 8 == 0)
            continue;
        for (int n = 0; n < 8; ++n) {
            if (random.next(5) < 2)
                continue;  // rests leave room
            // Moves at most two scale steps either way and stops at the ends of k_scale, which
            // keeps the index valid.
            degree = std::clamp(degree + random.next(5) - 2, 0, k_scale_size - 1);
            const double t = start + n * beat / 2;
            const double length = (random.next(3) + 2) * beat / 2;
            s.pluck(t, shift(piece.root, k_scale[degree]), length + 0.8, 0.3, (degree - 5) * 0.08, 0.5);
        }
    }
    s.normalize(k_music_peak);
    s.finish(3.0, 0.35);
    return s;
}
