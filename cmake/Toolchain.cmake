# Language level, compiler cache, warnings and sanitizers.
# No fast-math (NaN means "not measured" here) and no -march (the binary must run on any x86-64).

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND UNIX)
    # With a base folder, every clone shares one cache.
    set(launcher "${PROJECT_BINARY_DIR}/cached-compile")
    file(WRITE "${launcher}" "#!/bin/sh\nCCACHE_BASEDIR='${PROJECT_SOURCE_DIR}' exec '${CCACHE_PROGRAM}' \"$@\"\n")
    file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(CMAKE_C_COMPILER_LAUNCHER "${launcher}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${launcher}")
endif()

if(MSVC)
    add_compile_options(/utf-8)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)
endif()

if(AURALYX_SANITIZER STREQUAL "address")
    set(sanitizer_flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
elseif(AURALYX_SANITIZER STREQUAL "thread")
    set(sanitizer_flags -fsanitize=thread)
elseif(AURALYX_SANITIZER)
    message(FATAL_ERROR "AURALYX_SANITIZER is 'address' or 'thread', not '${AURALYX_SANITIZER}'")
endif()

if(sanitizer_flags)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -DNDEBUG")
    add_compile_options(${sanitizer_flags})
    add_link_options(${sanitizer_flags})
endif()

# Linked by our own targets only; the framework is compiled as it comes.
add_library(auralyx_warnings INTERFACE)
if(MSVC)
    target_compile_options(auralyx_warnings INTERFACE /W4 /WX)
else()
    target_compile_options(auralyx_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wfloat-conversion -Woverloaded-virtual)

    # Instrumented code draws false warnings from the optimiser; the plain build is the judge.
    if(NOT AURALYX_SANITIZER)
        target_compile_options(auralyx_warnings INTERFACE -Werror)
    endif()
endif()

# Adds every .cpp and .h below the given folders to one of our targets.
function(auralyx_add_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_link_libraries(${target} PRIVATE auralyx_warnings)
endfunction()
