/*
 * Holds the fixed list of percussion names and returns it by reference; the table has static
 * storage, so the reference and the names in it stay valid for the whole program.
 */
#include "metronome/drum_names.h"

namespace metronome {

const std::array<std::string_view, kDrumCount>& drumNames() {
    // The order carries the meaning: "Acoustic Snare" is at position 3 and so stands for key 35 +
    // 3 = 38, and inserting or moving a name would shift the keys of those after it.
    static constexpr std::array<std::string_view, kDrumCount> kNames = {
        "Acoustic Bass Drum",
        "Bass Drum 1",
        "Side Stick",
        "Acoustic Snare",
        "Hand Clap",
        "Electric Snare",
        "Low Floor Tom",
        "Closed High Hat",
        "High Floor Tom",
        "Pedal High Hat",
        "Low Tom",
        "Open High Hat",
        "Low-Mid Tom",
        "High-Mid Tom",
        "Crash Cymbal 1",
        "High Tom",
        "Ride Cymbal 1",
        "Chinese Cymbal",
        "Ride Bell",
        "Tambourine",
        "Splash Cymbal",
        "Cowbell",
        "Crash Cymbal 2",
        "Vibraslap",
        "Ride Cymbal 2",
        "High Bongo",
        "Low Bongo",
        "Mute High Conga",
        "Open High Conga",
        "Low Conga",
        "High Timbale",
        "Low Timbale",
        "High Agogo",
        "Low Agogo",
        "Cabasa",
        "Maracas",
        "Short Whistle",
        "Long Whistle",
        "Short Guiro",
        "Long Guiro",
        "Claves",
        "High Wood Block",
        "Low Wood Block",
        "Mute Cuica",
        "Open Cuica",
        "Mute Triangle",
        "Open Triangle",
    };
    return kNames;
}

}  // namespace metronome
