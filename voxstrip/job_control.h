// How a long job (decoding, removing, re-keying, mixing, encoding) is watched and stopped from
// another thread: it writes its progress in thousandths and looks at the cancel flag between
// blocks. Both are optional.
#pragma once

#include <atomic>
#include <cstddef>

namespace voxstrip {

struct JobControl {
    std::atomic<bool>* cancel = nullptr;
    std::atomic<int>* permille = nullptr;

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
    void report(std::size_t done, std::size_t total) const {
        if (permille && total) permille->store(static_cast<int>(done * 1000 / total), std::memory_order_relaxed);
    }
};

}  // namespace voxstrip
