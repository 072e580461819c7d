# Finds JUCE 8 and compiles it once, into the static library auralyx_framework.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(fetched_juce "$ENV{XDG_CACHE_HOME}/auralyx/juce") # where scripts/setup puts it
else()
    set(fetched_juce "$ENV{HOME}/.cache/auralyx/juce")
endif()

if(AURALYX_JUCE_DIR)
    add_subdirectory("${AURALYX_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
else()
    # The framework's package accepts only its exact version, so look for the folder of any 8.x.
    list(TRANSFORM CMAKE_SYSTEM_PREFIX_PATH APPEND "/lib/cmake/JUCE-8*" OUTPUT_VARIABLE installed_juce_patterns)
    file(GLOB installed_juce ${installed_juce_patterns} "/usr/lib/*/cmake/JUCE-8*")

    if(installed_juce)
        find_package(JUCE CONFIG REQUIRED PATHS ${installed_juce} NO_DEFAULT_PATH)
    elseif(EXISTS "${fetched_juce}/CMakeLists.txt")
        add_subdirectory("${fetched_juce}" juce EXCLUDE_FROM_ALL)
    else()
        include(FetchContent)
        FetchContent_Declare(juce GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 8.0.6 GIT_SHALLOW ON)
        FetchContent_MakeAvailable(juce)
    endif()
endif()

add_library(auralyx_framework STATIC)
target_link_libraries(auralyx_framework PRIVATE juce::juce_audio_utils juce::juce_dsp)
target_compile_definitions(auralyx_framework PRIVATE
    JUCE_STANDALONE_APPLICATION=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_PLUGINHOST_VST3=1          # the tests load the built bundle
    JUCE_MODAL_LOOPS_PERMITTED=1)   # the tools and tests pump the message loop

# The framework's FFT runs several times faster on FFTW than on its own code. It is linked statically, so that the
# plug-in depends on no library a user may lack. On macOS the framework uses the system's vDSP.
find_library(AURALYX_FFTW_LIBRARY NAMES libfftw3f.a DOC "Static single-precision FFTW; optional")
if(AURALYX_FFTW_LIBRARY AND NOT APPLE)
    target_compile_definitions(auralyx_framework PRIVATE JUCE_DSP_USE_STATIC_FFTW=1)
    target_link_libraries(auralyx_framework PRIVATE "${AURALYX_FFTW_LIBRARY}")
endif()

# Whoever links the library sees the framework's headers and settings, but does not compile it again.
target_compile_definitions(auralyx_framework INTERFACE $<TARGET_PROPERTY:auralyx_framework,COMPILE_DEFINITIONS>)
target_include_directories(auralyx_framework SYSTEM INTERFACE $<TARGET_PROPERTY:auralyx_framework,INCLUDE_DIRECTORIES>)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Debian's JUCE comes without its bundled codecs and uses the system's.
    get_target_property(juce_modules juce::juce_core INTERFACE_JUCE_MODULE_PATH)
    if(NOT EXISTS "${juce_modules}/juce_audio_formats/codecs/flac/all.h")
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(picture_codecs REQUIRED IMPORTED_TARGET libpng libjpeg zlib)
        pkg_check_modules(audio_codecs REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg)
        target_link_libraries(auralyx_framework PRIVATE PkgConfig::picture_codecs)

        # Only programs read audio files. The plug-in must load where these libraries are missing.
        target_link_libraries(auralyx_framework INTERFACE
            "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:PkgConfig::audio_codecs>")
    endif()
endif()
