find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.18 SDL2_image>=2.6 SDL2_ttf>=2.20)
pkg_check_modules(MIXER REQUIRED IMPORTED_TARGET SDL2_mixer>=2.6)
pkg_check_modules(CGIF REQUIRED IMPORTED_TARGET cgif)

find_package(box2d 2.4 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(GIF REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

# A vector starts at zero, like every other field.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
