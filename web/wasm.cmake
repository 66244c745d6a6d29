# The browser edition's build with emscripten (emcmake cmake ...): WebAssembly run by node for
# the tests and by the browsers for the page. Included before the options, so it decides them:
# no window (Qt), no libjpeg, no benchmarks and no fuzzers in this build.
set(ABITURWAHL_GUI OFF)
set(ABITURWAHL_BENCH OFF)
set(ABITURWAHL_FUZZ OFF)
set(ABITURWAHL_SANITIZE OFF)

# emcc's link step runs node scripts that load the module "acorn". Debian installs it for its
# own node in /usr/share/nodejs, where another node does not look: every link is given that
# folder as NODE_PATH.
find_path(ABITURWAHL_NODE_MODULES acorn/package.json
    PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ABITURWAHL_NODE_MODULES)
    message(FATAL_ERROR "acorn for node not found: install the package node-acorn")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${ABITURWAHL_NODE_MODULES})
# The page's script is minified by terser from the same folder (see abiturwahl_single_file_page).
if(NOT EXISTS ${ABITURWAHL_NODE_MODULES}/terser/package.json)
    message(FATAL_ERROR "terser for node not found: install the package terser")
endif()

# Every program is one file with its WebAssembly inlined: node's own fetch() cannot load a
# .wasm beside the script by its path, which is how emscripten's loader asks for it. The
# memory grows as a program needs it (the exhaustive model test holds all reachable states).
add_link_options(-sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

# Everything the page links (the core's libraries too) is compiled for small code: the page is
# one file that every pupil loads. -Oz comes after the build type's -O3, so it wins; link-time
# optimisation across the libraries takes another 9 KB off the page.
add_compile_options(-Oz -flto)
add_link_options(-flto)

# node on the build machine: the tests' runner and the browser tests' driver.
find_program(ABITURWAHL_NODE NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# abiturwahl_single_file_page(TARGET SHELL)
# Links the executable TARGET as one HTML file, TARGET.html, built around the HTML file SHELL
# (which holds {{{ SCRIPT }}}): the WebAssembly is inlined, deflated and base64-encoded after the
# link (web/page/pack-program.mjs), inflated as the script starts (web/page/inflate.js) and
# handed to the loader as its one option on Module (web/page/program_binary.js), which compiles
# it synchronously; no eval or new Function, so the page's Content-Security-Policy needs no
# 'unsafe-eval'; no code for node or workers, none for the options that a page could set on
# Module before the script (the shell sets none), none for browsers without TextDecoder; no embind (the
# page's C++ reaches its document through short EM_JS bindings to the page's scripts, see
# abiturwahl_page_scripts). The HTML is left as the shell has it: emcc 3.1.6's HTML minifier step
# fails (it passes htmlmin a malformed command line). The script is minified after the link
# (web/page/minify-script.mjs): emcc 3.1.6 at -Oz only takes the whitespace out of it, as
# Debian's emscripten has no Closure Compiler.
function(abiturwahl_single_file_page target shell)
    set_target_properties(${target} PROPERTIES SUFFIX .html)
    target_link_options(${target} PRIVATE
        -sSINGLE_FILE=1
        -sWASM_ASYNC_COMPILATION=0
        -sDYNAMIC_EXECUTION=0
        -sENVIRONMENT=web
        -sINCOMING_MODULE_JS_API=[wasmBinary]
        -sTEXTDECODER=2
        -sMINIFY_HTML=0
        "SHELL:--shell-file ${shell}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell})
    abiturwahl_page_scripts(${target} ${PROJECT_SOURCE_DIR}/web/page/inflate.js
        ${PROJECT_SOURCE_DIR}/web/page/program_binary.js)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${ABITURWAHL_NODE} ${PROJECT_SOURCE_DIR}/web/page/pack-program.mjs
                $<TARGET_FILE:${target}>
        COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${ABITURWAHL_NODE_MODULES} ${ABITURWAHL_NODE}
                ${PROJECT_SOURCE_DIR}/web/page/minify-script.mjs $<TARGET_FILE:${target}>
        VERBATIM)
endfunction()

# abiturwahl_page_scripts(TARGET SCRIPT...)
# Puts the page's scripts (JavaScript files, each one job of a view) into TARGET's script, before
# the program's own (emcc's --pre-js). They only define their parts (factories, or objects of
# functions) and the state of their view; the C++ calls them through its EM_JS bindings once the
# program runs, so their order does not matter. Where parts act one after another, the view's
# hook lists state the order (web/jahrgang/jahrgang_view.js).
function(abiturwahl_page_scripts target)
    foreach(script ${ARGN})
        target_link_options(${target} PRIVATE "SHELL:--pre-js ${script}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY ABITURWAHL_PAGE_SCRIPTS ${ARGN})  # for their checks
endfunction()
