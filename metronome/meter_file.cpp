/*
 * Converts between the bytes of a meter file and a list of meters. Decoding reads the count, then
 * visits records at fixed offsets, so a record that cannot be used is dropped without disturbing
 * the next one. An unusable count or record sets the damaged flag instead of ending in an error.
 * Encoding writes the same layout and cuts what exceeds the limits.
 */
#include "metronome/meter_file.h"

#include "common/byte_codec.h"

#include <algorithm>

namespace metronome {

namespace {

// The count field: digits, then a NUL inside the four bytes. Nothing for anything else.
std::optional<std::size_t> readCount(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    std::size_t value = 0;
    std::size_t i = 0;
    // Stops at the first NUL, so at most three digits count: '1', '2', NUL gives 1 * 10 + 2 = 12.
    for (; i < 4 && bytes[i] != 0; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return std::nullopt;
        value = value * 10 + (bytes[i] - '0');
    }
    if (i == 0 || i == 4) return std::nullopt;  // empty, or no terminator inside the field
    return value;
}

std::optional<IrregularMeter> readMeter(common::ByteReader& in, std::size_t at) {
    std::uint32_t count = in.u32(at);
    // Checked before the loop, because the limit keeps the group reads in front of the name: 19
    // groups end at 4 + 4 * 19 = 80, which is kMeterNameOffset.
    if (count < 1 || count > kMaxGroups) return std::nullopt;
    IrregularMeter meter;
    for (std::uint32_t g = 0; g < count; ++g) {
        std::uint32_t size = in.u32(at + 4 + 4 * g);
        if (size < 1 || size > kMaxGroupSize) return std::nullopt;
        meter.groups.push_back(static_cast<std::uint8_t>(size));
    }
    meter.name = in.text(at + kMeterNameOffset, kMeterNameField).substr(0, kMaxMeterNameChars);
    // A blank name is replaced by the groups, such as "2+3", and does not count as damage.
    if (meter.name.empty()) meter.name = joinGroups(meter.groups);
    return meter;
}

}  // namespace

MeterFileContents decodeMeterFile(std::span<const std::uint8_t> bytes) {
    MeterFileContents out;
    auto count = readCount(bytes);
    if (!count) {
        out.damaged = true;
    } else {
        if (*count > kMaxMeters) {
            count = kMaxMeters;
            out.damaged = true;
        }
        common::ByteReader in(bytes);
        for (std::size_t i = 0; i < *count; ++i) {
            std::size_t at = 4 + kMeterRecordSize * i;
            // Record 1 starts at 136 and needs 268 bytes in the file. Later records lie further
            // on, so the first one that does not fit ends the loop.
            if (!in.has(at, kMeterRecordSize)) {
                out.damaged = true;
                break;
            }
            if (auto meter = readMeter(in, at)) out.meters.push_back(std::move(*meter));
            else out.damaged = true;
        }
    }
    // A count of 0 also arrives here, with damaged still false.
    if (out.meters.empty()) out.meters = defaultMeters();
    return out;
}

std::vector<std::uint8_t> encodeMeterFile(const std::vector<IrregularMeter>& meters) {
    // The buffer size, the written count and the loop all use n, so they agree.
    const std::size_t n = std::min(meters.size(), kMaxMeters);
    common::ByteWriter out(4 + kMeterRecordSize * n);
    out.text(0, 4, std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
        const auto& meter = meters[i];
        const std::size_t at = 4 + kMeterRecordSize * i;
        const std::size_t groups = std::min(meter.groups.size(), kMaxGroups);
        out.u32(at, static_cast<std::uint32_t>(groups));
        for (std::size_t g = 0; g < groups; ++g) out.u32(at + 4 + 4 * g, meter.groups[g]);
        out.text(at + kMeterNameOffset, kMeterNameField, meter.name.substr(0, kMaxMeterNameChars));
    }
    return out.take();
}

}  // namespace metronome
