// Resource and control identifiers of setup.exe, shared by setup.rc and the dialog code.
#pragma once

#define IDD_SETUP 100
#define IDI_SETUP 110

#define IDC_SETUP_TEXT 1000
#define IDC_FOLDER 1001
#define IDC_BROWSE 1002
#define IDC_PROGRESS 1003
#define IDC_START_AFTER 1004
