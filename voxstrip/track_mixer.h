// Mixing the singer's recording into the backing track, file to file in blocks of 100,000 bytes:
// over the length both have, each output sample is a/2 + b/2 (each halved toward zero, so the sum
// never leaves the 16-bit range); where one has ended the other goes on unmixed to its end. The
// output's header is the backing's format with the true length of the mix, so a take longer than
// the backing is kept whole.
#pragma once

#include "voxstrip/job_control.h"

#include <filesystem>

namespace voxstrip {

inline constexpr std::size_t kMixBlockBytes = 100000;

enum class MixResult { Ok, CannotOpen, FormatsDiffer, WriteFailed, Cancelled };

// a and b are canonical 16-bit WAV files of the same format. The mix goes to scratch first and
// then replaces out, so a failed mix leaves out as it was.
MixResult combineTracks(const std::filesystem::path& a, const std::filesystem::path& b,
                        const std::filesystem::path& out, const std::filesystem::path& scratch,
                        const JobControl& control = {});

}  // namespace voxstrip
