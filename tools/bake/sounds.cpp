#include "tools/bake/sounds.h"

#include "support/text.h"
#include "tools/bake/workbench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zel::Bake {

namespace {

// Part of every recipe here: change it with the way sounds are made, so that cached ones are not used.
const std::string kRecipe = "sound 3 ";

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kRate = 44100;
constexpr std::size_t kChannels = 2;

// In decibels below full scale. An effect is as loud as its loudest moment, a tune as its average.
constexpr float kEffectLevel = -18;
constexpr float kTuneLevel = -20;
constexpr float kPeakLevel = -2;
constexpr float kSilenceLevel = -54;
constexpr float kMomentSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.02f;
constexpr float kSeamSeconds = 0.002f;

// Left and right samples by turns.
using Samples = std::vector<float>;
using Command = std::vector<std::string>;

std::size_t CountSamples(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kRate)) * kChannels;
}

float ToAmplitude(float decibels)
{
    return std::pow(10.f, decibels / 20);
}

Command Join(std::initializer_list<Command> parts)
{
    Command command;
    for (const auto& part : parts) {
        command.insert(command.end(), part.begin(), part.end());
    }
    return command;
}

// How sox is told of a file of Samples.
Command Raw(const std::string& path)
{
    return {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(kChannels), path};
}

Samples ReadSamples(const std::string& path)
{
    const auto bytes = ReadFile(path);
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

void WriteSamples(const std::string& path, const Samples& samples)
{
    WriteFile(path, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

// Runs sox on an input and a chain of effects; -R makes its noise the same every time.
Samples RunSox(const Workbench& bench, const Command& input, const Command& effects)
{
    const auto output = bench.GetPath("sox.raw");
    bench.Run(Join({{"sox", "-R", "-V1"}, input, Raw(output), effects}));
    return ReadSamples(output);
}

void MixLayer(const Workbench& bench, const std::vector<std::string>& words, Samples& mix)
{
    constexpr float kHeadroom = 0.25f;
    const auto layer = RunSox(bench, {"-r", std::to_string(kRate), "-c", "1", "-n"}, {words.begin() + 1, words.end()});
    for (const auto& time : Reader::Utils::Split(words[0], ',')) {
        const float seconds = ToNumber(time).value_or(-1);
        if (seconds < 0) {
            throw std::runtime_error("'" + time + "' is not a time in seconds");
        }
        const auto start = CountSamples(seconds);
        mix.resize(std::max(mix.size(), start + layer.size()));
        for (std::size_t i = 0; i < layer.size(); ++i) {
            mix[start + i] += layer[i] * kHeadroom;
        }
    }
}

Samples Synthesise(const Workbench& bench, const std::string& path)
{
    Samples mix;
    for (const auto& [place, words] : ReadList(path)) {
        try {
            if (words[0] == "all") {
                WriteSamples(bench.GetPath("mix.raw"), mix);
                mix = RunSox(bench, Raw(bench.GetPath("mix.raw")), {words.begin() + 1, words.end()});
            } else if (words.size() > 2 && words[1] == "synth" && ToNumber(words[2]).value_or(0) > 0) {
                MixLayer(bench, words, mix);
            } else {
                // Without a length sox would never stop.
                throw std::runtime_error("expected 'TIMES synth SECONDS …' or 'all EFFECTS'");
            }
        } catch (const std::runtime_error& error) {
            throw SourceError(place, error.what());
        }
    }
    return mix;
}

Samples Perform(const Workbench& bench, const std::string& path)
{
    const auto midi = bench.GetPath("score.mid");
    // It ends well whatever it finds, so its complaints are read.
    for (const auto& line : Reader::Utils::SplitLines(bench.Run({"abc2midi", path, "-o", midi}))) {
        if (int number = 1; line.starts_with("Error") || line.starts_with("Warning")) {
            std::sscanf(line.c_str(), "%*s in line-char %d", &number);
            throw SourceError({path, number}, line);
        }
    }

    const auto output = bench.GetPath("score.raw");
    bench.Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(kRate), "-T", "raw",
               "-O", "float", "-F", output, kSoundFont, midi});
    return ReadSamples(output);
}

// The length of a score that says "% loop BEATS"; nothing for any other source.
std::optional<double> FindLoopSeconds(const std::string& text)
{
    double beats = 0;
    double beatsPerMinute = 0;
    for (const auto& line : Reader::Utils::SplitLines(text)) {
        std::sscanf(line.c_str(), "%% loop %lf", &beats);
        std::sscanf(line.c_str(), "Q:%*d/%*d=%lf", &beatsPerMinute);
    }
    if (beats <= 0) {
        return std::nullopt;
    }
    if (beatsPerMinute <= 0) {
        throw std::runtime_error("a loop needs a tempo such as Q:1/4=120");
    }
    return beats * 60 / beatsPerMinute;
}

// What rings on after the last beat is heard over the first, so the end runs into the start without a seam.
void WrapTail(Samples& samples, std::size_t length)
{
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);

    // The first and last samples of an MP3 are decoded without their neighbours, and only match when they are silent.
    const auto dip = std::min(CountSamples(kSeamSeconds), length);
    for (std::size_t i = 0; i < dip; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(dip);
        samples[i] *= gain;
        samples[length - 1 - i] *= gain;
    }
}

// Brings the loudest stretch of that length to the level, or as near as the peaks allow.
void Normalise(Samples& samples, std::size_t stretch, float level)
{
    double energy = 0;
    double greatestEnergy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= stretch) {
            energy -= samples[i - stretch] * samples[i - stretch];
        }
        greatestEnergy = std::max(greatestEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    if (peak == 0) {
        throw std::runtime_error("the sound is silent");
    }

    const auto loudness = static_cast<float>(std::sqrt(greatestEnergy / static_cast<double>(stretch)));
    const float gain = std::min(ToAmplitude(level) / loudness, ToAmplitude(kPeakLevel) / peak);
    for (float& sample : samples) {
        sample *= gain;
    }
}

void TrimSilence(Samples& samples)
{
    const auto isHeard = [floor = ToAmplitude(kSilenceLevel)](float sample) { return std::abs(sample) > floor; };
    const std::size_t heard = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isHeard);
    samples.resize(heard - heard % kChannels);

    const auto fade = std::min(CountSamples(kFadeOutSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::string Encode(const Workbench& bench, const Samples& samples, bool asWave)
{
    const auto raw = bench.GetPath("sound.raw");
    const auto wave = bench.GetPath("sound.wav");
    const auto mp3 = bench.GetPath("sound.mp3");
    WriteSamples(raw, samples);
    bench.Run(Join({{"sox", "-R"}, Raw(raw), {"-b", "16", wave}}));
    if (asWave) {
        return ReadFile(wave);
    }
    // The encoder notes its padding in the file, and the player skips it: a loop stays as long as it was.
    bench.Run({"lame", "--quiet", "-V3", wave, mp3});
    return ReadFile(mp3);
}

void BakeSound(Bakery& bakery, const Source& source, Samples (*render)(const Workbench&, const std::string&))
{
    const bool asWave = source.name.ends_with(".wav");
    const auto name = "Sounds/" + source.name + (asWave ? "" : ".mp3");
    const auto text = ReadFile(source.path);
    const auto tools = StampTools({"abc2midi", "fluidsynth", "sox", "lame", kSoundFont});
    bakery.Write(name, bakery.Cached(kRecipe + tools + name + text, [&] {
        const Workbench bench;
        auto samples = render(bench, source.path);
        if (const auto seconds = FindLoopSeconds(text)) {
            WrapTail(samples, CountSamples(*seconds));
            Normalise(samples, samples.size(), kTuneLevel);
        } else {
            Normalise(samples, CountSamples(kMomentSeconds), kEffectLevel);
            TrimSilence(samples);
        }
        return Encode(bench, samples, asWave);
    }));
}

} // namespace

void AddSoundJobs(Bakery& bakery)
{
    for (const auto& source : bakery.FindSources("sounds", ".abc")) {
        bakery.AddJob({source.path}, [&bakery, source] { BakeSound(bakery, source, Perform); });
    }
    for (const auto& source : bakery.FindSources("sounds", ".sfx")) {
        bakery.AddJob({source.path}, [&bakery, source] { BakeSound(bakery, source, Synthesise); });
    }
}

} // namespace Zel::Bake
