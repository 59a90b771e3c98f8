/*
 * Reads a JSON score into parts with timed notes. ReadScore takes the fields, and ReadNotes walks
 * through each part's text word by word, keeping a running beat and turning every pitch into a
 * frequency. Any error on the way, from JSON, number parsing or the notes, is caught in ReadScore
 * and thrown again with the file's name in front.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace synth {
namespace {

// Empty text gives no pieces, and a separator at the very end adds none. Two in a row give an
// empty piece, which PitchToHertz rejects.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator)) pieces.push_back(piece);
    return pieces;
}

// Appends the notes of one written line to PART, from beat AT on.
void ReadNotes(const std::string& text, double at, Part& part) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // A bar line is skipped only when it stands alone between spaces.
        if (word == "|") continue;
        const auto colon = word.find(':');
        if (colon == std::string::npos) throw std::runtime_error("'" + word + "' has no :BEATS");
        const std::string pitches = word.substr(0, colon);
        std::string length = word.substr(colon + 1);
        float velocity = 0.8f;
        if (const auto atSign = length.find('@'); atSign != std::string::npos) {
            velocity = std::stof(length.substr(atSign + 1));
            length = length.substr(0, atSign);
        }
        const double beats = std::stod(length);
        // Written as a negation so that NaN is refused too.
        if (!(beats > 0)) throw std::runtime_error("'" + word + "' lasts no time");
        if (pitches != "-")
            for (const std::string& pitch : SplitOn(pitches, '+'))
                part.notes.push_back({at, beats, PitchToHertz(pitch), velocity});
        // Moves on once per word, so the notes of a chord share one start and a rest just passes
        // time.
        at += beats;
    }
}

}  // namespace

double PitchToHertz(const std::string& pitch) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') throw std::runtime_error("'" + pitch + "' is no pitch");
    int semitone = steps[pitch[0] - 'A'];
    std::size_t at = 1;
    // The size check above guarantees this character. A flat may go below 0: Cb4 gives -1, which
    // is the same as B3.
    if (pitch[at] == '#') ++semitone, ++at;
    else if (pitch[at] == 'b') --semitone, ++at;
    const int octave = std::stoi(pitch.substr(at));
    // Counts semitones from A4, which is 9 above C4: C4 gives -9, about 261.63 Hz.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

Score ReadScore(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        const nlohmann::json document = nlohmann::json::parse(in);
        Score score;
        score.name = file.stem().string();
        // Fields read with at() are required and throw when missing; those read with value() fall
        // back to a default.
        score.output = document.at("output").get<std::string>();
        score.tempo = document.value("tempo", score.tempo);
        score.beats = document.at("beats").get<double>();
        score.loop = document.value("loop", false);
        score.peakDb = document.value("peak", score.peakDb);
        score.reverb = document.value("reverb", 0.0f);
        for (const auto& written : document.at("parts")) {
            Part part;
            part.instrument = written.at("instrument").get<std::string>();
            part.gainDb = written.value("gain", 0.0f);
            part.pan = written.value("pan", 0.0f);
            ReadNotes(written.at("notes").get<std::string>(), written.value("at", 0.0), part);
            score.parts.push_back(std::move(part));
        }
        return score;
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

}  // namespace synth
