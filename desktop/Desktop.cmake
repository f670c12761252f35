# Puts the two programs in the desktop's menus: for each an entry, a description for software centres, and its icon in
# the theme that every desktop falls back on, as the SVG and as pictures drawn from it by the game's own rasteriser.
set(icon_sizes 16 24 32 48 64 128 256 512)
set(icon_theme ${PROJECT_BINARY_DIR}/share/icons/hicolor)
set(drawn_icons "")
foreach(app Dunkora Zindle)
    string(TOLOWER ${app} program)
    set(id com.dunkora.${app})
    set(svg ${PROJECT_SOURCE_DIR}/assets/art/app/${program}.svg)
    set(pictures ${icon_sizes})
    list(TRANSFORM pictures REPLACE "(.+)" "${icon_theme}/\\1x\\1/apps/${id}.png")
    add_custom_command(OUTPUT ${pictures} COMMAND dunkora-icons ${svg} ${icon_theme} ${id} ${icon_sizes}
                       DEPENDS dunkora-icons ${svg} COMMENT "Drawing the icons of ${program}")
    list(APPEND drawn_icons ${pictures})

    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id}.svg)
endforeach()

add_custom_target(desktop-icons ALL DEPENDS ${drawn_icons})
# So that installing after building just the programs finds the pictures.
add_dependencies(dunkora desktop-icons)
add_dependencies(zindle desktop-icons)
install(DIRECTORY ${icon_theme}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
