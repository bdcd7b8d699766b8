# The program in the browser: the game compiled to WebAssembly, and the folder web/ in the build
# directory that any static web server can serve: the page, its script, style and icon, the
# module and KOB.000.
file(GLOB KOB_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/wasm/*.cpp)
set(KOB_WEB_DIR ${CMAKE_BINARY_DIR}/web)

add_executable(molverane-kob ${KOB_WEB_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/shell/web_main.cpp)
target_link_libraries(molverane-kob PRIVATE kob_game)
set_target_properties(molverane-kob PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOB_WEB_DIR} SUFFIX .js)
# Key reads wait for the page's events through Asyncify; the files live in IndexedDB (IDBFS).
target_link_options(molverane-kob PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS']")

# The packer runs at build time under node, on the real file system; the dictionary analyser,
# a tool run by hand, is not built here.
set_target_properties(kob-dict-analyser PROPERTIES EXCLUDE_FROM_ALL TRUE)
target_link_options(kob-packer PRIVATE
  -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH -sWASM_ASYNC_COMPILATION=0)

set(KOB_WEB_FILES ${KOB_WEB_DIR}/KOB.000)
add_custom_command(OUTPUT ${KOB_WEB_DIR}/KOB.000
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/KOB.000 ${KOB_WEB_DIR}/KOB.000
  DEPENDS ${CMAKE_BINARY_DIR}/KOB.000 VERBATIM)
foreach(page_file index.html kob.css kob_page.js favicon.svg sw.js manifest.webmanifest
                  kob-icon.svg)
  add_custom_command(OUTPUT ${KOB_WEB_DIR}/${page_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/page/${page_file} ${KOB_WEB_DIR}/
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page/${page_file} VERBATIM)
  list(APPEND KOB_WEB_FILES ${KOB_WEB_DIR}/${page_file})
endforeach()
add_custom_target(kob_web_page ALL DEPENDS ${KOB_WEB_FILES})
add_dependencies(molverane-kob kob_web_page)
