set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(DUNKORA_WERROR "Treat warnings as errors" ON)
set(DUNKORA_SANITIZE "" CACHE STRING "What to pass to -fsanitize=, if anything")

# No fused multiply-add, so that a seed plays the same game on every processor.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # These misfire inside std::string and std::optional, depending on the optimisation level.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
if(DUNKORA_WERROR)
    add_compile_options(-Werror)
endif()
if(DUNKORA_SANITIZE)
    add_compile_options(-fsanitize=${DUNKORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DUNKORA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD AND NOT DUNKORA_SANITIZE)
    add_link_options(-fuse-ld=mold)
endif()

# Not <fmt/format.h>: its templates would be instantiated anew for every file, which takes longer than most files do.
set(DUNKORA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/mat2x2.hpp> <glm/vec2.hpp>)

# The folders of the current directory that hold C++ sources.
function(source_folders result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(TRANSFORM sources REPLACE "/.*" "")
    list(REMOVE_DUPLICATES sources)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
