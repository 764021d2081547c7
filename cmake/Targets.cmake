# Makes `name`, a precompiled header for other targets to reuse, optimised at `level`.
function(redoubt_common_headers name level)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_compile_options(${name} PRIVATE ${level})
    target_link_libraries(${name} PRIVATE glm::glm fmt::fmt Threads::Threads)
    target_precompile_headers(${name} PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem>
        <functional> <map> <memory> <mutex> <optional> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

redoubt_common_headers(optimised_headers ${REDOUBT_OPTIMISE})
redoubt_common_headers(quick_headers -O0)
redoubt_common_headers(test_headers -O0 <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

function(redoubt_compile name level headers)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_compile_options(${name} PRIVATE ${level})
    target_precompile_headers(${name} REUSE_FROM ${headers})
endfunction()

function(redoubt_compile_product name)
    if((REDOUBT_QUICK OR REDOUBT_SANITIZE) AND NOT REDOUBT_FUZZ AND NOT name MATCHES "^(core|platform)$")
        redoubt_compile(${name} -O0 quick_headers)
    else()
        redoubt_compile(${name} ${REDOUBT_OPTIMISE} optimised_headers)
    endif()
endfunction()

# A static library of everything in `folder` but its main(). USES passes on to its users; WRAPS does not.
function(redoubt_library name folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "USES;WRAPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|^${ARG_EXCEPT}/")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
    redoubt_compile_product(${name})
endfunction()

function(redoubt_program name pattern)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARG_USES})
        redoubt_compile_product(${name})
    endif()
endfunction()
