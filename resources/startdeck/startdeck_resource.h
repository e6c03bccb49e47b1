// Resource and control identifiers of the launcher, shared by startdeck.rc and the dialog code.
#pragma once

#define IDD_STARTDECK 100

#define IDB_BUTTON_RELEASED 110
#define IDB_BUTTON_PRESSED 111
#define IDB_LOGO 112
#define IDI_STARTDECK 120

// Program button n (1 to 8) has the control id IDC_PROGRAM_BUTTON_BASE + n.
#define IDC_PROGRAM_BUTTON_BASE 1000
#define IDC_LOGO 1020
// "Help" is IDHELP (9) and "Exit" IDCANCEL (2), so F1, Escape and the close box behave as usual.
