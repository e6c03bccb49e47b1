// Irregular meters ("2+3", "2+2+3"): bars made of groups of one to four beats, and the list of
// them the metronome keeps, with its distinct totals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace metronome {

inline constexpr std::size_t kMaxMeters = 99;
inline constexpr std::size_t kMaxGroups = 19;
inline constexpr unsigned kMaxGroupSize = 4;
inline constexpr std::size_t kMaxMeterNameChars = 49;

struct IrregularMeter {
    std::vector<std::uint8_t> groups;  // 1..19 groups of 1..4 beats
    std::string name;                  // at most 49 characters
    unsigned total() const;
    bool operator==(const IrregularMeter&) const = default;
};

// "2+2+3" for groups 2, 2, 3; "" for none.
std::string joinGroups(const std::vector<std::uint8_t>& groups);
// A meter named by its groups.
IrregularMeter meterOf(std::vector<std::uint8_t> groups);
// The list a fresh installation starts with: "2+3" and "3+2".
std::vector<IrregularMeter> defaultMeters();

// The list of meters and the distinct totals it offers (ascending), kept in step.
class MeterList {
public:
    MeterList() = default;
    explicit MeterList(std::vector<IrregularMeter> meters);

    const std::vector<IrregularMeter>& meters() const { return meters_; }
    std::size_t size() const { return meters_.size(); }
    const IrregularMeter& operator[](std::size_t i) const { return meters_[i]; }
    const std::vector<unsigned>& totals() const { return totals_; }

    // Positions in the list of the meters with this total, in list order.
    std::vector<std::size_t> withTotal(unsigned total) const;
    std::optional<std::size_t> firstWithTotal(unsigned total) const;
    // The meter chosen by an index into totals() and an index among that total's meters.
    std::optional<std::size_t> find(std::size_t totalIndex, std::size_t indexWithinTotal) const;
    // The two indexes that choose a meter (the inverse of find).
    std::optional<std::pair<std::size_t, std::size_t>> selectionOf(std::size_t meterIndex) const;

    // Appends a meter; false when the list is full (99).
    bool add(IrregularMeter meter);
    // Removes a meter when another one shares its total; false otherwise (nothing changes).
    bool remove(std::size_t meterIndex);

    bool operator==(const MeterList& other) const { return meters_ == other.meters_; }

private:
    void rebuildTotals();
    std::vector<IrregularMeter> meters_;
    std::vector<unsigned> totals_;
};

// The editor of the settings dialog that builds a new meter group by group.
class MeterEditor {
public:
    // Appends a group of 1..4 beats; false when the size is outside that or 19 groups exist.
    bool append(unsigned groupSize);
    void eraseLast();
    void eraseAll() { groups_.clear(); }
    unsigned total() const;
    const std::vector<std::uint8_t>& groups() const { return groups_; }
    // The line under the buttons: "7 = 2+2+3", "0 = 0" when empty.
    std::string line() const;
    // The meter to save, or nothing while the total is 0.
    std::optional<IrregularMeter> meter() const;

private:
    std::vector<std::uint8_t> groups_;
};

}  // namespace metronome
