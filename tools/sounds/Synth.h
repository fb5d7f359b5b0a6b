// The signal pieces the program's sounds are made of: seeded noise, filters, struck modes,
// envelopes, mixing and a ballpark's echo. Every sound is mono at one rate.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int Rate = 22050;
inline constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

int samplesFor(double seconds);
Samples silence(double seconds);

// A seeded noise source (splitmix64), so that every build makes the same sounds.
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    double white(); // uniform in [-1, 1)
    double uniform(double low, double high);
    // Log-uniform between two frequencies, as a crowd's voices spread.
    double pitch(double lowHz, double highHz);

private:
    std::uint64_t state_;
};

// A slowly wandering value in [-1, 1]: random points `rateHz` apart, joined by cosine curves.
class Wander {
public:
    Wander(Noise& noise, double rateHz);
    double next();

private:
    Noise& noise_;
    double step_;
    double phase_ = 0;
    double from_;
    double to_;
};

// A second-order filter after the audio-EQ cookbook; retuning keeps its state, for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double hz, double q);
    void tune(double hz, double q);
    double operator()(double x);

private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Biquad lowPass(double hz, double q = 0.7071);
Biquad highPass(double hz, double q = 0.7071);
Biquad bandPass(double hz, double q);

// Filters a whole sound in place.
void filter(Samples& samples, Biquad biquad);

// A struck mode: a sine of `hz` that falls to 1/e in `decay` seconds, at `gain`.
struct Mode {
    double hz;
    double decay;
    double gain;
};

// An impact at `at` seconds: a pulse of `pulse` seconds and a noise burst of `burst` seconds
// (at `roughness` of the pulse) ring the modes; `body` adds the unfiltered burst itself.
struct Strike {
    double pulse = 0.0004;
    double burst = 0.002;
    double roughness = 0.3;
    double body = 0;
};
void strike(Samples& out, double at, const std::vector<Mode>& modes, double amplitude, const Strike& how, Noise& noise);

// Adds `piece` into `out` from `at` seconds, `out` growing as needed.
void mix(Samples& out, const Samples& piece, double at, double gain = 1.0);

// 0 before `from`, 1 after `to`, a smooth S between.
double smoothStep(double from, double to, double t);

// A band-limited sawtooth read by phase (0..1): the voice of a crowd, a horn or an organ pipe.
class Wave {
public:
    // `harmonics` gains, the first the fundamental.
    explicit Wave(const std::vector<double>& harmonics);
    double at(double phase) const;

private:
    std::vector<double> table_;
};
const Wave& sawtooth();

// Scales the sound to a root-mean-square level, so that layers are mixed by their weights.
void setLevel(Samples& samples, double rms);

// Scales the sound so that its highest peak is `peak` (of full scale), cuts the silent tail
// and fades the last few milliseconds, so that no sound clips or ends with a click.
void finish(Samples& samples, double peak);

// The finished sound as heard in a ballpark: the stands' echo `echo` loud (late, darker copies
// of the sound), then finished at `peak`.
Samples inTheBallpark(const Samples& dry, double echo, double peak);

} // namespace synth
