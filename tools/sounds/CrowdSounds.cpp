// Crowds: layers of filtered noise that swell, a chorus of voices shaped by a vowel, claps,
// whistles and an air horn.
#include "Recipes.h"

#include <algorithm>
#include <cmath>

namespace sounds {

using namespace synth;

namespace {

// The centres of a vowel's first three formants.
struct Vowel {
    double f1, f2, f3;
};
constexpr Vowel Ah{750, 1250, 2600};
constexpr Vowel Eh{550, 1800, 2500};
constexpr Vowel Oo{320, 800, 2300};
constexpr Vowel Aw{620, 950, 2500};

struct Chorus {
    int voices;
    double lowHz, highHz;
    double glide; // each voice's pitch change over its life, as a ratio (-0.3: down by 30%)
    double onsetSpread; // the seconds over which the voices join in
    double shortestLife, longestLife;
    Vowel vowel;
};

// Many voices at once, each with its own pitch, start, length and vibrato, through a vowel.
Samples chorus(const Chorus& c, double seconds, Noise& noise)
{
    Samples voices = silence(seconds);
    for (int v = 0; v < c.voices; ++v) {
        const double start = noise.uniform(0.0, c.onsetSpread);
        const double life = std::min(noise.uniform(c.shortestLife, c.longestLife), seconds - start);
        const double base = noise.pitch(c.lowHz, c.highHz);
        const double vibratoHz = noise.uniform(4.5, 6.5);
        const double vibrato = noise.uniform(0.01, 0.025);
        const double gain = noise.uniform(0.4, 1.0);
        const double attack = noise.uniform(0.04, 0.15);
        const double release = noise.uniform(0.15, 0.4);
        double phase = noise.uniform(0.0, 1.0);
        Wander waver(noise, 8.0);
        const size_t first = size_t(samplesFor(start));
        const size_t length = std::min(size_t(samplesFor(life)), voices.size() - first);
        for (size_t n = 0; n < length; ++n) {
            const double t = double(n) / Rate;
            const double hz = base * (1.0 + c.glide * smoothStep(0.0, life, t))
                * (1.0 + vibrato * std::sin(2.0 * Pi * vibratoHz * t) + 0.01 * waver.next());
            phase += hz / Rate;
            const double envelope = smoothStep(0.0, attack, t) * (1.0 - smoothStep(life - release, life, t));
            voices[first + n] += gain * envelope * sawtooth().at(phase);
        }
    }
    Biquad f1 = bandPass(c.vowel.f1, 4);
    Biquad f2 = bandPass(c.vowel.f2, 6);
    Biquad f3 = bandPass(c.vowel.f3, 8);
    Samples out(voices.size());
    for (size_t i = 0; i < voices.size(); ++i)
        out[i] = f1(voices[i]) + 0.6 * f2(voices[i]) + 0.25 * f3(voices[i]) + 0.05 * voices[i];
    return out;
}

// The roar under the voices: bands of noise, each swelling on its own.
Samples roar(double seconds, double lowHz, double highHz, int layers, double swellHz, Noise& noise)
{
    Samples out = silence(seconds);
    for (int layer = 0; layer < layers; ++layer) {
        const double centre = noise.pitch(lowHz, highHz);
        Biquad first = bandPass(centre, 0.9);
        Biquad second = bandPass(centre, 0.9);
        Wander swell(noise, swellHz * noise.uniform(0.7, 1.4));
        for (double& s : out)
            s += second(first(noise.white())) * (0.65 + 0.35 * swell.next());
    }
    return out;
}

// Hands clapping at random, about `perSecond` of them, between `from` and `to` seconds.
void claps(Samples& out, double from, double to, double perSecond, Noise& noise)
{
    for (double t = from;;) {
        t += -std::log(std::max(1e-6, noise.uniform(0.0, 1.0))) / perSecond;
        if (t >= to)
            return;
        Samples clap = silence(0.012);
        for (size_t i = 0; i < clap.size(); ++i)
            clap[i] = noise.white() * std::exp(-double(i) / (0.0025 * Rate));
        filter(clap, bandPass(noise.pitch(900, 2200), 1.8));
        mix(out, clap, t, noise.uniform(0.3, 1.0));
    }
}

// A fan's whistle: a tone that rises, with a little breath around it.
void whistle(Samples& out, double at, double length, double hz, double amplitude, Noise& noise)
{
    Samples tone = silence(length);
    Biquad breath = bandPass(hz, 12);
    double phase = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
        const double t = double(i) / Rate;
        const double pitch
            = hz * (0.85 + 0.3 * smoothStep(0.0, 0.4 * length, t)) * (1.0 + 0.006 * std::sin(2 * Pi * 6 * t));
        phase += pitch / Rate;
        breath.tune(pitch, 12);
        const double envelope = smoothStep(0.0, 0.05, t) * (1.0 - smoothStep(length - 0.08, length, t));
        tone[i] = envelope * (std::sin(2.0 * Pi * phase) + 0.3 * breath(noise.white()));
    }
    mix(out, tone, at, amplitude);
}

// An air horn: two reedy tones a third apart, scooping up to pitch.
void hornBlast(Samples& out, double at, double length, double amplitude)
{
    Samples blast = silence(length);
    double low = 0, high = 0;
    for (size_t i = 0; i < blast.size(); ++i) {
        const double t = double(i) / Rate;
        const double scoop = 1.0 - 0.04 * (1.0 - smoothStep(0.0, 0.05, t));
        low += 370.0 * scoop / Rate;
        high += 466.2 * scoop / Rate;
        const double envelope = smoothStep(0.0, 0.015, t) * (1.0 - smoothStep(length - 0.05, length, t));
        blast[i] = envelope * (sawtooth().at(low) + sawtooth().at(high));
    }
    filter(blast, lowPass(3000, 1.2));
    mix(out, blast, at, amplitude);
}

// How a crowd's sound rises, swells and dies away over `length` seconds.
void shape(Samples& samples, double attack, double fallFrom, double length, Noise& noise)
{
    Wander swell(noise, 0.9);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / Rate;
        samples[i]
            *= smoothStep(0.0, attack, t) * (1.0 - smoothStep(fallFrom, length, t)) * (0.85 + 0.15 * swell.next());
    }
}

struct Crowd {
    double length;
    double attack;
    double fallFrom; // where the crowd begins to quiet, in seconds
    int voices;
    double clapsPerSecond;
    int whistles;
};

// A cheering crowd: the roar, voices on "ah" and "eh" that rise in pitch, claps and whistles.
Samples cheering(const Crowd& crowd, Noise& noise)
{
    Samples roared = roar(crowd.length, 300, 2200, 6, 1.5, noise);
    setLevel(roared, 0.45);
    Samples ah
        = chorus({crowd.voices / 2, 200, 480, 0.15, 0.25, 0.6 * crowd.length, crowd.length, Ah}, crowd.length, noise);
    setLevel(ah, 0.5);
    Samples eh
        = chorus({crowd.voices / 2, 220, 520, 0.12, 0.3, 0.5 * crowd.length, crowd.length, Eh}, crowd.length, noise);
    setLevel(eh, 0.4);
    mix(roared, ah, 0.0);
    mix(roared, eh, 0.0);
    Samples hands = silence(crowd.length);
    claps(hands, 0.2, crowd.length - 0.2, crowd.clapsPerSecond, noise);
    setLevel(hands, 0.08 + 0.004 * crowd.clapsPerSecond);
    mix(roared, hands, 0.0);
    for (int w = 0; w < crowd.whistles; ++w) {
        const double at = noise.uniform(0.3, 0.5 * crowd.length);
        const double hz = noise.uniform(1900, 2500);
        whistle(roared, at, noise.uniform(0.35, 0.6), hz, 0.12, noise);
    }
    shape(roared, crowd.attack, crowd.fallFrom, crowd.length, noise);
    filter(roared, highPass(120));
    filter(roared, lowPass(3800));
    return roared;
}

// Voices over the crowd's roar, rising and dying away: boos, a groan, an "ooh".
struct Murmur {
    Chorus voices;
    double voiceLevel;
    double roarLowHz, roarHighHz;
    double roarLevel;
    double attack, fallFrom;
};

Samples murmur(const Murmur& m, double length, Noise& noise)
{
    Samples out = chorus(m.voices, length, noise);
    setLevel(out, m.voiceLevel);
    Samples roared = roar(length, m.roarLowHz, m.roarHighHz, 4, 1.3, noise);
    setLevel(roared, m.roarLevel);
    mix(out, roared, 0.0);
    shape(out, m.attack, m.fallFrom, length, noise);
    return out;
}

Crowd crowdOf(CheerSize size)
{
    switch (size) {
    case CheerSize::Medium:
        return {1.5, 0.25, 0.6, 22, 12, 0};
    case CheerSize::Cheering:
        return {2.0, 0.25, 0.9, 34, 20, 1};
    case CheerSize::Large:
        return {2.5, 0.3, 1.2, 52, 32, 2};
    }
    return {};
}

} // namespace

Samples cheer(CheerSize size)
{
    constexpr double peaks[] = {0.5, 0.64, 0.82};
    Noise noise(500 + std::uint64_t(size));
    return inTheBallpark(cheering(crowdOf(size), noise), 0.18, peaks[int(size)]);
}

Samples cheerWithHorn()
{
    Noise noise(510);
    Samples out = cheering({2.7, 0.3, 1.7, 52, 30, 1}, noise);
    setLevel(out, 0.25);
    // Toot, toot, toooot.
    hornBlast(out, 0.35, 0.22, 0.5);
    hornBlast(out, 0.67, 0.22, 0.5);
    hornBlast(out, 0.99, 0.7, 0.5);
    return inTheBallpark(out, 0.2, 0.85);
}

Samples hitCrowdCheer()
{
    // The crack of a home run, and the crowd coming to its feet.
    Noise noise(520);
    Samples out = batCrack(BatContact::Solid1, noise);
    finish(out, 1.0);
    Samples crowd = cheering({2.6, 0.5, 1.3, 56, 28, 2}, noise);
    setLevel(crowd, 0.2);
    mix(out, crowd, 0.12);
    return inTheBallpark(out, 0.25, 0.89);
}

Samples baseHit()
{
    // A clean hit, and the crowd's "ooh" rising as the ball falls in.
    Noise noise(530);
    Samples out = batCrack(BatContact::Hit, noise);
    finish(out, 1.0);
    Samples crowd = murmur({{20, 200, 450, 0.2, 0.3, 0.7, 1.1, Ah}, 0.5, 350, 2200, 0.5, 0.5, 0.75}, 1.2, noise);
    filter(crowd, lowPass(3800));
    setLevel(crowd, 0.08);
    mix(out, crowd, 0.05);
    return inTheBallpark(out, 0.3, 0.8);
}

Samples boos()
{
    // Low voices on "oo", each sinking a little, over a dark rumble of the crowd.
    Noise noise(540);
    Samples out = murmur({{32, 85, 160, -0.12, 0.35, 1.2, 1.8, Oo}, 0.7, 150, 700, 0.35, 0.35, 1.1}, 1.9, noise);
    filter(out, lowPass(1500));
    filter(out, highPass(60));
    return inTheBallpark(out, 0.15, 0.6);
}

Samples crowdDown()
{
    // The crowd let down: "aww" falling in pitch and dying away.
    Noise noise(550);
    Samples out = murmur({{30, 170, 330, -0.3, 0.12, 0.9, 1.4, Aw}, 0.6, 300, 1800, 0.3, 0.12, 0.35}, 1.5, noise);
    filter(out, highPass(90));
    filter(out, lowPass(3000));
    return inTheBallpark(out, 0.15, 0.5);
}

} // namespace sounds
