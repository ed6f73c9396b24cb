# The programs find their content in ../share/vandelix, in the build tree as in an installed one.
set(VANDELIX_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/vandelix)
file(MAKE_DIRECTORY ${VANDELIX_CONTENT_DIR}/fonts ${PROJECT_BINARY_DIR}/share/standin)

# Content that the build makes hangs on this target.
add_custom_target(content ALL)

file(GLOB content_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/content/*)
foreach(folder IN LISTS content_folders)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${folder} ${VANDELIX_CONTENT_DIR}/${folder} SYMBOLIC)
endforeach()
foreach(name files schema.sql seed.json)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/standin/school/${name} ${PROJECT_BINARY_DIR}/share/standin/${name} SYMBOLIC)
endforeach()

find_file(VANDELIX_TYPEFACE Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
file(COPY ${VANDELIX_TYPEFACE} DESTINATION ${VANDELIX_CONTENT_DIR}/fonts)

# Runs art/<script> with a folder for its sounds, whenever it, the sound kit, the voices or a further input changes.
function(vandelix_sounds script folder)
    cmake_path(GET script STEM name)
    file(GLOB kit CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/sound/*.py ${PROJECT_SOURCE_DIR}/content/voice/*.json)
    add_custom_command(OUTPUT ${name}.stamp
        COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/art/${script} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${PROJECT_SOURCE_DIR}/art/${script} ${kit} ${ARGN}
        COMMENT "Synthesising ${name}" VERBATIM)
    add_custom_target(content_${name} DEPENDS ${name}.stamp)
    add_dependencies(content content_${name})
endfunction()

vandelix_sounds(sounds.py ${VANDELIX_CONTENT_DIR}/Audio)

file(GLOB_RECURSE lesson_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/lessons/*)
vandelix_sounds(lessons.py ${PROJECT_BINARY_DIR} ${lesson_texts})
