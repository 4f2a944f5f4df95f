/*! The QR code of this file is drawn by qrcode-generator, under this
licence:

QR Code Generator for JavaScript
Copyright (c) 2009 Kazuhiko Arase
Licensed under the MIT license:
http://www.opensource.org/licenses/mit-license.php
The word 'QR Code' is registered trademark of DENSO WAVE INCORPORATED.
*/
// The QR code of a check link on the winners sheet, bundled by the build
// (cmake/web.cmake, esbuild) into qr.js: a plain script that defines
// NumoraQr, since a page opened from disk can load no ES module.
// qrcode-generator because it is small, has no dependencies, is MIT, has
// been kept for fifteen years, and gives the code as a matrix of modules
// without a DOM or a canvas: the page draws that matrix itself as inline
// SVG, crisp at any print resolution, and a test under node or in
// chromium can read the same matrix to compare with the drawing.
import qrcode from 'qrcode-generator';

// The library's byte mode reads a string as Latin-1 by default; a link is
// UTF-8 on the wire, so a name outside ASCII must go in as its UTF-8
// bytes for a phone to open the same address.
qrcode.stringToBytes = (text) => Array.from(new TextEncoder().encode(text));

// The modules of text's QR code, error correction M (a smudge on a
// noticeboard can cost a corner) and byte mode, the smallest version that
// holds it: rows of booleans, true for a dark module, without the quiet
// zone.
export function matrix(text) {
  const code = qrcode(0, 'M');
  code.addData(text, 'Byte');
  code.make();
  const size = code.getModuleCount();
  return Array.from({length: size}, (unused, row) =>
    Array.from({length: size}, (unused2, column) =>
      code.isDark(row, column)));
}
