# Installs the build into PREFIX and checks what lands there: the executable,
# which starts and tells its version; the desktop entry, the metainfo and the
# icons, under the names the entry and the metainfo refer to.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected
    bin/zyv-proposal
    ${PRINTING_MODULE}
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/zyv-proposal/copyright
    share/doc/zyv-proposal/changelog.gz
    share/man/man1/zyv-proposal.1.gz)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
  file(SIZE ${PREFIX}/${path} size)
  if(size EQUAL 0)
    message(FATAL_ERROR "empty: ${path}")
  endif()
endforeach()

# Nothing else: no tests, tools or benchmarks.
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed files differ:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# Each PNG is the square of its folder's size (width and height in the IHDR chunk).
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header
       LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 dims)
  math(EXPR want "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" want "${want}")
  string(LENGTH "${want}" len)
  math(EXPR pad "8 - ${len}")
  string(REPEAT "0" ${pad} zeros)
  if(NOT dims STREQUAL "${zeros}${want}${zeros}${want}")
    message(FATAL_ERROR "${size} px icon has the size ${dims}")
  endif()
endforeach()

file(READ ${PREFIX}/share/applications/${APP_ID}.desktop entry)
foreach(line IN ITEMS "Exec=zyv-proposal" "Icon=${APP_ID}" "Name[ja]=")
  string(FIND "${entry}" "\n${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml meta)
foreach(text IN ITEMS "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop"
                      "<release version=\"${VERSION}\" date=\"")
  string(FIND "${meta}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the metainfo lacks ${text}")
  endif()
endforeach()

# The copyright file in the machine-readable format, with the holder and the
# licence of the build settings, the licence the metainfo states.
file(READ ${PREFIX}/share/doc/zyv-proposal/copyright copyright)
string(REGEX REPLACE "/+$" "" base "${SCREENSHOT_BASE_URL}")
foreach(text IN ITEMS
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "\nFiles: [*]\n" "\nCopyright: [0-9][0-9][0-9][0-9] ${HOLDER}\n"
        "\nLicense: ${LICENSE}\n [^ \n]")
  if(NOT copyright MATCHES "${text}")
    message(FATAL_ERROR "the copyright file lacks ${text}:\n${copyright}")
  endif()
endforeach()
string(FIND "${meta}" "<project_license>${LICENSE}</project_license>" at)
if(at LESS 0)
  message(FATAL_ERROR "the metainfo does not state the licence ${LICENSE}")
endif()

# The screenshots the metainfo names are review shots kept in the tree, each
# the size the metainfo gives, published under the screenshots' base address.
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>"
       images "${meta}")
list(LENGTH images count)
if(count EQUAL 0)
  message(FATAL_ERROR "the metainfo names no screenshot")
endif()
foreach(image IN LISTS images)
  string(REGEX REPLACE ".*width=\"([0-9]+)\" height=\"([0-9]+)\">.*/([^/<]+)</image>"
         "\\1;\\2;\\3" fields "${image}")
  list(GET fields 0 width)
  list(GET fields 1 height)
  list(GET fields 2 name)
  if(NOT image MATCHES ">${base}/${name}</image>")
    message(FATAL_ERROR "screenshot ${name} is not under ${base}: ${image}")
  endif()
  set(shot ${SOURCE_DIR}/data/screenshots/${name})
  if(NOT EXISTS ${shot})
    message(FATAL_ERROR "screenshot ${name} is not kept in data/screenshots")
  endif()
  file(READ ${shot} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 w)
  string(SUBSTRING "${header}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL width OR NOT h EQUAL height)
    message(FATAL_ERROR "screenshot ${name} is ${w} x ${h}, the metainfo says ${width} x ${height}")
  endif()
endforeach()

# --version and --help print and leave without a display, as any
# command-line program does; --help describes what the application makes: PNG
# pages and the PDF.
foreach(option IN ITEMS --version --help)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
                          --unset=WAYLAND_DISPLAY ${PREFIX}/bin/zyv-proposal ${option}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(option STREQUAL "--version")
    set(want "${VERSION}")
  else()
    set(want "--windowed")
    if(NOT out MATCHES "PNG" OR NOT out MATCHES "PDF")
      message(FATAL_ERROR "--help does not name the PNG pages and the PDF: ${out}")
    endif()
  endif()
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${want}")
    message(FATAL_ERROR "the installed executable did not answer ${option}: ${rc} ${out} ${err}")
  endif()
endforeach()
