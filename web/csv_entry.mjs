/*! The CSV reader of this file is Papa Parse, under this licence:

The MIT License (MIT)

Copyright (c) 2015 Matthew Holt

Permission is hereby granted, free of charge, to any person obtaining a copy of
this software and associated documentation files (the "Software"), to deal in
the Software without restriction, including without limitation the rights to
use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of
the Software, and to permit persons to whom the Software is furnished to do so,
subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS
FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN
CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
*/
// The page's reader of spreadsheets saved as CSV or TSV, bundled by the
// build (cmake/web.cmake, esbuild) into csv.js: a plain script that defines
// NumoraCsv, since a page opened from disk can load no ES module. It is a
// bundle of its own rather than a part of curves.js because numora-check.js
// is made from curves.js, and a check of a record never reads a
// spreadsheet. The options that say how a table is read are
// entrants_import.js's, where they are tested.
import Papa from 'papaparse';

// Papa Parse's parse of a whole text at once: {data: rows of fields,
// errors, meta}.
export function parse(text, config) {
  return Papa.parse(text, config);
}
