/*
 * Computes every clip from formulas: small oscillators and envelopes take a time in seconds, a
 * recipe adds them up, and Make samples the recipe, scales it and wraps it as an AudioClip.
 * Synthesised collects the clips into a set without touching shared state, which lets Prepare run
 * it on a worker. Shared later takes that result, or makes the set on the spot, and keeps it in
 * Held. Held and Coming have no lock, so they belong to one thread.
 */
#include "services/SoundSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <numbers>
#include <string>

using rt::platform::AudioClip;

namespace {

constexpr int RATE = AudioClip::DEFAULT_SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Every clip is scaled so that its loudest sample reaches this level.
constexpr float PEAK_LEVEL = 0.7f;

// Note frequencies in hertz.
constexpr double G4 = 392.00;
constexpr double C5 = 523.25;
constexpr double E5 = 659.26;
constexpr double G5 = 783.99;
constexpr double C6 = 1046.50;
constexpr double D6 = 1174.66;
constexpr double G6 = 1567.98;
constexpr double C7 = 2093.00;
constexpr double E7 = 2637.02;
constexpr double G7 = 3135.96;

std::shared_ptr<SoundSettings>& Held() {
    static std::shared_ptr<SoundSettings> held;
    return held;
}

// The set on its way from the worker thread that Prepare started.
std::future<std::shared_ptr<SoundSettings>>& Coming() {
    static std::future<std::shared_ptr<SoundSettings>> coming;
    return coming;
}

// One counter per thread: clips made by Prepare's worker do not show in the main thread's count.
thread_local int clipsMade = 0;

// Repeatable white noise, so the same clips come out on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed) {}
    float Next() {
        // Unsigned arithmetic wraps at 2^32 by definition, so the sequence depends on the seed
        // alone.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2,
        // so the result is -1 up to just below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state;
};

// A one-pole low-pass filter; `cutoff` in hertz.
class LowPass {
public:
    float Next(float in, double cutoff) {
        // The share of the gap to the input closed per sample. A cutoff of a tenth of RATE gives 1
        // - exp(-0.628), about 0.47. It is worked out per call, so a recipe may move the cutoff
        // while the state carries on.
        const double a = 1.0 - std::exp(-TWO_PI * cutoff / RATE);
        value += static_cast<float>(a) * (in - value);
        return value;
    }

private:
    float value = 0;
};

double Decay(double t, double seconds) {
    // Falls to about 37% after `seconds`; with 0.006, a time of 0.012 gives exp(-2), about 0.14.
    // Negative times give 0, which keeps delayed sounds silent until they start.
    return t < 0 ? 0 : std::exp(-t / seconds);
}

// A short linear fade-in, so no clip starts with a click.
double Attack(double t, double seconds) {
    return t < 0 ? 0 : std::min(1.0, t / seconds);
}

// A struck bell: a sine with a slightly inharmonic overtone.
double Bell(double t, double frequency, double decay) {
    if (t < 0)
        return 0;
    // The overtone is multiplied by both decays, so it fades four times as fast as the base tone:
    // for a decay of 0.15 its effective time is 0.0375 s.
    return (std::sin(TWO_PI * frequency * t) +
            0.25 * std::sin(TWO_PI * frequency * 2.76 * t) * Decay(t, decay / 3)) *
           Decay(t, decay) * Attack(t, 0.002);
}

// A warm brass-like note with a gentle vibrato, `length` seconds long.
double Horn(double t, double frequency, double length) {
    if (t < 0 || t > length)
        return 0;
    const double vibrato = 0.003 * std::sin(TWO_PI * 5.5 * t);
    // The vibrato scales t inside the phase, so the pitch swing grows with time: narrow in a 0.16
    // s note, much wider late in a 1 s chord.
    const double phase = TWO_PI * frequency * t * (1 + vibrato);
    const double tone =
        std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) + 0.15 * std::sin(4 * phase);
    // Falls from 1 to 0 over the last 0.08 s, so a 0.16 s note begins its release halfway through.
    const double release = std::min(1.0, (length - t) / 0.08);
    return tone * Attack(t, 0.02) * release * (0.75 + 0.25 * Decay(t, 0.15));
}

// A sine whose pitch slides from `from` to `to` over `length` seconds.
double Glide(double t, double from, double to, double length) {
    if (t < 0 || t > length)
        return 0;
    // The phase is the integral of the sliding frequency, hence the 2 in the divisor. Multiplying
    // the momentary frequency by t would slide twice as far: 880 to 520 would end at 160.
    const double phase = TWO_PI * (from * t + (to - from) * t * t / (2 * length));
    // Half a sine wave, zero at both ends, so the glide needs no separate attack or release.
    const double shape = std::sin(std::numbers::pi * t / length);
    return (std::sin(phase) + 0.2 * std::sin(2 * phase)) * shape;
}

double Triangle(double t, double frequency) {
    // x runs from 0 to 1 within a period, giving 1 at 0, -1 at 0.5 and back. The wave thus starts
    // at its peak and needs an Attack. Keep t at 0 or above: fmod keeps the sign, and a negative x
    // would leave the -1 to 1 range.
    const double x = std::fmod(t * frequency, 1.0);
    return 4 * std::abs(x - 0.5) - 1;
}

// A clip of `seconds` whose samples come from `sample(t)` in time order, scaled to the common peak.
SoundSettings::Clip Make(const std::string& name, double seconds,
                         const std::function<double(double)>& sample) {
    const auto count = static_cast<std::size_t>(seconds * RATE);
    std::vector<float> samples(count);
    float peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Called exactly once per sample; the noise and filter recipes advance their state on each
        // call, so a second pass would yield other values.
        samples[i] = static_cast<float>(sample(static_cast<double>(i) / RATE));
        peak = std::max(peak, std::abs(samples[i]));
    }
    // An all-silent clip stays at zero instead of being divided by a zero peak.
    if (peak > 0) {
        const double fadeOut = 0.005 * RATE;
        for (std::size_t i = 0; i < count; ++i) {
            // Fades the last 5 ms so the clip does not end with a click. count - i is at least 1,
            // so the final sample is close to zero, not exactly zero.
            const double tail = std::min(1.0, static_cast<double>(count - i) / fadeOut);
            samples[i] = static_cast<float>(samples[i] / peak * PEAK_LEVEL * tail);
        }
    }
    ++clipsMade;
    return AudioClip::FromSamples(name, RATE, 1, samples);
}

SoundSettings::Clip TouchCard() {
    Noise noise(11);
    LowPass filter;
    // The lambda owns copies of the noise and the filter, and mutable lets them advance from
    // sample to sample.
    return Make("touchCard", 0.07, [=](double t) mutable {
        const double tap = filter.Next(noise.Next(), 5000) * Decay(t, 0.006);
        const double body = std::sin(TWO_PI * 190 * t) * Decay(t, 0.015) * 0.5;
        return tap + body;
    });
}

SoundSettings::Clip DrawCard() {
    constexpr double LENGTH = 0.16;
    Noise noise(23);
    LowPass filter;
    return Make("drawCard", LENGTH, [=](double t) mutable {
        // The same hump drives brightness and loudness: the cutoff goes from 1200 Hz to 5200 Hz at
        // 0.08 s and back.
        const double shape = std::pow(std::sin(std::numbers::pi * t / LENGTH), 2);
        return filter.Next(noise.Next(), 1200 + 4000 * shape) * shape;
    });
}

SoundSettings::Clip StartNew() {
    constexpr int CARDS = 10;
    constexpr double GAP = 0.045;
    Noise noise(37);
    LowPass filter;
    return Make("startNew", CARDS * GAP + 0.08, [=](double t) mutable {
        // The clip outlasts the last card's slot by 0.08 s, so the index is clamped: at 0.5 s, 0.5
        // / 0.045 gives 11, held to 9, and local becomes 0.5 - 0.405 = 0.095.
        const int card = std::min(CARDS - 1, static_cast<int>(t / GAP));
        const double local = t - card * GAP;
        const double level = 1.0 - 0.05 * card;
        const double flick = filter.Next(noise.Next(), 3500) * Decay(local, 0.01);
        const double knock = std::sin(TWO_PI * (210 + 12 * card) * local) * Decay(local, 0.012) * 0.4;
        return (flick + knock) * level;
    });
}

SoundSettings::Clip MissCard() {
    return Make("missCard", 0.26, [](double t) {
        // The first tone is cut at 0.11 s, exactly where the second, lower one begins.
        const double first = Triangle(t, 311.13) * Attack(t, 0.005) * Decay(t, 0.05) * (t < 0.11 ? 1 : 0);
        const double late = t - 0.11;
        const double second = late < 0 ? 0 : Triangle(late, 233.08) * Attack(late, 0.005) * Decay(late, 0.07);
        return first + second;
    });
}

SoundSettings::Clip UndoCard() {
    return Make("undoCard", 0.14, [](double t) { return Glide(t, 880, 520, 0.14); });
}

SoundSettings::Clip HintCard() {
    // Bell returns 0 for negative times, so subtracting 0.09 simply starts the second bell later.
    return Make("hintCard", 0.5, [](double t) { return Bell(t, C6, 0.15) + 0.8 * Bell(t - 0.09, G6, 0.18); });
}

SoundSettings::Clip ButtonClick() {
    Noise noise(41);
    return Make("buttonClick", 0.05, [=](double t) mutable {
        return std::sin(TWO_PI * 1250 * t) * Decay(t, 0.008) * Attack(t, 0.001) +
               0.2 * noise.Next() * Decay(t, 0.002);
    });
}

SoundSettings::Clip CardFound() {
    return Make("destroyKCard", 0.45, [](double t) {
        return Bell(t, C7, 0.12) + 0.8 * Bell(t - 0.04, E7, 0.12) + 0.7 * Bell(t - 0.08, G7, 0.14);
    });
}

SoundSettings::Clip Fanfare(const std::string& name, const std::vector<double>& run) {
    constexpr double STEP = 0.13;
    constexpr double NOTE = 0.16;
    constexpr double CHORD = 1.0;
    // Four run notes put the chord at 4 * 0.13 = 0.52 s and make the clip 1.52 s long. Each note
    // lasts 0.16 s, so it overlaps what follows by 0.03 s.
    const double chordStart = STEP * static_cast<double>(run.size());
    return Make(name, chordStart + CHORD, [=](double t) {
        double sum = 0;
        for (std::size_t i = 0; i < run.size(); ++i)
            sum += Horn(t - STEP * static_cast<double>(i), run[i], NOTE);
        for (const double note : {C5, E5, G5, C6})
            sum += 0.6 * Horn(t - chordStart, note, CHORD) * Decay(t - chordStart, 0.6);
        return sum;
    });
}

SoundSettings::Clip Claps(const std::string& name, std::uint32_t seed) {
    constexpr double LENGTH = 1.8;
    constexpr int CLAPS = 46;
    Noise timing(seed);
    std::vector<double> starts;
    // Maps the noise from -1 ... 1 to 0 ... 1, then to 0 ... 1.55 s, leaving the last 0.25 s free
    // of new claps.
    for (int i = 0; i < CLAPS; ++i)
        starts.push_back((timing.Next() + 1) / 2 * (LENGTH - 0.25));
    std::sort(starts.begin(), starts.end());
    Noise noise(seed + 1);
    LowPass low;
    LowPass high;
    return Make(name, LENGTH, [=](double t) mutable {
        double envelope = 0;
        for (const double start : starts) {
            // Each clap has bursts at 0, 8 and 16 ms, the last fading three times slower; after 60
            // ms it is dropped. Overlapping claps add up.
            const double local = t - start;
            // A clap is a few quick bursts close together.
            if (local >= 0 && local < 0.06)
                envelope += Decay(local, 0.004) + 0.6 * Decay(local - 0.008, 0.004) * (local > 0.008) +
                            0.8 * Decay(local - 0.016, 0.012) * (local > 0.016);
        }
        const float n = noise.Next();
        // Subtracting the 700 Hz low-pass from the 2500 Hz one leaves roughly the band between.
        // Both must get the same noise sample, so it is drawn once.
        const float band = low.Next(n, 2500) - high.Next(n, 700);
        // Swells over 0.2 s and dies away over the last 0.4 s; at 1.6 s the level is 0.2 / 0.4 =
        // 0.5.
        const double swell = std::min(1.0, t / 0.2) * std::min(1.0, (LENGTH - t) / 0.4);
        return band * envelope * swell;
    });
}

} // namespace

SoundSettings& SoundSettings::Instance() {
    return *Shared();
}

std::shared_ptr<SoundSettings> SoundSettings::Shared() {
    auto& held = Held();
    // get blocks until the worker is done, passes on an exception it threw, and leaves the future
    // invalid, so the result is taken once.
    if (!held)
        held = Coming().valid() ? Coming().get() : Synthesised();
    return held;
}

void SoundSettings::Prepare() {
    if (Held() || Coming().valid())
        return;
    // The async policy forces a separate thread; the default could postpone the work until get and
    // stall the caller then.
    Coming() = std::async(std::launch::async, &SoundSettings::Synthesised);
}

int SoundSettings::ClipsMadeByThisThread() {
    return clipsMade;
}

void SoundSettings::SetInstance(std::shared_ptr<SoundSettings> settings) {
    // A set still on its way is not cancelled: if Held is emptied later, Shared takes that one
    // before making another. References from Instance last only while someone still shares the old
    // set.
    Held() = std::move(settings);
}

std::shared_ptr<SoundSettings> SoundSettings::Synthesised() {
    auto s = std::make_shared<SoundSettings>();
    s->up = {Make("up1", 0.16, [](double t) { return Glide(t, 420, 840, 0.16); }),
             Make("up2", 0.22, [](double t) { return Bell(t, C6, 0.06) + Bell(t - 0.08, G6, 0.09); })};
    s->down = {Make("down1", 0.18, [](double t) { return Glide(t, 700, 350, 0.18); }),
               Make("down2", 0.22, [](double t) { return Bell(t, G6, 0.06) + Bell(t - 0.08, C6, 0.09); })};
    s->win = {Fanfare("win1", {C5, E5, G5, C6}), Fanfare("win2", {G4, C5, E5, G5})};
    s->claps = {Claps("claps1", 101), Claps("claps2", 202)};
    s->buttonClick = ButtonClick();
    s->destroyTwoCard = Make("destroyTwoCard", 0.3, [](double t) { return Bell(t, G6, 0.1); });
    s->destroyKCard = CardFound();
    s->missCard = MissCard();
    s->clearRowCard =
        Make("clearRowCard", 0.35, [](double t) { return Bell(t, D6, 0.1) + Bell(t - 0.07, G6, 0.12); });
    s->startNew = StartNew();
    s->touchCard = TouchCard();
    s->undoCard = UndoCard();
    s->drawCard = DrawCard();
    s->hintCard = HintCard();
    return s;
}
