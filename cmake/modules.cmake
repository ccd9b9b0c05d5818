find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

# What every file is compiled with. Its one precompiled header serves all modules, and holds no project header so that
# an edit never rebuilds it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(common PUBLIC glm::glm fmt::fmt)
target_compile_definitions(common PUBLIC _REENTRANT GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY GLM_FORCE_LEFT_HANDED)
set(FORECOURT_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common PRIVATE ${FORECOURT_PRECOMPILED})

# Every source file below a folder, except a program's entry point.
function(forecourt_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder, one library. The remaining arguments are the libraries that it and its users build on.
function(forecourt_module name)
    forecourt_sources(sources ${name})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/common.cpp)
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()
