# An installed tree has the build tree's shape: the programs in bin/, their content in share/vandelix/.
file(GLOB content_folders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
list(FILTER content_folders EXCLUDE REGEX "/voice$")
install(DIRECTORY ${content_folders} ${VANDELIX_CONTENT_DIR}/Audio ${VANDELIX_CONTENT_DIR}/fonts DESTINATION share/vandelix)

function(vandelix_install program name)
    install(TARGETS ${program} RUNTIME DESTINATION bin)
    file(CONFIGURE OUTPUT ${program}.desktop CONTENT [[
[Desktop Entry]
Type=Application
Name=@name@
Comment=Mental arithmetic on the abacus
Exec=@program@
Icon=@program@
Categories=Education;Math;
]] @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${program}.desktop DESTINATION share/applications)
    string(REPLACE " " "" icon ${name})
    install(FILES ${PROJECT_SOURCE_DIR}/content/pictures/app/${icon}.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${program}.svg)
endfunction()

vandelix_install(vandelix-ar "VandelixAR")
vandelix_install(vandelix "Vandelix")
vandelix_install(vandelix-school "Vandelix School")
vandelix_install(quillon "Quillon")

# Whoever installs it writes the settings by this.
install(FILES ${PROJECT_SOURCE_DIR}/docs/settings.md DESTINATION share/doc/vandelix)

# The AR edition loads this when its camera is first switched on.
install(TARGETS vandelix_tracker LIBRARY DESTINATION lib/vandelix)
