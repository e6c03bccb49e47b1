# The ear trainer's shipped data, made at build time by the generators of this folder:
# analysis tables and palette, libraries, default configuration, name lists, voice comments and
# the help page with its picture. Included from trainer/shell; the guard makes the rules exist once.
include_guard(GLOBAL)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(AURELON30_DATA_DIR ${CMAKE_BINARY_DIR}/generated/aurelon30)
set(_src ${CMAKE_SOURCE_DIR}/data/aurelon30)

set(_tables data1.bin data2.bin data3.bin data4.bin pal.bin)
list(TRANSFORM _tables PREPEND ${AURELON30_DATA_DIR}/ OUTPUT_VARIABLE _table_files)
# pal.bin follows the display's art palette.
set(_palette_source ${CMAKE_SOURCE_DIR}/resources/aurelon30/art/palette.py)
add_custom_command(OUTPUT ${_table_files}
  COMMAND Python3::Interpreter ${_src}/make_tables.py ${AURELON30_DATA_DIR}
  DEPENDS ${_src}/make_tables.py ${_palette_source}
  COMMENT "Ear trainer tables and palette" VERBATIM)

set(_libraries chords.auc chords0.auc melodies.auc patterns.auc scales.auc default.c31 midpatch.h midiperc.h)
list(TRANSFORM _libraries PREPEND ${AURELON30_DATA_DIR}/ OUTPUT_VARIABLE _library_files)
add_custom_command(OUTPUT ${_library_files}
  COMMAND Python3::Interpreter ${_src}/make_libraries.py ${AURELON30_DATA_DIR}
  DEPENDS ${_src}/make_libraries.py
  COMMENT "Ear trainer libraries, default configuration and name lists" VERBATIM)

set(AURELON30_DATA_FILES ${_table_files} ${_library_files})
add_custom_target(aurelon30_data ALL DEPENDS ${AURELON30_DATA_FILES})

if(SUITE_WINDOWS)
  set(_voices yes.wav right.wav good.wav no.wav wrong.wav try.wav come.wav)
  list(TRANSFORM _voices PREPEND ${AURELON30_DATA_DIR}/ OUTPUT_VARIABLE _voice_files)
  add_custom_command(OUTPUT ${_voice_files}
    COMMAND ${_src}/make_voices.sh ${AURELON30_DATA_DIR}
    DEPENDS ${_src}/make_voices.sh
    COMMENT "Ear trainer voice comments (espeak-ng, sox)" VERBATIM)
  suite_dist_files(DEST "" FILES ${AURELON30_DATA_FILES} ${_voice_files} ${CMAKE_SOURCE_DIR}/resources/aurelon30/aurelon.html
                   ${CMAKE_SOURCE_DIR}/resources/aurelon30/aurelon30.png)
endif()
