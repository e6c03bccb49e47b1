// A setting changed for a moment and then put back exactly as it was: its old value and type
// are read first, and afterwards written back, or the value is deleted when there was none.
// The alarm clock sets such a value in the registry while it retries a file that would not
// render; the store is an interface so that the rule is tested without a registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace clockreel {

struct StoredValue {
    std::uint32_t type = 0;  // the store's own type code (REG_SZ and so on)
    std::vector<std::uint8_t> data;
};

class ValueStore {
public:
    virtual ~ValueStore() = default;
    virtual std::optional<StoredValue> read() = 0;
    virtual bool write(const StoredValue& value) = 0;
    virtual void erase() = 0;
};

// Runs `work` with `temporary` in the store and restores what was there before, whatever `work`
// returns. Returns what `work` returned. When the old value cannot be read back for certain (the
// store refused the temporary one), nothing is changed and `work` runs as it is.
template <class Work>
bool withTemporaryValue(ValueStore& store, const StoredValue& temporary, Work&& work) {
    const std::optional<StoredValue> saved = store.read();
    if (!store.write(temporary)) return work();
    const bool result = work();
    if (saved) {
        store.write(*saved);
    } else {
        store.erase();
    }
    return result;
}

}  // namespace clockreel
