# Auralyx is the deliverables: the framework's plug-in clients around auralyx_core.
# The framework leaves out the formats that a platform does not have.

# The clients would bring in, and compile again, the modules that auralyx_framework already holds.
set_target_properties(juce_audio_plugin_client PROPERTIES INTERFACE_LINK_LIBRARIES "")

juce_add_plugin(Auralyx
    FORMATS VST3 AAX AU
    PRODUCT_NAME "Auralyx"
    COMPANY_NAME "QORV Audio"
    COMPANY_WEBSITE "${AURALYX_WEB_SITE}"
    BUNDLE_ID com.qorvaudio.auralyx
    AAX_IDENTIFIER com.qorvaudio.auralyx
    PLUGIN_MANUFACTURER_CODE Qrva
    PLUGIN_CODE Aulx
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    VST3_CATEGORIES Fx Analyzer)

# auralyx_framework defines this too, as the same 0 in other words.
foreach(property COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(definitions Auralyx ${property})
    list(FILTER definitions EXCLUDE REGEX "^JUCE_STANDALONE_APPLICATION=")
    set_property(TARGET Auralyx PROPERTY ${property} "${definitions}")
endforeach()

target_sources(Auralyx PRIVATE source/PluginEntry.cpp)
target_link_libraries(Auralyx PRIVATE auralyx_core)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Export the entry points alone. Anything else could bind to the host's own copy, and a single "unique" symbol
    # of the standard library is enough to keep the bundle from ever being unloaded.
    set(exports "${CMAKE_CURRENT_LIST_DIR}/vst3-exports.map")
    target_link_options(Auralyx_VST3 PRIVATE "LINKER:--version-script=${exports}")
    set_property(TARGET Auralyx_VST3 APPEND PROPERTY LINK_DEPENDS "${exports}")
endif()
