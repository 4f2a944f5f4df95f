# Writes numora-check.js: the page's check of a public draw's record as a
# program for node, from the same scripts the page loads (curves.js, the
# bundle of the curve and SHA-256, then the DOM-free modules) and the
# console's own part, check_console.js, in one file beside numora.js.
#   cmake "-DSCRIPTS=<sources>/web/plain_text.js;..." -DCURVES=curves.js
#         -DVERSION=1.1.0 -DOUT=numora-check.js -P web_check.cmake
# SCRIPTS are the scripts in the page's order (web/script_order.mjs), the
# console's own last.
# The scripts are plain scripts for the page, which share the global
# Numora object; in node's module scope curves.js's NumoraCurves is a local
# variable, and is handed to the others through globalThis.
file(READ ${CURVES} curves)
set(text "// Made by the build from curves.js, the page's check of a draw's
// record and check_console.js; run it as node numora-check.js, beside
// numora.js.
${curves}
globalThis.NumoraCurves = NumoraCurves;
globalThis.Numora = {version: '${VERSION}'};
")
foreach(script IN LISTS SCRIPTS)
  file(READ ${script} part)
  string(APPEND text "${part}")
endforeach()
file(WRITE ${OUT} "${text}")
