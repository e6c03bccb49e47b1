// What the driver and its agent DLL (windriver_agent.dll, agent/) share. The agent runs inside the
// program under test, in the thread that owns its windows, called through hooks the driver sets on
// that thread for the length of one command:
//   - a WH_CALLWNDPROC hook reads the window's menu, which Wine keeps inside the owning process
//     (another process cannot read it), into a record in a named file mapping;
//   - a WH_GETMESSAGE hook watches for the driver's settle marker, a thread message posted after
//     input, and signals a named event once the thread has taken it from its queue.
// Driver and agent come from the same build, so they share the record as is.
#pragma once

#include <cstdint>

namespace windriver {

constexpr wchar_t kAgentDll[] = L"windriver_agent.dll";
constexpr char kMenuHookName[] = "windriverMenuHook";
constexpr char kSettleHookName[] = "windriverSettleHook";

// Menu reading. The request message is sent to the window with wParam = the driver's process id,
// which names the mapping.
constexpr wchar_t kMenuRequestMessage[] = L"windriver.menu-request";
constexpr wchar_t kMenuMappingPrefix[] = L"Local\\windriver-menu-";

enum class MenuOp : std::uint32_t { List = 1, Prepare = 2 };
enum class MenuStatus : std::uint32_t { Pending = 0, Done = 1, NoMenu = 2 };

constexpr std::uint32_t kMenuTextChars = 128 * 1024;

struct MenuRequest {
    MenuOp op;
    std::uint32_t commandId;  // Prepare: the item to look for
    MenuStatus status;
    std::uint32_t found;  // Prepare: 1 when the item is in the menu
    std::uint32_t checked;
    std::uint32_t grayed;
    std::uint32_t textLength;  // List: characters used in text
    wchar_t text[kMenuTextChars];
};

// Settling. The marker is posted to the thread with wParam = the driver's process id and
// lParam = (sequence number << 8) | hops. Each time the thread takes it from the queue the agent
// posts it again with one hop less, so it also waits behind whatever the program posted itself while
// handling the input; at zero hops it signals the event named prefix + "<pid>-<sequence>".
constexpr wchar_t kSettleMarkerMessage[] = L"windriver.settle-marker";
constexpr wchar_t kSettleEventPrefix[] = L"Local\\windriver-settled-";
constexpr unsigned kSettleHops = 3;

}  // namespace windriver
