/*
 * Keeps a bounded list of named chords and converts it to and from bytes. Chords are stored
 * shifted down towards the lowest tuning, so that one shape played at different heights compares
 * equal; placeStoredChord raises a stored chord again to suit the current tuning. Saving checks
 * the chord and its name, looks for the same shape under the same base name, and only then adds a
 * record, numbering the name if it is taken.
 */
#include "chordscope/chord_library.h"

#include "common/byte_codec.h"

#include <algorithm>
#include <cctype>

namespace chordscope {

namespace {

// The most that storedChord lowers a chord, and the starting value of its search for the minimum.
constexpr std::uint32_t kMaxShift = 20;

// The cast matters because isspace is undefined for negative char values. Text made only of blanks
// becomes empty.
std::string trimmed(std::string_view s) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

// Reads as many records as the header promises, the bytes hold and kMaxChords allows, whichever is
// least. A header promising 10 over data for 7 yields 7 records marked damaged. Empty input is an
// undamaged empty library.
LibraryLoad decodeLibrary(std::span<const std::uint8_t> bytes) {
    LibraryLoad load;
    common::ByteReader in(bytes);
    if (!in.has(0, kLibraryHeaderSize)) {
        load.damaged = !bytes.empty();
        return load;
    }
    const std::size_t promised = in.u16(0);
    // The header check above keeps this subtraction from wrapping; the division drops an
    // incomplete last record.
    const std::size_t held = (bytes.size() - kLibraryHeaderSize) / kChordRecordSize;
    const std::size_t count = std::min({promised, held, kMaxChords});
    load.damaged = count != promised;
    load.records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kLibraryHeaderSize + i * kChordRecordSize;
        ChordRecord r;
        for (int s = 0; s < kStringCount; ++s) {
            const std::uint16_t p = in.u16(at + 2 * static_cast<std::size_t>(s));
            // Folds all unplayed values into one, because save compares pitch arrays for equality.
            r.pitch[s] = p >= kStoredNotPlayed ? kStoredNotPlayed : p;
        }
        const std::uint16_t root = in.u16(at + 12);
        r.root = root >= kStoredNotPlayed ? kStoredNotPlayed : root;
        r.name = in.text(at + 14, kChordNameField);
        load.records.push_back(std::move(r));
    }
    return load;
}

std::vector<std::uint8_t> encodeLibrary(std::span<const ChordRecord> records) {
    // Records past the limit are left out, and the count is taken after that cut so that header
    // and body agree.
    const std::size_t count = std::min(records.size(), kMaxChords);
    common::ByteWriter out(kLibraryHeaderSize + count * kChordRecordSize);
    out.u16(0, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kLibraryHeaderSize + i * kChordRecordSize;
        for (int s = 0; s < kStringCount; ++s) out.u16(at + 2 * static_cast<std::size_t>(s), records[i].pitch[s]);
        out.u16(at + 12, records[i].root);
        out.text(at + 14, kChordNameField, records[i].name);
    }
    return out.take();
}

// Lowers all played strings by the same amount, which preserves the intervals. Strings 5 and 7
// above their lowest tuning give a shift of 5 and end up 0 and 2 above it.
ChordRecord storedChord(const ChordPitches& pitches, std::uint32_t root, std::string name) {
    // The shift is measured from each string's lowest tuning, which no open string goes below.
    std::uint32_t shift = kMaxShift;
    for (int s = 0; s < kStringCount; ++s) {
        if (!isPlayed(pitches[s])) continue;
        const std::uint32_t lowest = kStandardTuning[s] - kTuningRange;
        // A pitch under its lowest tuning counts as 0 instead of wrapping round, so the shift
        // never exceeds a played pitch.
        shift = std::min(shift, pitches[s] > lowest ? pitches[s] - lowest : 0u);
    }
    ChordRecord r;
    for (int s = 0; s < kStringCount; ++s)
        r.pitch[s] = isPlayed(pitches[s]) ? static_cast<std::uint16_t>(pitches[s] - shift) : kStoredNotPlayed;
    // The root is a separate argument and could be smaller than the shift; it is then stored as
    // absent.
    r.root = isPlayed(root) && root >= shift ? static_cast<std::uint16_t>(root - shift) : kStoredNotPlayed;
    r.name = std::move(name);
    return r;
}

// Raises the chord by the largest shortfall of any string below its open pitch, and never lowers
// it. Stored pitches 35 and 43 on strings tuned to 40 and 45 fall short by 5 and 2, so both rise
// by 5. Returns nothing if no string is played or one ends up beyond kMaxPosition.
std::optional<PlacedChord> placeStoredChord(const ChordRecord& record, const Tuning& tuning) {
    PlacedChord placed;
    bool any = false;
    for (int s = 0; s < kStringCount; ++s) {
        placed.pitches[s] = record.pitch[s] < kStoredNotPlayed ? record.pitch[s] : kNotPlayed;
        any = any || isPlayed(placed.pitches[s]);
    }
    if (!any) return std::nullopt;
    int raise = 0;
    for (int s = 0; s < kStringCount; ++s) {
        if (isPlayed(placed.pitches[s]))
            raise = std::max(raise, static_cast<int>(tuning[s]) - static_cast<int>(placed.pitches[s]));
    }
    for (int s = 0; s < kStringCount; ++s) {
        if (!isPlayed(placed.pitches[s])) continue;
        placed.pitches[s] += static_cast<std::uint32_t>(raise);
        if (placed.pitches[s] > tuning[s] + static_cast<std::uint32_t>(kMaxPosition)) return std::nullopt;
    }
    placed.raised = raise;
    placed.root = record.root < kStoredNotPlayed ? record.root + static_cast<std::uint32_t>(raise) : kNotPlayed;
    return placed;
}

// Strips one final bracketed number and the blanks before it, so "Minor (2)" gives "Minor". Empty
// brackets, other characters inside them, or nothing in front leave the name whole. The result is
// a view into the argument.
std::string_view baseChordName(std::string_view name) {
    if (name.size() < 3 || name.back() != ')') return name;
    const auto open = name.rfind('(');
    if (open == std::string_view::npos || open + 2 > name.size() - 1) return name;
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return name;
    std::string_view base = name.substr(0, open);
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    return base.empty() ? name : base;
}

void ChordLibrary::assign(std::vector<ChordRecord> records) {
    records_ = std::move(records);
    if (records_.size() > kMaxChords) records_.resize(kMaxChords);
}

// Returns a free name as it is, otherwise counts up from 2 on the base name: with "Minor" and
// "Minor (2)" taken, the result is "Minor (3)".
std::string ChordLibrary::distinctName(std::string_view name) const {
    auto used = [&](std::string_view candidate) {
        return std::any_of(records_.begin(), records_.end(), [&](const ChordRecord& r) { return r.name == candidate; });
    };
    if (!used(name)) return std::string(name);
    const std::string_view base = baseChordName(name);
    for (std::size_t n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // Shortens the base, not the number, so that the suffix still fits; the inner min keeps
        // the subtraction from wrapping.
        std::string candidate(base.substr(0, kMaxChordNameLength - std::min(suffix.size(), kMaxChordNameLength)));
        candidate += suffix;
        if (!used(candidate)) return candidate;
    }
}

// The search for an existing chord comes before the capacity check, so a chord already held is
// reported as such even when the library is full.
SaveResult ChordLibrary::save(const ChordPitches& pitches, std::uint32_t root, std::string_view name) {
    SaveResult result;
    if (playedCount(pitches) < 3) {
        result.status = SaveStatus::NotAChord;
        return result;
    }
    std::string clean = trimmed(name);
    // Cutting can leave a blank at the new end, hence the second trim.
    if (clean.size() > kMaxChordNameLength) clean = trimmed(clean.substr(0, kMaxChordNameLength));
    if (clean.empty()) {
        result.status = SaveStatus::NoName;
        return result;
    }
    // clean is copied, not moved, because base views its characters and distinctName still needs
    // it.
    ChordRecord record = storedChord(pitches, root, clean);
    const std::string_view base = baseChordName(clean);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const ChordRecord& r = records_[i];
        // The pitches compared are the shifted ones, and the root plays no part.
        if ((r.name == clean || baseChordName(r.name) == base) && r.pitch == record.pitch) {
            result.status = SaveStatus::AlreadySaved;
            result.index = i;
            result.name = r.name;
            return result;
        }
    }
    if (records_.size() >= kMaxChords) {
        result.status = SaveStatus::Full;
        return result;
    }
    record.name = distinctName(clean);
    records_.push_back(record);
    result.status = SaveStatus::Saved;
    result.index = records_.size() - 1;
    result.name = record.name;
    return result;
}

// Later chords move down by one, so indexes beyond this one that were obtained earlier no longer
// fit.
bool ChordLibrary::remove(std::size_t index) {
    if (index >= records_.size()) return false;
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

}  // namespace chordscope
