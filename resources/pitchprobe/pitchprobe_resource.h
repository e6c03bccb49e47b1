// Resource identifiers of pitchprobe2.
#pragma once

#define IDD_PITCHPROBE 102
#define IDI_PITCHPROBE 128
#define IDB_UP1 130
#define IDB_UP2 131
#define IDB_DOWN1 132
#define IDB_DOWN2 133

#define IDC_INSTRUCTIONS 1000
#define IDC_START_TEST 1001
#define IDC_REPEAT 1002
#define IDC_UP_ARROW 1003
#define IDC_DOWN_ARROW 1004
#define IDC_LOAD_SOUND 1005
#define IDC_RYTHM_TEST 1006
#define IDC_HELP_PAGE 1007
#define IDC_SOUND_NAME 1008
#define IDC_LEVEL_FIRST 1100  // 1100..1106, "Excellent" .. "Quite Bad"
#define IDC_CELL_FIRST 1200   // 1200..1220, three cells a level
