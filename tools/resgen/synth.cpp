/*
 * Builds stereo sound in memory by adding notes and noises into two float channels. Each
 * instrument method turns its start and length into sample numbers, computes one value a sample
 * from an envelope and a sine or noise source, and hands it to mix(), which pans and adds it.
 * Since voices only ever add, their sum may exceed 1, so normalize() is meant to run once they are
 * all in, and finish() then shapes the tail. The sine table is shared by all buffers and constant
 * once built, while the noise generator's state belongs to one buffer and runs on from call to
 * call.
 */
#include "tools/resgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Must stay equal to 1 << k_table_bits, because lookup() takes its index from that many phase
// bits.
constexpr int k_table_size = 4096;
constexpr double k_pi = 3.14159265358979323846;

// One period of a sine, indexed by the top bits of a 32-bit phase.
constexpr int k_table_bits = 12;

const std::vector<double>& sine_table()
{
    // A function-local static is initialised once even when several threads arrive together, which
    // matters because sounds.cpp runs its jobs in parallel.
    static const std::vector<double> table = [] {
        // The one extra entry repeats the start of the period, so lookup() can read index + 1 at
        // index 4095 without a wrap test.
        std::vector<double> t(k_table_size + 1);
        for (int i = 0; i <= k_table_size; ++i)
            t[i] = std::sin(2 * k_pi * i / k_table_size);
        return t;
    }();
    return table;
}

// Interpolates linearly between two table entries: the top 12 bits choose the entry, the low 20
// bits say how far to go towards the next. Phase 0x40080000 gives index 1024 and fraction 0.5,
// halfway between entries 1024 and 1025.
double lookup(uint32_t phase)
{
    static const std::vector<double>& table = sine_table();
    const uint32_t index = phase >> (32 - k_table_bits);
    const double fraction = static_cast<double>(phase & ((1u << (32 - k_table_bits)) - 1)) / (1u << (32 - k_table_bits));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Phase step of a frequency: a whole period is 2^32.
uint32_t step_of(double frequency)
{
    // 441 Hz is 0.01 of a period a sample, so the step is 42949673. Going through int64_t lets a
    // step of a whole period or more wrap modulo 2^32.
    return static_cast<uint32_t>(static_cast<int64_t>(std::llround(frequency / SYNTH::k_rate * 4294967296.0)));
}

// A sine oscillator on a wrapping phase accumulator.
class OSCILLATOR {
public:
    explicit OSCILLATOR(double frequency) : m_step(step_of(frequency)) {}
    // The offset shifts only this one reading and leaves the accumulator alone, so bell() can bend
    // the phase without the pitch drifting. A negative offset wraps round as unsigned arithmetic.
    double next(int32_t offset = 0)
    {
        const double value = lookup(m_phase + static_cast<uint32_t>(offset));
        m_phase += m_step;
        return value;
    }

private:
    uint32_t m_phase = 0;
    uint32_t m_step;
};

long sample_of(double seconds)
{
    return static_cast<long>(std::lround(seconds * SYNTH::k_rate));
}

} // namespace

// m_right takes its size from m_left, which works because m_left is declared first in the class
// and so is initialised first.
SYNTH::SYNTH(double seconds) : m_left(static_cast<size_t>(sample_of(seconds)), 0.0f), m_right(m_left.size(), 0.0f) {}

// Maps -1..1 to an angle of 0..90 degrees, so the squares of the two gains add up to 1. The centre
// gives about 0.707 on both sides, and -1 gives 1 and 0.
SYNTH::PAN::PAN(double pan)
    : left(std::cos((pan + 1) * k_pi / 4)), right(std::sin((pan + 1) * k_pi / 4))
{
}

void SYNTH::mix(long index, double value, const PAN& pan)
{
    // Samples outside the buffer are dropped, so a note may ring past the end without the
    // instruments checking for it.
    if (index < 0 || index >= static_cast<long>(m_left.size()))
        return;
    m_left[static_cast<size_t>(index)] += static_cast<float>(value * pan.left);
    m_right[static_cast<size_t>(index)] += static_cast<float>(value * pan.right);
}

void SYNTH::pluck(double start, double frequency, double length, double gain, double pan, double brightness)
{
    const PAN side(pan);
    const long first = sample_of(start), count = sample_of(length);
    // Per-sample decay factors instead of an exp() per sample and harmonic.
    double level[4], decay[4];
    // Harmonic h starts at brightness to the power h, so the fundamental starts at 1 whatever the
    // brightness. Over the note's length the fundamental falls to exp(-5.5), about 0.004, and the
    // fourth partial to exp(-13).
    for (int h = 0; h < 4; ++h) {
        level[h] = std::pow(brightness, h);
        decay[h] = std::exp(-(3.0 + 2.5 * (h + 1)) / length / k_rate);
    }
    OSCILLATOR partials[4] = {OSCILLATOR(frequency), OSCILLATOR(2 * frequency), OSCILLATOR(3 * frequency),
                              OSCILLATOR(4 * frequency)};
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / k_rate;
        // Rising from zero over 4 ms avoids the click of a sudden start.
        const double attack = std::min(1.0, t / 0.004);
        double value = 0;
        for (int h = 0; h < 4; ++h) {
            value += level[h] * partials[h].next();
            level[h] *= decay[h];
        }
        mix(first + i, gain * attack * value, side);
    }
}

void SYNTH::bell(double start, double frequency, double length, double gain, double pan, double ratio)
{
    const PAN side(pan);
    const long first = sample_of(start), count = sample_of(length);
    OSCILLATOR carrier(frequency), modulator(frequency * ratio);
    // Both are per-sample factors: over the whole note the loudness falls to exp(-4), about 0.018,
    // and the bend to exp(-6) of its start, so the tone turns purer before it dies.
    const double fade = std::exp(-4.0 / length / k_rate), dim = std::exp(-6.0 / length / k_rate);
    double level = 1, index = 2.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / k_rate;
        const double envelope = std::min(1.0, t / 0.002) * level;
        level *= fade;
        // The modulator bends the carrier's phase by up to index radians.
        const double bend = index * modulator.next() / (2 * k_pi) * 4294967296.0;
        index *= dim;
        // The starting index of 2 radians is about 0.32 of a period, roughly 1.37e9 phase units,
        // which fits in int32_t. An index above pi would not.
        const double value = carrier.next(static_cast<int32_t>(static_cast<int64_t>(std::llround(bend))));
        mix(first + i, gain * envelope * value, side);
    }
}

void SYNTH::pad(double start, double frequency, double length, double gain, double pan)
{
    const PAN side(pan);
    const long first = sample_of(start), count = sample_of(length);
    // A third of the length at most, so rise and fall never overlap: a 3 s note rises for 1 s,
    // holds for 1 s and falls for 1 s.
    const double ramp = std::min(1.2, length / 3);
    // A slight detune between the voices makes the tone breathe.
    OSCILLATOR base(frequency), detuned(frequency * 1.003), octave(frequency * 2);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / k_rate;
        const double envelope = std::min({1.0, t / ramp, (length - t) / ramp});
        const double value = base.next() + 0.5 * detuned.next() + 0.2 * octave.next();
        // 1.7 is the sum of the voice weights 1, 0.5 and 0.2, which keeps the value within -1..1
        // before gain.
        mix(first + i, gain * envelope * value / 1.7, side);
    }
}

void SYNTH::noise(double start, double length, double attack, double gain, double pan, double low_pass, double sweep)
{
    const PAN side(pan);
    const long first = sample_of(start), count = sample_of(length);
    double state = 0, second = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / k_rate;
        // The state carries over between calls, so adding, removing or reordering noise() calls
        // changes the samples of the later ones. It advances even for samples that mix() drops.
        m_noise = m_noise * 1664525u + 1013904223u;
        // The upper 24 bits are scaled to -1 up to just below 1.
        const double white = static_cast<double>(m_noise >> 8) / 8388608.0 - 1.0;
        // The share of the gap that each filter stage closes per sample. At 1 the noise passes
        // unchanged, and the floor of 0.01 keeps the filter moving when a negative sweep would
        // take it to zero or below.
        const double cut = std::clamp(low_pass + sweep * t / length, 0.01, 1.0);
        state += cut * (white - state);
        second += cut * (state - second);
        const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        // With an attack, the end is a linear release as long as the attack but at least 10 ms.
        // Without one, the sound starts at full level and decays to exp(-8), about 0.0003.
        const double fall = attack > 0 ? std::min(1.0, (length - t) / std::max(attack, 0.01)) : std::exp(-8.0 * t / length);
        mix(first + i, gain * rise * fall * second, side);
    }
}

void SYNTH::thump(double start, double frequency, double length, double gain, double pan)
{
    const PAN side(pan);
    const long first = sample_of(start), count = sample_of(length);
    // The phase is summed here and not in an OSCILLATOR, whose step is fixed, because the pitch
    // changes every sample. At 100 Hz it starts at 180 Hz and is near 129 Hz after 10 ms.
    uint32_t phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / k_rate;
        // The pitch starts high and settles within a few milliseconds.
        phase += step_of(frequency * (1.0 + 0.8 * std::exp(-t / 0.01)));
        mix(first + i, gain * std::min(1.0, t / 0.0008) * std::exp(-6.0 * t / length) * lookup(phase), side);
    }
}

void SYNTH::normalize(double peak)
{
    float loudest = 0;
    for (size_t i = 0; i < m_left.size(); ++i)
        loudest = std::max({loudest, std::fabs(m_left[i]), std::fabs(m_right[i])});
    // A silent buffer has nothing to scale and would divide by zero.
    if (loudest <= 0)
        return;
    // One factor for both channels keeps the stereo balance. It also raises a buffer that is too
    // quiet.
    const float scale = static_cast<float>(peak / loudest);
    for (size_t i = 0; i < m_left.size(); ++i) {
        m_left[i] *= scale;
        m_right[i] *= scale;
    }
}

void SYNTH::finish(double fade_seconds, double silence_seconds)
{
    const long total = static_cast<long>(m_left.size());
    // A fade longer than the buffer is cut to its length; a fade of zero skips the loop and so its
    // division.
    const long fade = std::min(total, sample_of(fade_seconds));
    for (long i = 0; i < fade; ++i) {
        // i counts back from the end, so the last sample gets 0. With a fade of 4 the final gains
        // are 0.75, 0.5, 0.25 and 0.
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        m_left[static_cast<size_t>(total - 1 - i)] *= g;
        m_right[static_cast<size_t>(total - 1 - i)] *= g;
    }
    m_left.resize(m_left.size() + static_cast<size_t>(sample_of(silence_seconds)), 0.0f);
    // Uses the size m_left has just been given, so the channels stay equal in length.
    m_right.resize(m_left.size(), 0.0f);
}
