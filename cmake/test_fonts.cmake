# The fonts that the tests draw with, the same on every machine: the font files of the packages that
# tools/packages.txt names and no other installed font, under the rules that fontconfig and those packages enable on
# Debian, less the user's and the machine's own. So a font name resolves in the tests as it does for a user who has
# those packages alone. The configuration is CURTAIN_TEST_FONTS, which every test and the fuzzers are given as
# FONTCONFIG_FILE; the client itself keeps the system's fonts. Its cache stays in the build folder.

set(CURTAIN_TEST_FONTS ${PROJECT_BINARY_DIR}/test-fonts/fonts.conf)

function(curtain_write_test_fonts)
    set(listing ${PROJECT_SOURCE_DIR}/tools/packages.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${listing})
    file(STRINGS ${listing} packages REGEX "^[^#]")
    set(folder ${PROJECT_BINARY_DIR}/test-fonts/files)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})

    find_program(DPKG_QUERY dpkg-query)
    if(NOT DPKG_QUERY)
        message(WARNING "Without dpkg the tests draw with the system's fonts, and those that compare pixels may fail")
        set(rules "    <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n")
    else()
        execute_process(COMMAND ${DPKG_QUERY} --listfiles fontconfig-config ${packages}
            OUTPUT_VARIABLE files ERROR_VARIABLE missing OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(missing)
            message(WARNING "The tests draw without the fonts of the packages that are not installed:\n${missing}")
        endif()
        string(REPLACE "\n" ";" files "${files}")

        set(fonts ${files})
        list(FILTER fonts INCLUDE REGEX "^/usr/share/fonts/.+\\.([Tt][Tt][FfCc]|[Oo][Tt][Ff])$")
        foreach(font ${fonts})
            file(RELATIVE_PATH name /usr/share/fonts ${font})
            get_filename_component(parent ${folder}/${name} DIRECTORY)
            file(MAKE_DIRECTORY ${parent})
            file(CREATE_LINK ${font} ${folder}/${name} SYMBOLIC)
        endforeach()

        # What the packages put in conf.d, and the two that fontconfig's installation adds by default: slight
        # hinting and no bitmap fonts.
        set(names 10-hinting-slight.conf 70-no-bitmaps.conf)
        foreach(file ${files})
            if(file MATCHES "^/etc/fonts/conf\\.d/([^/]+\\.conf)$")
                list(APPEND names ${CMAKE_MATCH_1})
            endif()
        endforeach()
        list(REMOVE_ITEM names 50-user.conf 51-local.conf)
        list(REMOVE_DUPLICATES names)
        list(SORT names)
        set(rules "")
        foreach(name ${names})
            foreach(available /etc/fonts/conf.avail /usr/share/fontconfig/conf.avail)
                if(EXISTS ${available}/${name})
                    string(APPEND rules "    <include>${available}/${name}</include>\n")
                    break()
                endif()
            endforeach()
        endforeach()
    endif()

    # The build folder's name is the user's, and may hold what XML escapes.
    set(cache ${PROJECT_BINARY_DIR}/test-fonts/cache)
    foreach(name folder cache)
        string(REPLACE "&" "&amp;" ${name} "${${name}}")
        string(REPLACE "<" "&lt;" ${name} "${${name}}")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/fonts.conf.in ${CURTAIN_TEST_FONTS} @ONLY)
endfunction()

curtain_write_test_fonts()
