/* Command and resource ids of the ear trainer's main window. Plain #defines: this header is read by
   the resource compiler as well as by the C++ code. */
#ifndef TRAINER_SHELL_MENU_IDS_H
#define TRAINER_SHELL_MENU_IDS_H

#define IDM_OPEN_CONFIGURATION 112
#define IDM_SAVE_CONFIGURATION 113
#define IDM_EXIT 102
#define IDM_INPUT_PIANO 103
#define IDM_INPUT_GUITAR 104
#define IDM_INPUT_MICROPHONE 105
#define IDM_INPUT_NOTATION 114
#define IDM_INPUT_NAME 115
#define IDM_INPUT_DRUM 216
#define IDM_OPTIONS_GENERAL 101
#define IDM_OPTIONS_SOUND 122
#define IDM_OPTIONS_MIDI 121
#define IDM_OPTIONS_MICROPHONE 116
#define IDM_OPTIONS_MELODY 108
#define IDM_OPTIONS_RHYTHM 109
#define IDM_OPTIONS_INTERVALS 110
#define IDM_OPTIONS_CHORDS 111
#define IDM_CUSTOM_SCALES 119
#define IDM_CUSTOM_MELODIES 120
#define IDM_CUSTOM_RHYTHMS 117
#define IDM_CUSTOM_CHORDS 118
#define IDM_HELP 106
#define IDM_ABOUT 107

/* Positions of the popups in the menu bar of MENU_1. */
#define MENU_POS_FILE 0
#define MENU_POS_INPUT 1
#define MENU_POS_OPTIONS 2
#define MENU_POS_HELP 3

#endif
