# The few shapes of target that the project has.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Adds every folder below the current one that has a CMakeLists.txt, so that a new folder touches no shared list.
function(curtain_add_subfolders)
    file(GLOB listings CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(listing ${listings})
        get_filename_component(folder ${listing} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# curtain_use(TARGET PUBLIC|PRIVATE PACKAGE...): compiles and links TARGET against pkg-config packages.
function(curtain_use target scope)
    foreach(package ${ARGN})
        string(MAKE_C_IDENTIFIER "PKG_${package}" name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} ${scope} PkgConfig::${name})
    endforeach()
endfunction()

# curtain_library(NAME [BUILDS_ON LAYER...] [SOURCES FILE...]): one layer. Its subfolders add their own sources.
function(curtain_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "BUILDS_ON;SOURCES")
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_BUILDS_ON})
    curtain_add_subfolders()
endfunction()

# curtain_program(NAME FILE...): an executable, with the project's sanitizer defaults.
function(curtain_program name)
    add_executable(${name} ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
endfunction()

# curtain_embed(TARGET NAME FILE): compiles FILE into TARGET as `extern const std::string_view curtain::NAME`.
function(curtain_embed target name file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    file(CONFIGURE OUTPUT ${name}.cpp @ONLY CONTENT [[
#include <string_view>
using namespace std::string_view_literals;
namespace curtain { extern const std::string_view @name@ = "@bytes@"sv; }
]])
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
endfunction()

# curtain_tests(SUITE [LINKS TARGET...] [SOURCES FILE...]): the program SUITE_tests. Its subfolders add their own
# sources. Every test runs in a process of its own, so the engine's shared services start fresh in each.
# They run side by side, so Mesa's software renderer gets no threads of its own, and draw with the tests' fonts.
# One value a property, since the tests' discovery takes a list apart.
set(CURTAIN_TEST_ENVIRONMENT
    ENVIRONMENT LP_NUM_THREADS=0 ENVIRONMENT_MODIFICATION FONTCONFIG_FILE=set:${CURTAIN_TEST_FONTS})

function(curtain_tests suite)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINKS;SOURCES")
    curtain_program(${suite}_tests ${ARG_SOURCES})
    target_link_libraries(${suite}_tests PRIVATE ${ARG_LINKS} test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${suite}_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_PREFIX ${suite}.
        PROPERTIES LABELS ${suite} TIMEOUT 300 ${CURTAIN_TEST_ENVIRONMENT})
    curtain_add_subfolders()
endfunction()
