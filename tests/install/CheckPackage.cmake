# Builds the DEB into OUT and checks its name, its dependencies (the linked
# libraries and the run-time packages the linker cannot see) and its files.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${out}\n${err}")
endif()
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, got: ${debs}")
endif()
get_filename_component(name ${debs} NAME)
if(NOT name MATCHES "^zyv-proposal_${VERSION}_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "package name without the version ${VERSION}: ${name}")
endif()

execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${name}")
endif()
foreach(package IN ITEMS fonts-noto-cjk qt6-image-formats-plugins qt6-qpa-plugins qt6-wayland
                         libqt6multimedia6 qt6-translations-l10n gstreamer1.0-plugins-base
                         gstreamer1.0-plugins-good libqt6widgets6 libqt6svg6 libqt6printsupport6
                         libcups2 libc6
                         libstdc\\+\\+6)
  if(NOT depends MATCHES "(^|, )${package}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${package}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents)
foreach(path IN ITEMS ./usr/bin/zyv-proposal ./usr/${PRINTING_MODULE}
                      ./usr/share/applications/${APP_ID}.desktop
                      ./usr/share/metainfo/${APP_ID}.metainfo.xml
                      ./usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
                      ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
                      ./usr/share/doc/zyv-proposal/copyright
                      ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  string(FIND "${contents}" " ${path}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
  endif()
endforeach()
