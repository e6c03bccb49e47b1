# Writes setup.inf for the suite from the programs that are in the distribution folder, so a
# program added to the suite gets its Start-menu shortcut without a change here.
#
#   cmake -DDIST=<dist folder> -DOUTPUT=<setup.inf> -P make_setup_inf.cmake
#
# The ear trainer is the main program and the desktop shortcut; every other program in the
# folder or one level below it (the metronome in Metronome\) gets a shortcut, the installer's own
# programs and the alarm clock's tray companion (which the clock starts itself) excepted.
cmake_minimum_required(VERSION 3.25)

set(main_program aurelon30.exe)
set(left_out setup.exe uninstal.exe clockreeltray.exe)
# Shortcut names of the known programs; any other program is named by its file's base name.
set(name_aurelon30 "Aurelon Ear Trainer")
set(name_startdeck "Aurelon Training Center")
set(name_metronome "Metronome")
set(name_tempotrue "Tempotrue")
set(name_pitchprobe2 "Pitchprobe")
set(name_chordscope "Chordscope")
set(name_clockreel "Clockreel")
set(name_voxstrip "Voxstrip")
set(max_shortcuts 15)

string(ASCII 13 CR)
set(EOL "${CR}\n")

file(GLOB programs RELATIVE ${DIST} ${DIST}/*.exe ${DIST}/*/*.exe)
list(SORT programs CASE INSENSITIVE)
# The main program first, then the launcher, then the rest in order of their names.
set(first "")
set(rest "")
foreach(program IN LISTS programs)
  get_filename_component(file ${program} NAME)
  string(TOLOWER ${file} lower)
  if(lower IN_LIST left_out)
    continue()
  endif()
  if(lower STREQUAL "aurelon30.exe" OR lower STREQUAL "startdeck.exe")
    list(APPEND first ${program})
  else()
    list(APPEND rest ${program})
  endif()
endforeach()
list(SORT first)  # aurelon30.exe before startdeck.exe
set(shortcuts "")
foreach(program IN LISTS first rest)
  get_filename_component(base ${program} NAME_WE)
  string(TOLOWER ${base} key)
  if(DEFINED name_${key})
    set(name "${name_${key}}")
  else()
    set(name "${base}")
  endif()
  string(REPLACE "/" "\\" target "${program}")
  string(APPEND shortcuts "${name},${target}${EOL}")
endforeach()
list(LENGTH first n_first)
list(LENGTH rest n_rest)
math(EXPR count "${n_first} + ${n_rest}")
if(count GREATER max_shortcuts)
  message(FATAL_ERROR "setup.inf can hold ${max_shortcuts} shortcuts, but ${DIST} has ${count} programs")
endif()

set(text "")
string(APPEND text "${main_program}             ; main program: the desktop shortcut's target, started after setup${EOL}")
string(APPEND text "C:\\Program Files\\Aurelon   ; default installation folder${EOL}")
string(APPEND text "Aurelon Ear Trainer       ; desktop shortcut${EOL}")
string(APPEND text "Aurelon                   ; product name and Start-menu folder${EOL}")
string(APPEND text "${count}                         ; Start-menu shortcuts: name,target${EOL}")
string(APPEND text "${shortcuts}")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
