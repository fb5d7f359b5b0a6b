// Dice, bat, glove and mitt, the swing, the slide and the thunk: struck modes and filtered noise.
#include "Recipes.h"

#include <cmath>

namespace sounds {

using namespace synth;

namespace {

// One die landing: the plastic rings high and briefly, the wooden table answers low.
void dieLands(Samples& out, double at, double amplitude, Noise& noise)
{
    const double die = noise.uniform(0.9, 1.12);
    const double table = noise.uniform(0.94, 1.06);
    strike(out, at,
        {{2900 * die, 0.006, 0.6}, {4300 * die, 0.004, 0.45}, {6100 * die, 0.003, 0.3}, {210 * table, 0.02, 0.9},
            {530 * table, 0.011, 0.5}, {1150 * table, 0.007, 0.3}},
        amplitude, {.pulse = 0.00015, .burst = 0.0015, .roughness = 0.5, .body = 0.1}, noise);
}

// Two dice against each other or the cup's wall: bright, with no table under them.
void diceKnock(Samples& out, double at, double amplitude, double cupHz, Noise& noise)
{
    const double die = noise.uniform(0.9, 1.12);
    strike(out, at,
        {{3100 * die, 0.005, 0.7}, {4700 * die, 0.003, 0.4}, {cupHz, 0.018, 0.35}, {cupHz * 1.9, 0.01, 0.2}}, amplitude,
        {.pulse = 0.00012, .burst = 0.001, .roughness = 0.4}, noise);
}

// Each die bounces a few times, each bounce lower and sooner, then rolls to a stop.
void diceOnTable(Samples& out, double at, Noise& noise)
{
    for (int die = 0; die < 2; ++die) {
        double t = at + die * noise.uniform(0.012, 0.04);
        double amplitude = noise.uniform(0.8, 1.0);
        double gap = noise.uniform(0.09, 0.12);
        for (int bounce = 0; bounce < 5; ++bounce) {
            dieLands(out, t, amplitude, noise);
            t += gap;
            gap *= noise.uniform(0.6, 0.72);
            amplitude *= noise.uniform(0.5, 0.65);
        }
        const int rolls = 6;
        for (int roll = 0; roll < rolls; ++roll) {
            t += noise.uniform(0.012, 0.03);
            dieLands(out, t, amplitude * 0.8 * (1.0 - double(roll) / rolls), noise);
        }
    }
    diceKnock(out, at + noise.uniform(0.06, 0.1), 0.35, 1400, noise);
}

} // namespace

Samples dice(DiceThrow how)
{
    Noise noise(how == DiceThrow::OnTable ? 101 : 102);
    Samples out;
    double landing = 0.005;
    if (how == DiceThrow::FromCup) {
        // Three shakes of the cup, each a handful of knocks, then the throw.
        for (int shake = 0; shake < 3; ++shake)
            for (int knock = 0; knock < 7; ++knock) {
                const double at = 0.005 + shake * 0.15 + noise.uniform(0.0, 0.06);
                diceKnock(out, at, noise.uniform(0.2, 0.45), 850, noise);
            }
        landing = 0.5;
    }
    diceOnTable(out, landing, noise);
    filter(out, highPass(90));
    finish(out, 0.5);
    return out;
}

namespace {

struct Contact {
    std::vector<Mode> modes;
    Strike how;
    double echo;
    double peak;
};

// The ball meets the bat: a sharp transient, then the wood's few short resonances. The solid
// hits ring lower, longer and louder than a plain hit, and a foul tip barely rings at all.
Contact contactOf(BatContact contact)
{
    const Strike crack{.pulse = 0.0003, .burst = 0.003, .roughness = 0.5, .body = 0.3};
    const auto solid = [&](double tone, double ring, double peak, double echo) {
        return Contact{
            {{150 * tone, 0.05 * ring, 0.9}, {480 * tone, 0.035 * ring, 0.8}, {1150 * tone, 0.025 * ring, 0.7},
                {1900 * tone, 0.018 * ring, 0.5}, {2750 * tone, 0.012 * ring, 0.4}, {3900 * tone, 0.008 * ring, 0.25}},
            crack, echo, peak};
    };
    switch (contact) {
    case BatContact::Tip:
        return {{{1300, 0.008, 0.5}, {2300, 0.006, 0.6}, {3500, 0.004, 0.4}, {5200, 0.003, 0.25}},
            {.pulse = 0.00015, .burst = 0.001, .roughness = 0.4, .body = 0.2}, 0.2, 0.35};
    case BatContact::Hit:
        return {{{230, 0.03, 0.5}, {720, 0.022, 0.7}, {1500, 0.016, 0.6}, {2500, 0.011, 0.45}, {3600, 0.007, 0.3}},
            {.pulse = 0.00025, .burst = 0.002, .roughness = 0.5, .body = 0.25}, 0.3, 0.62};
    case BatContact::Solid1:
        return solid(1.0, 1.0, 0.89, 0.35);
    case BatContact::Solid2:
        return solid(0.92, 1.1, 0.85, 0.32);
    case BatContact::Solid3:
        return solid(1.07, 0.9, 0.89, 0.42);
    }
    return {};
}

std::uint64_t seedOf(BatContact contact)
{
    return 200 + std::uint64_t(contact);
}

} // namespace

Samples batCrack(BatContact contact, Noise& noise)
{
    const Contact c = contactOf(contact);
    Samples out;
    strike(out, 0.004, c.modes, 1.0, c.how, noise);
    filter(out, highPass(70));
    return out;
}

Samples batOnBall(BatContact contact)
{
    Noise noise(seedOf(contact));
    const Contact c = contactOf(contact);
    return inTheBallpark(batCrack(contact, noise), c.echo, c.peak);
}

namespace {

// A ball stopped by leather: a wide, soft pulse rings the pocket low, and a low-pass muffles it.
Samples leatherPop(
    const std::vector<Mode>& modes, const Strike& how, double muffleHz, double echo, double peak, std::uint64_t seed)
{
    Noise noise(seed);
    Samples out;
    strike(out, 0.004, modes, 1.0, how, noise);
    filter(out, lowPass(muffleHz, 0.8));
    filter(out, highPass(60));
    return inTheBallpark(out, echo, peak);
}

} // namespace

Samples gloveCatch(int variant)
{
    struct Glove {
        double pocketHz;
        double muffleHz;
        double peak;
    };
    constexpr Glove gloves[] = {{210, 900, 0.55}, {185, 1100, 0.6}, {240, 800, 0.5}};
    const Glove& g = gloves[(variant - 1) % 3];
    return leatherPop({{g.pocketHz, 0.022, 1.0}, {g.pocketHz * 2.3, 0.012, 0.5}, {g.pocketHz * 4.1, 0.007, 0.3}},
        {.pulse = 0.0012, .burst = 0.006, .roughness = 0.8, .body = 0.4}, g.muffleHz, 0.15, g.peak,
        300 + std::uint64_t(variant));
}

Samples catcherMitt(int variant)
{
    // The mitt's deep pocket and its sharp leather slap: the pop a pitch makes.
    const double pocket = variant == 1 ? 135 : 118;
    const double ring = variant == 1 ? 1.0 : 1.3;
    return leatherPop(
        {{pocket, 0.03 * ring, 1.0}, {pocket * 2.5, 0.018 * ring, 0.6}, {pocket * 6.8, 0.01, 0.5}, {2100, 0.005, 0.35}},
        {.pulse = 0.0006, .burst = 0.004, .roughness = 1.0, .body = 0.6}, 3500, 0.25, 0.78,
        310 + std::uint64_t(variant));
}

Samples thunk()
{
    // The ball against the batter: a wide pulse, low modes and no click at all.
    return leatherPop({{95, 0.06, 1.0}, {180, 0.03, 0.5}, {410, 0.015, 0.3}},
        {.pulse = 0.002, .burst = 0.01, .roughness = 0.6, .body = 0.3}, 700, 0.12, 0.6, 320);
}

Samples swing()
{
    // Air rushing past the bat: noise through a band that rises and falls with the bat's speed.
    Noise noise(400);
    constexpr double length = 0.34;
    Samples out = silence(length);
    Biquad first = bandPass(400, 1.4);
    Biquad second = bandPass(400, 1.4);
    for (size_t i = 0; i < out.size(); ++i) {
        const double x = double(i) / double(out.size());
        const double speed = std::pow(std::sin(Pi * std::pow(x, 1.3)), 3.0);
        const double hz = 350 + 1400 * speed;
        first.tune(hz, 1.4);
        second.tune(hz * 1.02, 1.4);
        out[i] = second(first(noise.white())) * speed;
    }
    return inTheBallpark(out, 0.15, 0.45);
}

Samples slide()
{
    // A runner landing and sliding through the dirt: a thump, then hiss and grit that darken and
    // fade as he slows.
    Noise noise(410);
    constexpr double length = 0.9;
    Samples out = silence(length);
    Biquad hiss = lowPass(2600, 0.6);
    Biquad rumble = lowPass(350);
    Biquad grit = bandPass(2500, 1.2);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        const double x = t / length;
        const double envelope = smoothStep(0.0, 0.04, t) * std::pow(1.0 - x, 1.6);
        hiss.tune(2600 - 1900 * x, 0.6);
        const double stone = noise.uniform(0.0, 1.0) < 0.012 * (1.0 - x) ? noise.white() * 1.5 : 0.0;
        out[i] = envelope * (hiss(noise.white()) + 2.5 * rumble(noise.white()) + grit(stone));
    }
    strike(
        out, 0.012, {{80, 0.05, 1.0}, {170, 0.03, 0.5}}, 0.6, {.pulse = 0.003, .burst = 0.01, .roughness = 0.5}, noise);
    return inTheBallpark(out, 0.12, 0.5);
}

} // namespace sounds
