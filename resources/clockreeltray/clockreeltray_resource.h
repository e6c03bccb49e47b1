// Resource numbers of the alarm clock's tray companion.
#pragma once

#define IDI_CLOCKREELTRAY 1
#define IDM_RUN_CLOCKREEL 101
#define IDM_EXIT 102
