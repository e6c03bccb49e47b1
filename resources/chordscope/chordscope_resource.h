// Identifiers shared by chordscope.rc and the chordscope window.
#pragma once

#define IDR_CHORDSCOPE_MENU 100

// Menu commands.
#define IDM_EXIT 200
#define IDM_SHARPS 210
#define IDM_FLATS 211
#define IDM_GERMAN_NAMES 212
#define IDM_ITALIAN_NAMES 213
#define IDM_HARMONIC 214
#define IDM_ARPEGGIO_SLOW 215
#define IDM_ARPEGGIO_MEDIUM 216
#define IDM_ARPEGGIO_FAST 217
#define IDM_HELP_CONTENTS 220
#define IDM_ABOUT 221
#define IDM_PROGRAM_FIRST 1200  // + General MIDI program 0..127
#define IDM_RECALL_FIRST 3000   // + library index 0..998

// Child controls. "Save" and "Delete" are also File menu commands.
#define IDC_RESULT 1001
#define IDC_NAME_BOX 1002
#define IDC_PLAY 1003
#define IDC_CLEAR 1004
#define IDC_SAVE 1005
#define IDC_DELETE 1006
#define IDC_TRANSPOSE_DOWN 1007
#define IDC_TRANSPOSE_UP 1008
#define IDC_STANDARD_TUNING 1009
#define IDC_TUNING_FIRST 1010        // + string 0..5: the retuning scroll bars
#define IDC_TUNING_LABEL_FIRST 1020  // + string 0..5: the open-note names
