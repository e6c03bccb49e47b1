# Setup and the uninstaller as a user meets them: the messages for a missing or damaged setup.inf;
# the dialog; a folder that cannot be used; a full install into a new nested folder whose names
# have spaces; the installed files, filters, registry values and shortcuts; the ear trainer started
# after setup and from its shortcut; then the uninstaller, which takes away all of it and keeps a
# file the user made; and a second install, not started, whose broken filters are reported one by one
# and whose uninstall also deletes the user's files.
title="Aurelon Setup"
trainer="AURELON 3.0"  # the ear trainer's main window (it shows a splash window before)
drive_c=$WINEPREFIX/drive_c
install_win='C:\Aurelon Test\Music Suite\Aurelon'
install_dir="$drive_c/Aurelon Test/Music Suite/Aurelon"
desktop="$drive_c/users/Public/Desktop"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Aurelon"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Aurelon'
filters=(
    "mynull.ax {278A91D1-1F52-4C5E-B3AF-084D9779611B}"
    "mywavdest.ax {3C78B8E2-6C4D-11D1-ADE2-0000F8754B13}"
    "nullvocal.ax {42FCADA5-C3EE-4690-8306-CBFAF0DD44FD}"
    "elcompressor.ax {670F3FFD-243F-44E1-BF21-659A98373AC8}"
)

# A registry value as `reg query` prints it ("" when the key or value is not there).
reg_value() {
    "$WINE" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+REG_[A-Z_]+[ \t]+/, ""); print }'
}
reg_default() {
    "$WINE" reg query "$1" /ve 2>/dev/null | tr -d '\r' |
        awk '/REG_SZ/ { sub(/^[ \t]*\([^)]*\)[ \t]+REG_SZ[ \t]+/, ""); print }'
}
key_exists() { "$WINE" reg query "$1" >/dev/null 2>&1; }

# A link's field as lnkinfo reads it back ("Local path", "Working directory", "Description").
link_field() {
    lnkinfo "$1" 2>/dev/null | sed -n "s/^[[:space:]]*$2[[:space:]]*: //p" | head -n 1
}

# The current folder of the running trainer.
trainer_folder() {
    local pid
    pid=$(test_pgrep -f 'aurelon30\.exe' | head -n 1 | cut -d' ' -f1)
    [ -n "$pid" ] && readlink "/proc/$pid/cwd"
}

# Answers the trainer's messages (no MIDI device here) until its main window shows.
wait_trainer() {
    local tries
    for ((tries = 0; tries < 60; tries++)); do
        drv wait-window "$trainer" 1000 >/dev/null 2>&1 && return 0
        if drv msgbox 1000 >/dev/null 2>&1; then drv answer OK 4000; fi
    done
    fail "the trainer's window \"$trainer\" did not show"
}

# Answers the next message box with a button after checking its caption and text.
expect_box() {
    local what=$1 expected=$2 button=$3
    expect_eq "$what" "$expected" "$(drv msgbox 90000)"
    drv answer "$button"
}

# --- setup.inf missing or damaged: the message, then setup ends ----------------------------------
mv setup.inf setup.inf.kept
start_program setup.exe
expect_box "setup.inf missing" $'setup\nCannot open \'setup.inf\'!' OK
wait_exit "$PROGRAM_PID" 10 || true
printf 'aurelon30.exe\r\nC:\\Suite\r\nDesk\r\nSuite\r\n1\r\nEvil,..\\..\\windows\\notepad.exe\r\n' >setup.inf
start_program setup.exe
expect_box "a shortcut target outside the installation" $'setup\n\'setup.inf\' is corrupted!' OK
wait_exit "$PROGRAM_PID" 10 || true
mv setup.inf.kept setup.inf

# --- setup.inf of the build: the ear trainer first, a shortcut for every program in dist -----------
expect_eq "main program" "aurelon30.exe" "$(sed -n '1{s/[[:space:]]*;.*//;p}' setup.inf | tr -d '\r')"
count=$(sed -n '5{s/[[:space:]]*;.*//;p}' setup.inf | tr -d '\r')
shortcut_lines=$(sed -n "6,$((5 + count))p" setup.inf | tr -d '\r')
programs=$(find . -iname '*.exe' ! -iname setup.exe ! -iname uninstal.exe ! -iname clockreeltray.exe |
    sed 's|^\./||; s|/|\\|g' | sort)
expect_eq "a shortcut for each program" "$programs" "$(printf '%s\n' "$shortcut_lines" | sed 's/.*,//' | sort)"
expect_eq "first shortcut" "Aurelon Ear Trainer,aurelon30.exe" "$(printf '%s\n' "$shortcut_lines" | head -n 1)"

# --- the dialog ---------------------------------------------------------------------------------
start_program setup.exe
setup_pid=$PROGRAM_PID
drv wait-window "$title" 90000
controls=$(drv controls "$title")
control() { printf '%s\n' "$controls" | awk -F'\t' -v id="$1" '$1 == id { print $2 "|" $3 "|" $6 }'; }
expect_eq "text" "Static|1|Click 'Ok' to install the program to the specified folder..." "$(control 1000)"
expect_eq "folder field" 'Edit|1|C:\Program Files\Aurelon' "$(control 1001)"
expect_eq "browse button" "Button|1|..." "$(control 1002)"
expect_eq "progress bar" "msctls_progress32|1|" "$(control 1003)"
expect_eq "start check box" "Button|1|Start the program after setup" "$(control 1004)"
expect_eq "OK" "Button|1|OK" "$(control 1)"
expect_eq "Cancel" "Button|1|Cancel" "$(control 2)"
shot "$title" dialog

# "...": the folder browser, opened on the folder above the field's; Cancel leaves the field, a chosen
# folder gets the product's folder name, whatever the field's last name was.
drv chars "$title" 'C:\windows\Old Name'
drv press "$title" 1002
drv wait-window "Browse for Folder" 10000
expect_contains "browser title" $'\tSelect the folder...\n' "$(drv controls "Browse for Folder")"$'\n'
drv press "Browse for Folder" 2
drv wait-gone "Browse for Folder" 30000
expect_eq "field after Cancel" 'C:\windows\Old Name' "$(drv text "$title" 1001)"
drv press "$title" 1002
drv wait-window "Browse for Folder" 10000
drv press "Browse for Folder" 1  # the folder it opened on
drv wait-gone "Browse for Folder" 30000
expect_eq "field after choosing C:\windows" 'C:\windows\Aurelon' "$(drv text "$title" 1001)"
# Back to the field with Tab, past the check box, OK and Cancel: its text is selected.
for _ in 1 2 3 4; do drv key "$title" 9 both; done

# A relative folder cannot be created; the dialog stays for another one.
drv chars "$title" 'Aurelon'
drv press "$title" 1
expect_box "relative folder" $'\nCannot create directory!' OK
drv wait-window "$title" 2000
expect_eq "nothing made for a relative folder" "" "$(find . -maxdepth 1 -name Aurelon)"

# --- the full install: a nested folder, with spaces, whose parents do not exist --------------------
# After the refusal the field has the focus with its text selected: typing replaces it.
drv chars "$title" "$install_win"
expect_eq "typed folder" "$install_win" "$(drv text "$title" 1001)"
drv press "$title" 1
drv wait-gone "$title" 60000
wait_exit "$setup_pid" 90

# The ear trainer starts from the installation folder after setup, by its full path, and runs there.
wait_until 30 test_pgrep -f 'Aurelon Test.Music Suite.Aurelon.aurelon30\.exe'
expect_eq "the trainer's folder" "$install_dir" "$(trainer_folder)"
# The trainer tells that there is no MIDI device before its window shows; its window is closed.
wait_trainer
drv close "$trainer"
wait_until 60 eval '! test_pgrep -f "aurelon30\.exe"'

# --- what the install left ----------------------------------------------------------------------
[ -d "$install_dir" ] || fail "no installation folder $install_dir"
for file in *; do
    [ -f "$file" ] || continue
    case "${file,,}" in
    setup.exe | uninstal.exe)
        [ ! -e "$install_dir/$file" ] || fail "setup copied its own $file"
        continue
        ;;
    esac
    cmp -s "$file" "$install_dir/$file" || fail "$file was not installed as it is in the distribution"
done
for sub in Images Metronome; do
    [ -d "$sub" ] || continue
    diff -r "$sub" "$install_dir/$sub" >/dev/null || fail "the $sub folder was not installed as it is"
done
[ -f "$install_dir/install.log" ] || fail "no install record"

for entry in "${filters[@]}"; do
    read -r name class <<<"$entry"
    cmp -s "$name" "$drive_c/windows/$name" || fail "filter $name not copied to the Windows folder"
    expect_eq "$name registered" "C:\\windows\\$name" "$(reg_default "HKCR\\CLSID\\$class\\InprocServer32")"
done

expect_eq "DisplayName" "Aurelon" "$(reg_value "$uninstall_key" DisplayName)"
expect_eq "UninstallString" '"C:\windows\Aurelon Uninstall.exe"' "$(reg_value "$uninstall_key" UninstallString)"
expect_eq "InstallTo" "$install_win" "$(reg_value "$uninstall_key" InstallTo)"
cmp -s UNINSTAL.EXE "$drive_c/windows/Aurelon Uninstall.exe" || fail "the uninstaller is not in the Windows folder"

# The shortcuts, read back with lnkinfo: the desktop's to the trainer, one in the Start menu per line.
desk_link="$desktop/Aurelon Ear Trainer.lnk"
[ -f "$desk_link" ] || fail "no desktop shortcut $desk_link"
expect_eq "desktop shortcut target" "$install_win\\aurelon30.exe" "$(link_field "$desk_link" 'Local path')"
expect_eq "desktop shortcut folder" "$install_win" "$(link_field "$desk_link" 'Working directory')"
expect_eq "desktop shortcut description" "Aurelon Ear Trainer" "$(link_field "$desk_link" 'Description')"
while IFS=, read -r name target; do
    link="$menu/$name.lnk"
    [ -f "$link" ] || fail "no Start-menu shortcut $link"
    expect_eq "$name target" "$install_win\\$target" "$(link_field "$link" 'Local path')"
    expect_eq "$name folder" "$install_win" "$(link_field "$link" 'Working directory')"
done <<<"$shortcut_lines"
expect_eq "Start-menu shortcuts" "$count" "$(find "$menu" -name '*.lnk' | wc -l)"

# --- the installed trainer starts from its shortcut's target, in its working folder ---------------
target=$(link_field "$desk_link" 'Local path')
workdir=$("$WINE" winepath -u "$(link_field "$desk_link" 'Working directory')" 2>/dev/null)
cd "$workdir"
start_program "$(basename "$("$WINE" winepath -u "$target" 2>/dev/null)")"
cd "$DIST"
wait_trainer
expect_eq "the trainer's folder" "$install_dir" "$(trainer_folder)"
drv close "$trainer"
wait_until 60 eval '! test_pgrep -f "aurelon30\.exe"'

# --- the uninstaller: everything installed goes, a file the user made stays -----------------------
# What the record names is what goes; the rest (a song the user saved, the settings and test
# levels the trainer wrote when it ran) is the user's and stays.
installed=$(tr -d '\r' <"$install_dir/install.log" | sed -n 's/^file\t//p' | tr '\\' / | LC_ALL=C sort)
expect_contains "recorded: the trainer" $'\naurelon30.exe\n' $'\n'"$installed"$'\n'
expect_contains "recorded: the metronome" $'\nMetronome/metronome.exe\n' $'\n'"$installed"$'\n'
printf 'my song\r\n' >"$install_dir/My Song.sto"
users=$(cd "$install_dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | comm -23 - <(printf '%s\n' "$installed"))
cd "$drive_c/windows"
start_program "Aurelon Uninstall.exe"
uninstaller_pid=$PROGRAM_PID
cd "$DIST"
expect_box "confirmation" $'Aurelon Uninstall\nRemove Aurelon from '"$install_win"$'?\n\nThe installed files, the shortcuts, the filters and the uninstall entry are removed. Files you made in the folder are kept.' "&Yes"
expect_box "the user's files" $'Aurelon Uninstall\nThe folder '"$install_win"$' still holds files you made (saved configurations, songs, recordings).\n\nDelete them too?' "&No"
expect_box "done" $'Aurelon Uninstall\nAurelon has been removed.' OK
wait_exit "$uninstaller_pid" 90

expect_contains "the user's files" "My Song.sto" "$users"
expect_eq "left in the installation folder" "$users" "$(cd "$install_dir" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)"
while IFS= read -r file; do
    [ ! -e "$install_dir/$file" ] || fail "installed file $file is still there"
done <<<"$installed"
[ ! -e "$desk_link" ] || fail "the desktop shortcut is still there"
[ ! -e "$menu" ] || fail "the Start-menu folder is still there"
key_exists "$uninstall_key" && fail "the uninstall key is still there"
for entry in "${filters[@]}"; do
    read -r name class <<<"$entry"
    [ ! -e "$drive_c/windows/$name" ] || fail "filter $name is still in the Windows folder"
    key_exists "HKCR\\CLSID\\$class" && fail "filter $name is still registered"
done
# The running uninstaller cannot delete itself: Windows does at the next start.
expect_contains "the uninstaller deleted at the next start" 'C:\windows\Aurelon Uninstall.exe' \
    "$("$WINE" reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null | tr -d '\r')"

# --- a second install into the same new folder, not started; its uninstall deletes the user's files too
# Two filters cannot be registered this time: one is no DLL, one has no DllRegisterServer. Each is
# reported, captioned with its path, and the installation goes on.
rm -rf "$drive_c/Aurelon Test"
printf 'not a program\r\n' >mynull.ax
cp AUDLL.dll mywavdest.ax
start_program setup.exe
setup_pid=$PROGRAM_PID
drv wait-window "$title" 90000
drv chars "$title" "$install_win"
drv press "$title" 1004  # untick "Start the program after setup"
drv press "$title" 1
expect_contains "a filter that is no DLL" $'C:\\windows\\mynull.ax\nLoadLibrary() Failed with: ' "$(drv msgbox 90000)"
drv answer OK
expect_eq "a filter without its entry point" $'C:\\windows\\mywavdest.ax\nGetProcAddress() Failed with: 127' \
    "$(drv msgbox 90000)"
drv answer OK
drv wait-gone "$title" 60000
wait_exit "$setup_pid" 90
[ -f "$install_dir/aurelon30.exe" ] || fail "the second install did not happen"
expect_eq "the filters after the failed ones" 'C:\windows\nullvocal.ax' \
    "$(reg_default 'HKCR\CLSID\{42FCADA5-C3EE-4690-8306-CBFAF0DD44FD}\InprocServer32')"
if test_pgrep -f 'aurelon30\.exe' >/dev/null; then fail "the trainer started though the box was not ticked"; fi
mkdir -p "$install_dir/Recordings"
printf 'take 1\r\n' >"$install_dir/Recordings/take1.wav"
cd "$drive_c/windows"
start_program "Aurelon Uninstall.exe"
uninstaller_pid=$PROGRAM_PID
cd "$DIST"
drv msgbox 90000 >/dev/null
drv answer "&Yes"
expect_contains "the user's files" "Delete them too?" "$(drv msgbox 90000)"
drv answer "&Yes"
expect_box "done" $'Aurelon Uninstall\nAurelon has been removed.' OK
wait_exit "$uninstaller_pid" 90
[ ! -e "$drive_c/Aurelon Test" ] || fail "the folders setup made are still there: $(find "$drive_c/Aurelon Test")"
