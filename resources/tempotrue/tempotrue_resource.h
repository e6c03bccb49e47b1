// Resource and control identifiers of tempotrue.
#pragma once

#define IDI_TEMPOTRUE 1

#define IDC_METRONOME_BUTTON 100
#define IDC_TEMPO_BOX 101
#define IDC_HELP_BUTTON 102
#define IDC_PITCH_TEST_BUTTON 103
