// Tones: the game beep, the chat chime and the intro's ballpark organ.
#include "Recipes.h"

#include <cmath>

namespace sounds {

using namespace synth;

namespace {

double noteHz(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// A tone of partials (multiple of the pitch, gain) that sounds from `at` for `length` seconds,
// rising in `attack` and, with `decay`, dying away like a struck bell.
struct Partial {
    double multiple;
    double gain;
};
void tone(Samples& out, double at, double length, double hz, const std::vector<Partial>& partials, double attack,
    double decay)
{
    Samples note = silence(length);
    for (size_t i = 0; i < note.size(); ++i) {
        const double t = double(i) / Rate;
        double v = 0;
        for (const Partial& p : partials)
            v += p.gain * std::sin(2.0 * Pi * p.multiple * hz * t);
        const double fall = decay > 0 ? std::exp(-t / decay) : 1.0;
        note[i] = v * fall * smoothStep(0.0, attack, t) * (1.0 - smoothStep(length - attack, length, t));
    }
    mix(out, note, at);
}

} // namespace

Samples gameBeep()
{
    Samples out = silence(0.005);
    const std::vector<Partial> beep = {{1, 1.0}, {3, 0.2}};
    tone(out, 0.005, 0.08, noteHz(84), beep, 0.004, 0);
    tone(out, 0.135, 0.08, noteHz(84), beep, 0.004, 0);
    finish(out, 0.5);
    return out;
}

Samples chatBeep()
{
    // Two struck notes a fourth apart.
    Samples out;
    const std::vector<Partial> chime = {{1, 1.0}, {2, 0.25}, {3, 0.08}};
    tone(out, 0.0, 0.3, noteHz(88), chime, 0.002, 0.07);
    tone(out, 0.11, 0.4, noteHz(93), chime, 0.002, 0.09);
    finish(out, 0.5);
    return out;
}

Samples intro()
{
    // A ballpark organ: a phrase that climbs to a held chord, with the swirl of a rotating
    // speaker, echoing off the stands.
    const Wave organ({1.0, 0.7, 0.5, 0.35, 0.0, 0.18, 0.0, 0.12});
    struct Note {
        int midi;
        double at;
        double length;
    };
    constexpr Note notes[] = {{67, 0.0, 0.15}, {69, 0.15, 0.15}, {71, 0.3, 0.15}, {72, 0.45, 0.3}, {76, 0.75, 0.15},
        {74, 0.9, 0.15}, {60, 1.05, 1.1}, {64, 1.05, 1.1}, {67, 1.05, 1.1}, {72, 1.05, 1.1}, {76, 1.05, 1.1}};
    Samples out;
    for (const Note& n : notes) {
        Samples pipe = silence(n.length);
        double phase = 0;
        for (size_t i = 0; i < pipe.size(); ++i) {
            const double t = n.at + double(i) / Rate;
            phase += noteHz(n.midi) * (1.0 + 0.003 * std::sin(2.0 * Pi * 6.2 * t)) / Rate;
            const double local = double(i) / Rate;
            const double envelope = smoothStep(0.0, 0.01, local) * (1.0 - smoothStep(n.length - 0.06, n.length, local));
            pipe[i] = envelope * (1.0 + 0.12 * std::sin(2.0 * Pi * 6.2 * t)) * organ.at(phase);
        }
        mix(out, pipe, n.at, n.length > 0.5 ? 0.55 : 1.0);
    }
    filter(out, lowPass(4500));
    return inTheBallpark(out, 0.3, 0.7);
}

} // namespace sounds
