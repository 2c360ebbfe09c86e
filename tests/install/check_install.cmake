# Installs the build tree into a fresh prefix and checks that every file an installed game needs
# is there: cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -P check_install.cmake
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(id org.corvanda.Corvanda)
set(expected
  bin/corvanda
  share/applications/${id}.desktop
  share/metainfo/${id}.metainfo.xml
  share/man/man6/corvanda.6.gz
  share/icons/hicolor/scalable/apps/corvanda.svg
  share/corvanda/readme.txt
  share/corvanda/ereadme.txt
  ${LIBDIR}/corvanda/libcorvanda_sound.so)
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

# The installed game finds its sound module where the build put it, seen from its own folder.
file(RELATIVE_PATH sound_from_program /${BINDIR} /${LIBDIR}/corvanda)
if(NOT EXISTS ${PREFIX}/${BINDIR}/${sound_from_program}/libcorvanda_sound.so)
  message(FATAL_ERROR "the sound module is not at ${BINDIR}/${sound_from_program}, where the game looks")
endif()

# The entry must start the installed program and name the installed icon.
set(entry_file ${PREFIX}/share/applications/${id}.desktop)
file(STRINGS ${entry_file} entry ENCODING UTF-8)
foreach(line "Exec=corvanda" "Icon=corvanda" "Type=Application")
  list(FIND entry "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()

# check(<what> <command>...): the command must succeed and print nothing.
function(check what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR out)
    message(FATAL_ERROR "${what} (status ${result}): ${out}")
  endif()
endfunction()
foreach(tool desktop-file-validate appstreamcli man lexgrog)
  string(MAKE_C_IDENTIFIER ${tool} var)
  find_program(${var} ${tool} REQUIRED)
endforeach()
check("desktop-file-validate" ${desktop_file_validate} ${entry_file})

# The AppStream file: valid (no error or warning; pedantic hints aside), its own id, and tied to
# the installed entry. No network: the screenshot's address is not fetched.
set(metainfo ${PREFIX}/share/metainfo/${id}.metainfo.xml)
execute_process(COMMAND ${appstreamcli} validate --no-net --strict ${metainfo}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()
# The whole tree too: the AppStream file beside the entry it names.
execute_process(COMMAND ${appstreamcli} validate-tree --no-net --strict ${PREFIX}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree: ${out}")
endif()
file(STRINGS ${BUILD_DIR}/CMakeCache.txt version REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE "^.*=" "" version "${version}")
file(READ ${metainfo} xml)
foreach(part "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
             "<release version=\"${version}\"" "<content_rating" "xml:lang=\"es\"")
  string(FIND "${xml}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the AppStream file lacks ${part}")
  endif()
endforeach()
# A software centre fetches every address it gives; one on a name reserved never to resolve
# (RFC 2606, RFC 6761) makes the file fail validation wherever the network is reachable.
string(REGEX MATCHALL "[a-z]+://[^<\" ]+" addresses "${xml}")
foreach(address IN LISTS addresses)
  if(address MATCHES "^[a-z]+://[^/]*\\.(invalid|example|test|localhost)(/|:|$)")
    message(FATAL_ERROR "the AppStream file gives an address that cannot resolve: ${address}")
  endif()
endforeach()

# The manual page: man reads it without a warning, and it tells how to start the game and where
# its settings are.
set(page ${PREFIX}/share/man/man6/corvanda.6.gz)
execute_process(COMMAND ${lexgrog} ${page} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lexgrog finds no NAME section in ${page}: ${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=200 MAN_KEEP_FORMATTING=
                        ${man} --warnings -l ${page}
  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR warnings)
  message(FATAL_ERROR "man -l ${page} (status ${result}): ${warnings}")
endif()
foreach(part "SYNOPSIS" "corvanda" "~/.config/Corvanda/Corvanda.conf" "XDG_CONFIG_HOME/Corvanda/Corvanda.conf")
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page lacks ${part}")
  endif()
endforeach()

# Anything else installed is a surprise worth a look.
file(GLOB_RECURSE all RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(f ${all})
  list(FIND expected ${f} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "installed but not expected: ${f}")
  endif()
endforeach()
message(STATUS "installed ${PREFIX}: every file present")
