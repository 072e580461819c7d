# auralyx_core is all of our own code, compiled once for the plug-in, the tools, the tests and the benchmarks.

add_library(auralyx_core STATIC)
auralyx_add_sources(auralyx_core source/reference source/grading source/analysis source/ui)
target_include_directories(auralyx_core PUBLIC source)
target_link_libraries(auralyx_core PUBLIC auralyx_framework auralyx_resources)
target_compile_definitions(auralyx_core PUBLIC
    AURALYX_VERSION="${PROJECT_VERSION}"
    AURALYX_WEB_SITE="${AURALYX_WEB_SITE}")
