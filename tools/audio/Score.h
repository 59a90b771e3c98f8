// Score: one sound of the game as written music, read from a JSON file.
//
//   {
//     "output": "audio/win.ogg",      // where the rendered file goes, under content/
//     "tempo": 120,                   // beats per minute
//     "beats": 8,                     // length of the file; for a loop, its period
//     "loop": false,                  // true: the end runs seamlessly into the start
//     "peak": -3,                     // dBFS the finished mix is scaled to
//     "reverb": 0.15,                 // share of the room in the mix, 0..1
//     "parts": [
//       { "instrument": "kalimba", "gain": -6, "pan": -0.2,
//         "notes": "C5:1 E5:1 G5:0.5 C6+E6:2 -:1 | ..." }
//     ]
//   }
//
// Notes are read in order, each starting where the one before ended:
// PITCH:BEATS, with PITCH a note name and octave (C4 is middle C; # and b
// for sharps and flats), several joined by + for a chord, or - for a rest;
// an optional @VELOCITY (0..1, default 0.8) follows. Bar lines | are only
// for the reader. "at": BEAT in a part starts it later than the first beat.
//
// Depends on: nlohmann-json.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace synth {

struct Note {
    double startBeat = 0;
    double beats = 1;
    double hertz = 440;
    float velocity = 0.8f;
};

struct Part {
    std::string instrument;
    float gainDb = 0;
    float pan = 0;  // -1 left .. 1 right
    std::vector<Note> notes;
};

struct Score {
    std::string name;    // the score file's stem
    std::string output;  // content path of the rendered file
    double tempo = 120;
    double beats = 4;
    bool loop = false;
    float peakDb = -3;
    float reverb = 0;
    std::vector<Part> parts;

    double SecondsPerBeat() const { return 60.0 / tempo; }
};

// Throws std::runtime_error naming the file and what is wrong.
Score ReadScore(const std::filesystem::path& file);

// "A4" -> 440. Throws std::runtime_error for anything else.
double PitchToHertz(const std::string& pitch);

}  // namespace synth
