/*
 * Keeps irregular meters as lists of group sizes and makes them selectable in two steps, first by
 * total, then by position among the meters with that total. MeterList rebuilds its sorted totals
 * after each change to the meters, and the lookups depend on the two being in step. MeterEditor
 * collects groups one at a time and hands them to meterOf, which names the finished meter.
 */
#include "metronome/meters.h"

#include <algorithm>
#include <numeric>

namespace metronome {

unsigned IrregularMeter::total() const {
    // The type of the start value sets the type of the running sum, so 0u keeps it from being
    // added up in eight bits.
    return std::accumulate(groups.begin(), groups.end(), 0u, [](unsigned sum, std::uint8_t g) { return sum + g; });
}

std::string joinGroups(const std::vector<std::uint8_t>& groups) {
    std::string text;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i) text += '+';
        text += std::to_string(groups[i]);
    }
    return text;
}

IrregularMeter meterOf(std::vector<std::uint8_t> groups) {
    // The groups are moved first, so the name has to be built from meter.groups and no longer from
    // the parameter.
    IrregularMeter meter{std::move(groups), {}};
    meter.name = joinGroups(meter.groups).substr(0, kMaxMeterNameChars);
    return meter;
}

std::vector<IrregularMeter> defaultMeters() { return {meterOf({2, 3}), meterOf({3, 2})}; }

MeterList::MeterList(std::vector<IrregularMeter> meters) : meters_(std::move(meters)) {
    if (meters_.size() > kMaxMeters) meters_.resize(kMaxMeters);
    rebuildTotals();
}

void MeterList::rebuildTotals() {
    totals_.clear();
    for (const auto& m : meters_) {
        unsigned t = m.total();
        // Totals of 0 or from 100 up are not offered. Each other total enters once: 2+3, 3+2 and
        // 2+2+3 give 5 and 7.
        if (t > 0 && t < 100 && std::find(totals_.begin(), totals_.end(), t) == totals_.end()) totals_.push_back(t);
    }
    std::sort(totals_.begin(), totals_.end());
}

std::vector<std::size_t> MeterList::withTotal(unsigned total) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < meters_.size(); ++i)
        if (meters_[i].total() == total) found.push_back(i);
    return found;
}

std::optional<std::size_t> MeterList::firstWithTotal(unsigned total) const {
    auto found = withTotal(total);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// With the meters 2+3, 3+2 and 2+2+3, find(0, 1) takes total 5, whose meters are at 0 and 1, and
// returns 1.
std::optional<std::size_t> MeterList::find(std::size_t totalIndex, std::size_t indexWithinTotal) const {
    if (totalIndex >= totals_.size()) return std::nullopt;
    auto found = withTotal(totals_[totalIndex]);
    if (indexWithinTotal >= found.size()) return std::nullopt;
    return found[indexWithinTotal];
}

std::optional<std::pair<std::size_t, std::size_t>> MeterList::selectionOf(std::size_t meterIndex) const {
    if (meterIndex >= meters_.size()) return std::nullopt;
    unsigned total = meters_[meterIndex].total();
    auto t = std::find(totals_.begin(), totals_.end(), total);
    // A meter whose total is not offered has no selection, although it is in the list.
    if (t == totals_.end()) return std::nullopt;
    auto found = withTotal(total);
    // Always found, since withTotal compares against this very meter's total.
    auto w = std::find(found.begin(), found.end(), meterIndex);
    return std::pair{static_cast<std::size_t>(t - totals_.begin()), static_cast<std::size_t>(w - found.begin())};
}

bool MeterList::add(IrregularMeter meter) {
    // Besides a full list, a meter without groups or with a total of 0 is refused.
    if (meters_.size() >= kMaxMeters || meter.groups.empty() || meter.total() == 0) return false;
    meters_.push_back(std::move(meter));
    rebuildTotals();
    return true;
}

bool MeterList::remove(std::size_t meterIndex) {
    // The index is tested before it is used. Needing a second meter with the same total means that
    // a removal leaves totals_ unchanged, while the positions of later meters drop by one.
    if (meterIndex >= meters_.size() || withTotal(meters_[meterIndex].total()).size() < 2) return false;
    meters_.erase(meters_.begin() + static_cast<std::ptrdiff_t>(meterIndex));
    rebuildTotals();
    return true;
}

bool MeterEditor::append(unsigned groupSize) {
    if (groupSize < 1 || groupSize > kMaxGroupSize || groups_.size() >= kMaxGroups) return false;
    groups_.push_back(static_cast<std::uint8_t>(groupSize));
    return true;
}

void MeterEditor::eraseLast() {
    if (!groups_.empty()) groups_.pop_back();
}

unsigned MeterEditor::total() const { return IrregularMeter{groups_, {}}.total(); }

std::string MeterEditor::line() const {
    if (groups_.empty()) return "0 = 0";
    return std::to_string(total()) + " = " + joinGroups(groups_);
}

std::optional<IrregularMeter> MeterEditor::meter() const {
    // append takes no group of 0, so a total of 0 means that there are no groups yet.
    if (total() == 0) return std::nullopt;
    return meterOf(groups_);
}

}  // namespace metronome
