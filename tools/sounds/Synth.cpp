// Seeded noise, filters, struck modes, envelopes, mixing and the ballpark's echo.
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Rounds to the nearest sample and turns negative times into 0: 0.006 s is 132.3 samples, so 132.
int samplesFor(double seconds)
{
    return std::max(0, int(std::lround(seconds * Rate)));
}

Samples silence(double seconds)
{
    return Samples(size_t(samplesFor(seconds)), 0.0);
}

Noise::Noise(std::uint64_t seed)
    : state_(seed)
{
}

// Each call moves the state on by one step, so an extra draw anywhere changes all that a shared
// source gives afterwards.
double Noise::white()
{
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double exactly; scaled by 2^-52 they span 0 to just under 2, and the
    // subtraction centres them on zero.
    return double(z >> 11) * 0x1.0p-52 - 1.0;
}

double Noise::uniform(double low, double high)
{
    return low + (high - low) * (white() + 1.0) / 2.0;
}

// Equal ratios are equally likely, so a draw of 0.5 between 100 and 400 Hz gives 200, not 250.
// Both bounds must be above zero.
double Noise::pitch(double lowHz, double highHz)
{
    return lowHz * std::pow(highHz / lowHz, uniform(0.0, 1.0));
}

// Takes two draws from the noise at once and keeps a reference to it, so the source must outlive
// this object and is shared with its other users.
Wander::Wander(Noise& noise, double rateHz)
    : noise_(noise)
    , step_(rateHz / Rate)
    , from_(noise.white())
    , to_(noise.white())
{
}

double Wander::next()
{
    phase_ += step_;
    // The old target becomes the new start, so the curve has no jump; at 2 Hz this happens every
    // 11025 samples. One subtraction is enough while `rateHz` stays below Rate.
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
        from_ = to_;
        to_ = noise_.white();
    }
    const double blend = 0.5 - 0.5 * std::cos(Pi * phase_);
    return from_ + (to_ - from_) * blend;
}

Biquad::Biquad(Kind kind, double hz, double q)
    : kind_(kind)
{
    tune(hz, q);
}

void Biquad::tune(double hz, double q)
{
    // The clamp, 10 Hz to 9922.5 Hz, keeps the angle between 0 and Pi. There the sine is positive,
    // so with a positive `q` the filter stays stable however far a sweep goes.
    const double w = 2.0 * Pi * std::clamp(hz, 10.0, 0.45 * Rate) / Rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind_) {
    case Kind::LowPass:
        b0_ = (1.0 - c) / 2.0;
        b1_ = 1.0 - c;
        b2_ = (1.0 - c) / 2.0;
        break;
    case Kind::HighPass:
        b0_ = (1.0 + c) / 2.0;
        b1_ = -(1.0 + c);
        b2_ = (1.0 + c) / 2.0;
        break;
    case Kind::BandPass:
        b0_ = alpha;
        b1_ = 0.0;
        b2_ = -alpha;
        break;
    }
    // Dividing by a0 lets the filter step do without a leading factor. The low-pass then passes a
    // constant input at gain 1, and the band-pass has gain 1 at its centre.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::operator()(double x)
{
    // The history holds plain past inputs and outputs, not values weighted by the coefficients, so
    // tune() can change these between samples.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

Biquad lowPass(double hz, double q)
{
    return Biquad(Biquad::Kind::LowPass, hz, q);
}

Biquad highPass(double hz, double q)
{
    return Biquad(Biquad::Kind::HighPass, hz, q);
}

Biquad bandPass(double hz, double q)
{
    return Biquad(Biquad::Kind::BandPass, hz, q);
}

// The filter comes by value, so the caller's copy keeps its state. The length stays the same, and
// ringing past the last sample is dropped.
void filter(Samples& samples, Biquad biquad)
{
    for (double& s : samples)
        s = biquad(s);
}

void strike(Samples& out, double at, const std::vector<Mode>& modes, double amplitude, const Strike& how, Noise& noise)
{
    // A raised-cosine pulse of unit area: the wider it is, the less it rings the high modes.
    const int pulseLength = std::max(1, samplesFor(how.pulse));
    // Zero is allowed here: the burst loop then makes no draws and never divides by the length.
    const int burstLength = samplesFor(how.burst);
    std::vector<double> excitation(size_t(std::max(pulseLength, burstLength)), 0.0);
    for (int i = 0; i < pulseLength; ++i)
        excitation[size_t(i)] = (1.0 - std::cos(2.0 * Pi * (i + 0.5) / pulseLength)) / pulseLength;
    // The burst is kept apart from the pulse because `body` adds it again unfiltered. Its scale, 2
    // / pulseLength, is the pulse's peak height, so `roughness` is relative to that peak.
    std::vector<double> burst(excitation.size(), 0.0);
    for (int i = 0; i < burstLength; ++i)
        burst[size_t(i)] = how.roughness * 2.0 / pulseLength * noise.white() * std::exp(-4.0 * i / burstLength);
    for (size_t i = 0; i < excitation.size(); ++i)
        excitation[i] += burst[i];

    const int start = samplesFor(at);
    for (const Mode& mode : modes) {
        // Each mode is a two-pole resonator: r is the decay over one sample, and the factor sin(w)
        // in g makes a unit impulse ring as a decaying sine of about amplitude * gain, whatever
        // the frequency.
        const double w = 2.0 * Pi * mode.hz / Rate;
        const double r = std::exp(-1.0 / (mode.decay * Rate));
        const double g = std::sin(w) * amplitude * mode.gain;
        // After eight decay times the ring is down to e^-8, about 0.0003 of its start, so stopping
        // there is not heard as a cut.
        const size_t length = excitation.size() + size_t(samplesFor(8.0 * mode.decay));
        if (out.size() < start + length)
            out.resize(start + length, 0.0);
        double y1 = 0, y2 = 0;
        for (size_t i = 0; i < length; ++i) {
            const double x = i < excitation.size() ? excitation[i] : 0.0;
            const double y = g * x + 2.0 * r * std::cos(w) * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            out[start + i] += y;
        }
    }
    if (how.body > 0) {
        if (out.size() < start + burst.size())
            out.resize(start + burst.size(), 0.0);
        // Multiplying by pulseLength / 2 undoes the burst's scaling, so its loudness here does not
        // depend on the pulse's width.
        for (size_t i = 0; i < burst.size(); ++i)
            out[start + i] += how.body * amplitude * burst[i] * pulseLength / 2.0;
    }
}

void mix(Samples& out, const Samples& piece, double at, double gain)
{
    const size_t start = size_t(samplesFor(at));
    if (out.size() < start + piece.size())
        out.resize(start + piece.size(), 0.0);
    for (size_t i = 0; i < piece.size(); ++i)
        out[start + i] += gain * piece[i];
}

double smoothStep(double from, double to, double t)
{
    // These two tests also keep the division below from meeting a zero width when `from` equals
    // `to`. Between 0 and 0.04, t = 0.01 gives x = 0.25 and a result of 0.156.
    if (t <= from)
        return 0.0;
    if (t >= to)
        return 1.0;
    const double x = (t - from) / (to - from);
    return x * x * (3.0 - 2.0 * x);
}

namespace {

// A diffusing all-pass stage, so that the echoes smear like a crowd of surfaces.
void allPass(Samples& samples, int delay, double gain)
{
    // A ring buffer: the slot at `at` holds the value stored `delay` samples ago and is read
    // before it is overwritten. `delay` must be above zero for the wrap to work.
    std::vector<double> line(size_t(delay), 0.0);
    size_t at = 0;
    for (double& s : samples) {
        const double delayed = line[at];
        const double y = -gain * s + delayed;
        line[at] = s + gain * y;
        s = y;
        at = (at + 1) % line.size();
    }
}

Samples ballparkEcho(const Samples& dry, double wet)
{
    // The stands answer from 60 ms on, ever more often and more faintly, for a third of a second;
    // the taps are the same for every sound.
    Noise stands(77);
    // The last tap starts before 0.36 s, so the 0.6 s leave about a quarter of a second for the
    // tails of the filters and all-pass stages.
    Samples echo(dry.size() + size_t(samplesFor(0.6)), 0.0);
    constexpr int Taps = 20;
    for (int k = 0; k < Taps; ++k) {
        const double t = 0.06 + 0.3 * std::pow((k + stands.uniform(0.0, 0.8)) / Taps, 1.4);
        mix(echo, dry, t, 0.55 * std::exp(-(t - 0.06) / 0.11) * stands.uniform(0.6, 1.0));
    }
    filter(echo, lowPass(2800));
    filter(echo, highPass(150));
    allPass(echo, 113, 0.6);
    allPass(echo, 337, 0.5);
    allPass(echo, 531, 0.5);
    Samples out = echo;
    for (double& s : out)
        s *= wet;
    // The direct sound goes in after the echo is scaled, so `wet` changes the echo alone.
    mix(out, dry, 0.0);
    return out;
}

} // namespace

Wave::Wave(const std::vector<double>& harmonics)
    : table_(2048, 0.0)
{
    double peak = 0;
    for (size_t i = 0; i < table_.size(); ++i) {
        double v = 0;
        for (size_t k = 0; k < harmonics.size(); ++k)
            v += harmonics[k] * std::sin(2.0 * Pi * double(k + 1) * double(i) / double(table_.size()));
        table_[i] = v;
        peak = std::max(peak, std::abs(v));
    }
    for (double& v : table_)
        v /= peak;
}

double Wave::at(double phase) const
{
    // Taking off the floor lets a caller's phase grow without bound or go negative: 3.25 reads
    // position 512, as 0.25 does.
    const double position = (phase - std::floor(phase)) * double(table_.size());
    // A tiny negative phase can round up to exactly 1 and give position 2048; the remainder brings
    // it back to entry 0.
    const size_t i = size_t(position) % table_.size();
    const double blend = position - std::floor(position);
    return table_[i] + (table_[(i + 1) % table_.size()] - table_[i]) * blend;
}

const Wave& sawtooth()
{
    static const Wave wave({1.0, 1.0 / 2, 1.0 / 3, 1.0 / 4, 1.0 / 5, 1.0 / 6, 1.0 / 7, 1.0 / 8, 1.0 / 9, 1.0 / 10});
    return wave;
}

void setLevel(Samples& samples, double rms)
{
    double sum = 0;
    for (double s : samples)
        sum += s * s;
    // Silent or empty samples have no level to scale from, and are left as they are rather than
    // divided by zero.
    if (sum <= 0)
        return;
    const double scale = rms / std::sqrt(sum / double(samples.size()));
    for (double& s : samples)
        s *= scale;
}

void finish(Samples& samples, double peak)
{
    double highest = 0;
    for (double s : samples)
        highest = std::max(highest, std::abs(s));
    if (highest <= 0)
        return;
    for (double& s : samples)
        s *= peak / highest;
    // A tail below -63 dB of full scale is cut, and the fade below covers the cut.
    constexpr double Quiet = 23.0 / 32768.0;
    // Runs after the scaling, so the threshold is measured against the level that will be written.
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < Quiet)
        --end;
    samples.resize(end);
    // At most 132 samples, fewer if the sound is shorter. The loop counts back from the end, where
    // the factor is 0, so the last sample is exactly silent.
    const size_t fade = std::min(samples.size(), size_t(samplesFor(0.006)));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / double(fade));
}

Samples inTheBallpark(const Samples& dry, double echo, double peak)
{
    // finish() must follow the echo, since the added copies can raise the peak and lengthen the
    // tail.
    Samples out = ballparkEcho(dry, echo);
    finish(out, peak);
    return out;
}

} // namespace synth
