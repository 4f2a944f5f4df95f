# Writes the page's worker.js: the core's factory (CORE, made by emcc) and
# the worker's own script (WORKER), inside one function. The page starts a
# worker from that function's text, through a Blob: a page opened from disk
# may load a script with a <script> tag, but may not start a worker from a
# file nor read one.
#   cmake -DCORE=numora-page.js -DWORKER=draw_worker.js -DOUT=worker.js -P web_core.cmake
file(READ ${CORE} core)
file(READ ${WORKER} worker)
file(WRITE ${OUT}
  "// Made by the build from the core (WebAssembly inside) and draw_worker.js.\n"
  "function numoraWorkerMain() {\n${core}\n${worker}\n}\n")
