# Installs the build into PREFIX, and checks that the programs run from there on the copied assets alone.
# cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The install failed: ${failed}")
endif()

set(icons share/icons/hicolor)
foreach(file bin/orlimar bin/orlimar-server bin/orlimar-drive share/applications/orlimar.desktop
             ${icons}/scalable/apps/orlimar.svg ${icons}/48x48/apps/orlimar.png ${icons}/256x256/apps/orlimar.png
             share/orlimar/config/catalogue.json)
  if(NOT EXISTS ${PREFIX}/${file})
    message(SEND_ERROR "The install has no ${file}")
  endif()
endforeach()
if(IS_SYMLINK ${PREFIX}/share/orlimar)
  message(FATAL_ERROR "The installed assets are a link into the build")
endif()

set(entry ${PREFIX}/share/applications/orlimar.desktop)
file(STRINGS ${entry} lines)
foreach(line "Exec=orlimar %u" Icon=orlimar "MimeType=x-scheme-handler/orlimar;")
  if(NOT line IN_LIST lines)
    message(SEND_ERROR "The launcher entry lacks ${line}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE failed)
  if(failed)
    message(SEND_ERROR "The launcher entry is not valid")
  endif()
endif()

# A missing picture or text would be a contained fault, and a missing catalogue would stop the server inside.
set(home ${PREFIX}/home)
file(WRITE ${home}/commands "open lobby_scene\nuntil 30 lobby_scene\nlook\n")
execute_process(COMMAND ${PREFIX}/bin/orlimar-drive --home ${home} INPUT_FILE ${home}/commands
                OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE failed TIMEOUT 120)
if(failed OR NOT answers MATCHES "\"scene\":\"lobby_scene\"" OR NOT answers MATCHES "\"faults\":0,")
  message(FATAL_ERROR "The installed app did not reach the lobby cleanly: ${failed}\n${answers}\n${log}")
endif()

# The server either fails at once, saying why, or listens until it is stopped.
execute_process(COMMAND ${PREFIX}/bin/orlimar-server --listen 127.0.0.1:0 --data ${PREFIX}/server
                OUTPUT_VARIABLE answers ERROR_VARIABLE log TIMEOUT 3)
if(NOT answers MATCHES "^Listening on ws://127\\.0\\.0\\.1:")
  message(FATAL_ERROR "The installed server did not start: ${answers}${log}")
endif()

# A link reaches the app that the launcher entry starts, and a later start with a link hands it to that one.
find_program(XVFB_RUN xvfb-run REQUIRED)
execute_process(COMMAND ${XVFB_RUN} -a sh ${CMAKE_CURRENT_LIST_DIR}/start_with_link.sh ${PREFIX}
                OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE failed TIMEOUT 120)
if(failed)
  message(FATAL_ERROR "The installed app did not take the game's links: ${failed}\n${answers}\n${log}")
endif()
