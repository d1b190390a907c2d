#pragma once
#include <cstdint>
#include <vector>

// A stereo 44.1 kHz buffer with a few simple instruments mixed into it.
// Every voice is plain arithmetic on a sine table, so the same calls give
// the same samples on every run.
class SYNTH {
public:
    static constexpr int k_rate = 44100;

    explicit SYNTH(double seconds);

    // A plucked string: a few harmonics, each dying away faster than the last.
    void pluck(double start, double frequency, double length, double gain, double pan, double brightness);
    // A bell or chime: two-operator FM whose brightness fades with the note.
    void bell(double start, double frequency, double length, double gain, double pan, double ratio);
    // A soft sustained tone with slow attack and release.
    void pad(double start, double frequency, double length, double gain, double pan);
    // Filtered noise: clicks, knocks and whooshes. low_pass 0..1 (1 = bright);
    // attack and length in seconds; sweep moves the filter over the sound.
    void noise(double start, double length, double attack, double gain, double pan, double low_pass, double sweep);
    // A short falling sine thump: the body of a wooden click or a tile clack.
    void thump(double start, double frequency, double length, double gain, double pan);

    // Scales the whole buffer so its loudest sample reaches peak.
    void normalize(double peak);
    // Fades the last seconds out, then appends digital silence.
    void finish(double fade_seconds, double silence_seconds);

    const std::vector<float>& left() const { return m_left; }
    const std::vector<float>& right() const { return m_right; }

private:
    // Constant-power gains of a pan position, -1 (left) .. 1 (right).
    struct PAN {
        explicit PAN(double pan);
        double left;
        double right;
    };
    void mix(long index, double value, const PAN& pan);

    std::vector<float> m_left;
    std::vector<float> m_right;
    uint32_t m_noise = 22222u;
};
