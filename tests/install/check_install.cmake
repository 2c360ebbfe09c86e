# Installs the build tree into a fresh prefix and checks that every file an installed game needs
# is there: cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/corvanda
  share/applications/corvanda.desktop
  share/icons/hicolor/scalable/apps/corvanda.svg
  share/corvanda/readme.txt
  share/corvanda/ereadme.txt)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/corvanda.png)
endforeach()

set(missing "")
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

execute_process(COMMAND test -x ${PREFIX}/bin/corvanda RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "bin/corvanda is not executable")
endif()

# The entry must start the installed program and name the installed icon.
file(STRINGS ${PREFIX}/share/applications/corvanda.desktop entry)
foreach(line "Exec=corvanda" "Icon=corvanda" "Type=Application")
  list(FIND entry "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/corvanda.desktop
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR out)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()

# Anything else installed is a surprise worth a look.
file(GLOB_RECURSE all RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(f ${all})
  list(FIND expected ${f} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "installed but not expected: ${f}")
  endif()
endforeach()
message(STATUS "installed ${PREFIX}: every file present")
