// setup.inf: a script accepted names only plain names and inner paths, at most 15 shortcuts. The
// installer widens the file's bytes from the ANSI code page; here each byte is one character,
// which keeps every byte value the code page has.
#include "install/install_names.h"
#include "install/setup_script.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text(data, data + size);
    const auto read = install::readSetupScript(text);
    const auto* script = std::get_if<install::SetupScript>(&read);
    if (!script) {
        fuzz::require(!install::messageFor(std::get<install::ScriptError>(read)).empty(), "a refusal has a message");
        return 0;
    }
    fuzz::require(script->shortcuts.size() <= install::kMaxShortcuts, "at most 15 shortcuts");
    fuzz::require(install::isInnerPath(script->mainProgram), "the main program lies inside the folder");
    for (const auto& shortcut : script->shortcuts)
        fuzz::require(install::isPlainName(shortcut.name) && install::isInnerPath(shortcut.target),
                      "shortcuts are plain names with inner targets");
    return 0;
}
