// install.log, which the uninstaller reads to know what to delete: a record accepted survives a
// write and a read. The installer always names a Start-menu folder and the uninstaller; a damaged
// record may lack those lines, which the reader takes as nothing to remove and the writer, never
// asked to write such a record, writes as empty values the reader refuses.
#include "install/install_record.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text(data, data + size);
    const auto record = install::readRecord(text);
    if (!record) return 0;
    (void)install::foldersToRemove(*record);
    if (record->menuFolder.empty() || record->uninstaller.empty()) return 0;
    const auto again = install::readRecord(install::writeRecord(*record));
    fuzz::require(again.has_value(), "a written record reads back");
    fuzz::require(install::writeRecord(*again) == install::writeRecord(*record),
                  "a record survives a write and a read");
    return 0;
}
