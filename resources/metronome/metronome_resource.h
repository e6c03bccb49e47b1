// Resource identifiers of the metronome.
#pragma once

// Icons, bitmaps and dialogs are numbered separately by resource type, so a number has to be
// unique only among resources of its own type.
#define IDI_METRONOME 1

#define IDB_NOTE_HALF 101
#define IDB_NOTE_QUARTER 102
#define IDB_NOTE_8 103
#define IDB_NOTE_16 104
#define IDB_NOTE_32 105
// Two states with an up and a down picture each: 110 and 111 for idle, 112 and 113 for play.
#define IDB_SONG_IDLE_UP 110
#define IDB_SONG_IDLE_DOWN 111
#define IDB_SONG_PLAY_UP 112
#define IDB_SONG_PLAY_DOWN 113

// The song button, the main window's one child.
#define IDC_SONG_BUTTON 100

// ---- "Metronome - Settings"
#define IDD_SETTINGS 200
// Control numbers continue from their dialog's number. The settings use 201 to 244 and the song
// dialog 301 to 328, so no control number occurs in both.
#define IDC_MIDI 201
#define IDC_WAVE 202
#define IDC_SPEAKER 203
#define IDC_DOWN_LABEL 204
#define IDC_DOWN_MIDI 205
#define IDC_DOWN_WAVE 206
#define IDC_UP_LABEL 207
#define IDC_UP_MIDI 208
#define IDC_UP_WAVE 209
#define IDC_GROUP_LABEL 210
#define IDC_GROUP_LIST 211
#define IDC_VOLUME_BOX 212
#define IDC_VOL_DOWN_LABEL 213
#define IDC_VOL_DOWN 214
#define IDC_PAN_DOWN 215
#define IDC_VOL_UP_LABEL 216
#define IDC_VOL_UP 217
#define IDC_PAN_UP 218
#define IDC_PAN_CENTER 219
#define IDC_QUIET 220
#define IDC_COUNTING 221
#define IDC_WAVE_ERROR 222
#define IDC_SOUND_BOX 223
#define IDC_PAN_LABEL 224

// This group starts at 230, which leaves 225 to 229 free for the group above.
#define IDC_CHOOSE_BOX 230
#define IDC_TOTALS 231
#define IDC_METERS 232
#define IDC_DELETE_METER 233
#define IDC_CREATE_BOX 234
// The four numbers are consecutive: 237 - IDC_ADD_1 + 1 = 3 gives IDC_ADD_3.
#define IDC_ADD_1 235
#define IDC_ADD_2 236
#define IDC_ADD_3 237
#define IDC_ADD_4 238
#define IDC_ERASE_LAST 239
#define IDC_ERASE_ALL 240
#define IDC_SAVE_METER 241
#define IDC_EDITOR_LINE 242
#define IDC_TOTALS_LABEL 243
#define IDC_METERS_LABEL 244

// ---- "Tempo Programming"
#define IDD_SONG 300
#define IDC_SONG_LABEL 301
#define IDC_SONG_NAME 302
#define IDC_PARTS 303
#define IDC_BARS_BOX 304
#define IDC_BARS 305
#define IDC_TEMPO_BOX 306
#define IDC_FIXED 307
#define IDC_CHANGING 308
#define IDC_TEMPO 309
#define IDC_FROM 310
#define IDC_TO 311
#define IDC_SIGNATURE_BOX 312
#define IDC_NUMERATOR 313
#define IDC_DENOMINATOR 314
#define IDC_PART_NAME 315
#define IDC_ADD_PART 316
#define IDC_DELETE_PART 317
#define IDC_NEW_SONG 318
#define IDC_OPEN_SONG 319
#define IDC_SAVE_SONG 320
#define IDC_LOOP 321
#define IDC_PLAY 322
#define IDC_SONG_HELP 323
#define IDC_TEMPO_LABEL 324
#define IDC_FROM_LABEL 325
#define IDC_TO_LABEL 326
#define IDC_AS_LABEL 327
#define IDC_PARTS_LABEL 328

// ---- "About Metronome 4.0"
#define IDD_ABOUT 400
// Follows its dialog's number, clear of the song dialog's range.
#define IDC_ABOUT_HELP 401
