/*! The BLS12-381 curves of this file come from @noble/curves and
@noble/hashes, under this licence:

The MIT License (MIT)

Copyright (c) 2022 Paul Miller (https://paulmillr.com)

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the “Software”), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in
all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED “AS IS”, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
THE SOFTWARE.
*/
// The one piece of curve arithmetic the page needs, the check of a BLS
// signature on G1, bundled by the build (cmake/web.cmake, esbuild) into
// curves.js: a plain script that defines NumoraCurves, since a page opened
// from disk can load no ES module. Only bls12_381 is imported, so that the
// bundle holds that curve and nothing else of the packages.
import {bls12_381} from '@noble/curves/bls12-381';

const {G1, G2, shortSignatures} = bls12_381;

// Whether signature (48 bytes, a compressed G1 point) signs message (bytes,
// hashed to G1 by RFC 9380 with the domain separation tag dst) under
// publicKey (96 bytes, a compressed G2 point). Bytes that are no point of
// the group are no valid signature either: false, not an exception, so
// that a changed digit reads as what it is. Nor is the point at infinity,
// which signs anything under the key at infinity and nothing under another,
// and which the pairing refuses with an exception.
export function verifyShortSignature(signature, message, publicKey, dst) {
  let point;
  try {
    point = G1.Point.fromHex(signature);
  } catch {
    return false;
  }
  if (point.is0()) return false;
  return shortSignatures.verify(
      point, shortSignatures.hash(message, dst), G2.Point.fromHex(publicKey));
}
