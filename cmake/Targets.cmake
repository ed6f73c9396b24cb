# Flags and libraries that all code shares. They must be the same everywhere, or the precompiled header is refused.
add_library(vandelix_common INTERFACE)
target_include_directories(vandelix_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(vandelix_common INTERFACE
    Qt6::Core Qt6::Gui Qt6::Network Qt6::WebSockets Qt6::Qml Qt6::Quick nlohmann_json::nlohmann_json)

set(VANDELIX_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <mutex> <numeric>
    <optional> <set> <span> <unordered_map> <variant> <vector> <QColor> <QCoreApplication> <QDateTime> <QDir>
    <QEasingCurve> <QHostAddress> <QImage> <QMatrix4x4> <QPointer> <QQmlComponent> <QQmlEngine> <QQuaternion>
    <QQuickItem> <QRegularExpression> <QTcpSocket> <QTimer> <QUrl> <QVector2D> <QVector3D> <QWebSocket>
    <nlohmann/json.hpp>)

# A target that only holds a precompiled header for others to reuse.
function(vandelix_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE vandelix_common)
    target_precompile_headers(${name} PRIVATE ${VANDELIX_PRECOMPILED} ${ARGN})
endfunction()

vandelix_precompiled(vandelix_pch)

function(vandelix_use_common target pch)
    target_link_libraries(${target} PUBLIC vandelix_common)
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Every source and header below `folder`, except the programs' entry points.
function(vandelix_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Makes the current folder the static library vandelix_<name> and the QML module Vandelix.<Name>.
# A QML file is known by its base name, whichever subfolder it lies in.
function(vandelix_library Name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    string(TOLOWER vandelix_${Name} target)

    vandelix_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # AUTOMOC watches only the files that it knew at its last run, so it would miss a header that was added since.
    if(NOT sources STREQUAL "${${target}_known_sources}")
        set(${target}_known_sources "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    vandelix_use_common(${target} vandelix_pch)
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        set(quick_build NO_CACHEGEN)
    endif()
    # Qt 6.4's compiler to C++ gets lists of objects wrong, so a release runs the same bytecode as the tests.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI Vandelix.${Name} VERSION 1.0 NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${quick_build}
        RESOURCE_PREFIX / OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Vandelix/${Name} QML_FILES ${qml_files})

    # The generated registration includes headers by their base names.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    # Only QML refers to the module's types, so the linker has to be told to keep them.
    set(registration qml_register_types_Vandelix_${Name})
    string(LENGTH ${registration} length)
    target_link_options(${target} INTERFACE LINKER:-u,_Z${length}${registration}v)
endfunction()

function(vandelix_program name main)
    add_executable(${name} ${main})
    vandelix_use_common(${name} vandelix_pch)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
