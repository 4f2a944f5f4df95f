# Writes the page's worker.js: the core's factory (CORE, made by emcc) and
# the worker's own scripts (SCRIPTS, a list, in order), inside one
# function. The page starts a worker from that function's text, through a
# Blob: a page opened from disk may load a script with a <script> tag, but
# may not start a worker from a file nor read one.
#   cmake -DCORE=numora-page.js "-DSCRIPTS=ball_reader.js;worker_main.js"
#         -DOUT=worker.js -P web_core.cmake
file(READ ${CORE} body)
set(names)
foreach(script IN LISTS SCRIPTS)
  file(READ ${script} text)
  string(APPEND body "\n${text}")
  get_filename_component(name ${script} NAME)
  list(APPEND names ${name})
endforeach()
list(JOIN names ", " names)
file(WRITE ${OUT}
  "// Made by the build from the core (WebAssembly inside) and ${names}.\n"
  "function numoraWorkerMain() {\n${body}\n}\n")
