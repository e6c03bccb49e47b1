// The registry value the clock sets for a moment while it retries a file that would not render:
// a check-byte pattern under the MPEG-1 system stream media type, "3411", which lets the system's
// source filter recognise an MPEG-1 pack header behind a 32 KiB lead-in.
#pragma once

#include "clockreel/temporary_value.h"

namespace clockreel {

// HKEY_CLASSES_ROOT\Media Type\{e436eb83-...}\{e436eb84-...}, value "3411". The key is removed
// again by erase() when write() had to create it.
class MediaTypeRegistryValue final : public ValueStore {
public:
    std::optional<StoredValue> read() override;
    bool write(const StoredValue& value) override;
    void erase() override;

private:
    bool createdKey_ = false;
};

// The pattern itself, as a REG_SZ value.
StoredValue mpegPackHeaderPattern();

}  // namespace clockreel
