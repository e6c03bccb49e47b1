// The shared check of the three counted libraries (melodies, rhythm patterns, scales): what a read
// gives is within the capacity, and writing it and reading it again gives the same records with
// nothing dropped.
#pragma once

#include "tests/fuzz/fuzz_check.h"
#include "trainer/model/libraries.h"

namespace fuzz {

template <class Record>
void checkLibraryRoundTrip(std::span<const std::uint8_t> bytes,
                           trainer::Library<Record> (*decode)(std::span<const std::uint8_t>),
                           trainer::Bytes (*encode)(std::span<const Record>), std::size_t capacity) {
    const auto read = decode(bytes);
    require(read.report.readable == (bytes.size() >= 2), "a file with its count word is readable");
    require(read.records.size() <= capacity, "no more records than the capacity");
    require(read.records.size() <= read.report.claimed, "no more records than the count claims");
    const auto written = encode(read.records);
    const auto again = decode(written);
    require(again.records == read.records, "read records survive a write and a read");
    require(again.report.claimed == read.records.size() && again.report.dropped == 0,
            "written records are all read back");
}

}  // namespace fuzz
