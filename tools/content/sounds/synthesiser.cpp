/*
 * Turns a score into a WAV file by adding up decaying sine waves. Synthesise lets each voice add
 * its notes to one shared buffer, folds the tail back if the score loops, and scales the result to
 * the wanted peak before encoding it. The buffer's size follows the ringing of the notes, while
 * the length follows the steps, so the two usually differ.
 */
#include "content/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "frame/utils/split.h"

namespace Tindra::Content {
namespace {

using Samples = std::vector<float>;

constexpr int cSampleRate = 22050;
// A note ends when it has died down to this.
constexpr double cSilence = 0.001;

struct Partial {
    double ratio;
    double level;
};

// Times are in seconds. The higher a partial, the sooner it dies away.
struct Instrument {
    double attack;
    double decay;
    std::vector<Partial> partials;
    double glide = 0;  // The note starts this share off its pitch.
};

// The values stand in the order of Instrument's fields, with the glide left out where it is 0. The
// map is static, so the returned reference stays valid.
const Instrument& InstrumentNamed(const std::string& name) {
    static const std::map<std::string, Instrument> cInstruments{
        {"bell", {0.004, 0.28, {{1, 1}, {2, 0.22}, {4.07, 0.08}}}},
        {"music box", {0.006, 0.7, {{1, 1}, {2, 0.15}, {3, 0.06}}}},
        {"marimba", {0.004, 0.16, {{1, 1}, {4, 0.18}}}},
        {"harp", {0.012, 0.6, {{1, 1}, {2, 0.35}, {3, 0.12}}}},
        {"pad", {0.7, 1.1, {{1, 1}, {1.003, 0.6}, {2, 0.15}}}},
        {"bubble", {0.004, 0.035, {{1, 1}}, -0.4}},
        {"knock", {0.004, 0.06, {{1, 1}, {2, 0.3}}, 0.5}}};
    if (!cInstruments.contains(name))
        throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
    return cInstruments.at(name);
}

// Of a name such as "C5" or "F#3".
double FrequencyOf(std::string_view note) {
    // A letter's position is its distance from C in semitones, and the dots hold the places of the
    // sharps.
    constexpr std::string_view cScale = "C.D.EF.G.A.B";
    const bool isSharp = note.size() == 3 && note[1] == '#';
    // The length is tested first, so an empty note is refused before its characters are read. The
    // dot needs its own test, since it does occur in cScale.
    if (note.size() != 2u + isSharp || note[0] == '.' || cScale.find(note[0]) == cScale.npos ||
        !std::isdigit(note.back()))
        throw std::runtime_error(fmt::format("\"{}\" is no note", note));
    // "A4" gives 12 * 4 + 9 = 57, which is 440 Hz. "F#3" gives 36 + 5 + 1 = 42, which lies 15
    // semitones lower at about 185 Hz.
    const int semitone = 12 * (note.back() - '0') + static_cast<int>(cScale.find(note[0])) + isSharp;
    return 440 * std::exp2((semitone - 57) / 12.0);
}

void AddNote(Samples& samples, std::size_t start, const Instrument& instrument, double frequency,
             double volume) {
    constexpr double cGlideTime = 0.03;
    for (const auto& [ratio, level] : instrument.partials) {
        const double decay = instrument.decay / std::sqrt(ratio);
        // Solves exp(-time / decay) = cSilence for the time, which is about 6.9 times the decay.
        // The bell's first partial, with a decay of 0.28, rings for about 1.93 seconds.
        const auto length = static_cast<std::size_t>(-std::log(cSilence) * decay * cSampleRate);
        // Only ever grows the buffer. New samples are 0, so notes and voices that overlap can
        // simply be added.
        samples.resize(std::max(samples.size(), start + length));
        for (std::size_t i = 0; i < length; ++i) {
            const double time = static_cast<double>(i) / cSampleRate;
            // The slope of this curve is 1 + glide * exp(-time / cGlideTime), and it multiplies
            // the pitch. A glide of -0.4 starts the note at 60% of its pitch, and 0.5 starts it at
            // 150%; both then settle.
            const double bent = instrument.glide == 0 ? time
                                                      : time + instrument.glide * cGlideTime *
                                                                   (1 - std::exp(-time / cGlideTime));
            // The straight rise from 0 keeps the note from starting with a click.
            const double envelope = std::min(1.0, time / instrument.attack) * std::exp(-time / decay);
            samples[start + i] += static_cast<float>(
                volume * level * envelope * std::sin(2 * std::numbers::pi * frequency * ratio * bent));
        }
    }
}

// Answers where its last step ends.
std::size_t AddVoice(Samples& samples, const nlohmann::json& voice) {
    const Instrument& instrument = InstrumentNamed(voice.at("instrument"));
    // Rounded down to whole samples: 0.25 seconds become 5512. All steps of the voice use this
    // same count, so rounding cannot make them uneven.
    const auto step = static_cast<std::size_t>(voice.at("step").get<double>() * cSampleRate);
    std::size_t start = 0;
    for (const auto& line : voice.at("notes")) {
        std::istringstream words(line.get<std::string>());
        // Lines follow each other without a gap. "C5+E5 . G4" is a chord, a rest and a note, and
        // the rest still moves the start on by one step.
        for (std::string chord; words >> chord; start += step) {
            if (chord == ".") continue;
            for (const auto& note : Orvane::Split(chord, '+'))
                AddNote(samples, start, instrument, FrequencyOf(note), voice.value("volume", 1.0));
        }
    }
    return start;
}

// What still rings at the end goes on at the start, so that the seam cannot be heard.
void CloseLoop(Samples& samples, std::size_t length) {
    // The remainder wraps a tail that is longer than the loop itself: with a length of 100, sample
    // 250 is added to sample 50. The length must not be 0, which Synthesise checks beforehand.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // This also pads with silence when the notes die away before the last step ends.
    samples.resize(length);
}

std::string EncodeWav(const Samples& samples, float gain) {
    std::string file;
    // Writes the lowest byte first. A negative sample keeps its low bytes when it turns into an
    // unsigned value, so -1 is written as two bytes of 255.
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    constexpr int cSampleBytes = 2;
    const std::size_t dataBytes = samples.size() * cSampleBytes;
    file += "RIFF";
    // The header takes 44 bytes, and this count leaves out the first 8.
    put(36 + dataBytes, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // Uncompressed,
    put(1, 2);  // in one channel.
    put(cSampleRate, 4);
    put(cSampleRate * cSampleBytes, 4);
    put(cSampleBytes, 2);
    put(8 * cSampleBytes, 2);
    file += "data";
    put(dataBytes, 4);
    for (const float sample : samples)
        put(static_cast<std::size_t>(std::lround(sample * gain * INT16_MAX)), cSampleBytes);
    return file;
}

}  // namespace

std::string Synthesise(const nlohmann::json& score) {
    Samples samples;
    std::size_t length = 0;
    for (const auto& voice : score.at("voices")) length = std::max(length, AddVoice(samples, voice));
    // A score of rests alone has a length but no samples, and a step of 0 has samples but no
    // length. Both are refused.
    if (samples.empty() || length == 0) throw std::runtime_error("the score has no notes");
    if (score.value("loops", false)) CloseLoop(samples, length);

    // Measured after the loop is closed, because the folded tail can make the start louder.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // With a peak of 0.5 and samples from -2.5 to 2, the gain is 0.2 and the loudest sample
    // becomes -0.5. The tiny lower bound avoids a division by 0 when all samples are silent.
    return EncodeWav(
        samples, std::clamp(score.at("peak").get<float>(), 0.0f, 1.0f) / std::max({-lowest, highest, 1e-6f}));
}

}  // namespace Tindra::Content
