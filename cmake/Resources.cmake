# The programs look for assets/ and fonts/ in share/dunkora, beside themselves or one folder up.
set(resources ${PROJECT_BINARY_DIR}/share/dunkora)
file(MAKE_DIRECTORY ${resources}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${resources}/assets SYMBOLIC)

foreach(font CherryBomb-Regular.otf Roboto-Black.ttf Roboto-BlackItalic.ttf Roboto-Medium.ttf)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/cherrybomb truetype/roboto/unhinted/RobotoTTF)
    configure_file(${FONT_${font}} ${resources}/fonts/${font} COPYONLY)
endforeach()

install(DIRECTORY assets ${resources}/fonts DESTINATION share/dunkora)
