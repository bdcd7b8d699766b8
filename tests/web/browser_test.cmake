# The browser test: the web build played in headless Chromium (tests/web/browser_test.mjs).
# Registered where Emscripten, Chromium and node are installed; it reports itself skipped
# until `make web-test-tools` has installed puppeteer-core. .ci/run installs all of them.
find_program(KOB_EMCMAKE emcmake)
find_program(KOB_CHROMIUM NAMES chromium chromium-browser)
find_program(KOB_NODE node)
if(KOB_EMCMAKE AND KOB_CHROMIUM AND KOB_NODE AND NOT KOB_SANITIZE)
  add_test(NAME web.browser
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_browser_test.sh ${CMAKE_SOURCE_DIR} ${KOB_CHROMIUM})
  # The longest test by far (it builds the page): started first, the quick tests run beside it.
  set_tests_properties(web.browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200 COST 10000)
else()
  message(STATUS "The browser test is left out: it needs emcmake, chromium and node")
endif()
